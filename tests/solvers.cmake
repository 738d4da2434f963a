# The spanning-tree solvers: model only, no screen.
add_executable(solver_tests SolverTests.cpp)
target_link_libraries(solver_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(solver_tests PROPERTIES TIMEOUT 120)

# quillet-mst as a black box: graph files written by SaveGraph, the program
# run as a child process.
add_executable(mst_cli_tests MstCliTests.cpp)
target_link_libraries(mst_cli_tests PRIVATE quillet_model Qt6::Core GTest::gtest)
target_compile_definitions(mst_cli_tests PRIVATE QUILLET_MST_PATH="$<TARGET_FILE:quillet-mst>")
add_dependencies(mst_cli_tests quillet-mst)
gtest_discover_tests(mst_cli_tests PROPERTIES TIMEOUT 60)
