# The reasoning steps of both runs: model only, no screen.
add_executable(reasoning_tests ReasoningTests.cpp)
target_link_libraries(reasoning_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(reasoning_tests PROPERTIES TIMEOUT 120)
