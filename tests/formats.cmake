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
quillet_add_mst_test(mst_convert_tests MstConvertTests.cpp)
