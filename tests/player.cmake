# The recording of a run, its player and the run state: model only, no screen.
add_executable(run_player_tests RunPlayerTests.cpp)
target_link_libraries(run_player_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(run_player_tests PROPERTIES TIMEOUT 60)
