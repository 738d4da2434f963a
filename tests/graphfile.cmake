# The graph file: reader, writer and the save faults. No widgets, no screen.
add_executable(graph_file_tests GraphFileTests.cpp GraphFileSaveTests.cpp)
target_link_libraries(graph_file_tests PRIVATE quillet_model GTest::gtest_main)
# The tests replay the fuzz corpus and every input the fuzzer ever broke.
target_compile_definitions(graph_file_tests PRIVATE QUILLET_FUZZ_DIR="${PROJECT_SOURCE_DIR}/fuzz")
gtest_discover_tests(graph_file_tests PROPERTIES TIMEOUT 120)
