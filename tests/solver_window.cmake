# Playing the solvers' runs back in the window, with the pause answered.
add_executable(solver_window_tests SolverWindowTests.cpp)
target_link_libraries(solver_window_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(solver_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(solver_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
