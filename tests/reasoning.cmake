# The reasoning steps of both runs: model only, no screen.
add_executable(reasoning_tests ReasoningTests.cpp)
target_link_libraries(reasoning_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(reasoning_tests PROPERTIES TIMEOUT 120)

# quillet-mst --explain streams its lines: a run whose output is far larger
# than memory allows, under an address-space limit of 1 GiB (none in a
# sanitizer build, whose shadow memory needs terabytes of address space).
if(QUILLET_SANITIZE)
    set(quillet_explain_limit none)
else()
    set(quillet_explain_limit 1048576)
endif()
# The same script checks Borůvka's and reverse-delete's (classic_runs.cmake).
add_test(NAME mst_explain_streams
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/MstExplainMemoryTest.sh $<TARGET_FILE:quillet-mst>
                 ${quillet_explain_limit} kruskal)
set_tests_properties(mst_explain_streams PROPERTIES TIMEOUT 300)
