# Foreign formats: readers, writers, the store mapping, positions and layout,
# the round trips through networkx and Graphviz. No widgets, no screen.
add_executable(graph_formats_tests GraphFormatsTests.cpp GraphFormatsRoundTripTests.cpp
               GraphFormatsReplayTests.cpp)
target_link_libraries(graph_formats_tests PRIVATE quillet_formats GTest::gtest_main)
# The tests replay the fuzzers' seeds and every input they ever broke.
target_compile_definitions(graph_formats_tests PRIVATE QUILLET_FUZZ_DIR="${PROJECT_SOURCE_DIR}/fuzz")
gtest_discover_tests(graph_formats_tests PROPERTIES TIMEOUT 120)

# quillet-mst reading every format and converting between them, run as a
# child process.
add_executable(mst_convert_tests MstConvertTests.cpp)
target_link_libraries(mst_convert_tests PRIVATE quillet_model Qt6::Core GTest::gtest)
target_compile_definitions(mst_convert_tests PRIVATE QUILLET_MST_PATH="$<TARGET_FILE:quillet-mst>")
add_dependencies(mst_convert_tests quillet-mst)
gtest_discover_tests(mst_convert_tests PROPERTIES TIMEOUT 60)
