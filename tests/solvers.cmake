# The spanning-tree solvers: model only, no screen.
add_executable(solver_tests SolverTests.cpp)
target_link_libraries(solver_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(solver_tests PROPERTIES TIMEOUT 120)

# quillet-mst as a black box: graph files written by SaveGraph, the program
# run as a child process.
quillet_add_mst_test(mst_cli_tests MstCliTests.cpp)
