# Borůvka's and reverse-delete runs, Prim's run spanning every part and the
# ties broken by weight alone: model only, no screen.
add_executable(classic_runs_tests ClassicRunsTests.cpp)
target_link_libraries(classic_runs_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(classic_runs_tests PROPERTIES TIMEOUT 120)

# What the player and the reasoning view show for those runs.
add_executable(classic_reasoning_tests ClassicReasoningTests.cpp)
target_link_libraries(classic_reasoning_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(classic_reasoning_tests PROPERTIES TIMEOUT 120)
