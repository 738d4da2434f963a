# Borůvka's and reverse-delete runs, Prim's run spanning every part and the
# ties broken by weight alone: model only, no screen.
add_executable(classic_runs_tests ClassicRunsTests.cpp)
target_link_libraries(classic_runs_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(classic_runs_tests PROPERTIES TIMEOUT 120)

# What the player and the reasoning view show for those runs.
add_executable(classic_reasoning_tests ClassicReasoningTests.cpp)
target_link_libraries(classic_reasoning_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(classic_reasoning_tests PROPERTIES TIMEOUT 120)

# quillet-mst --explain reverse-delete and --explain boruvka stream their
# lines, as --explain kruskal does, by the same script: under 1 GiB of address
# space (none in a sanitizer build).
if(QUILLET_SANITIZE)
    set(quillet_classic_explain_limit none)
else()
    set(quillet_classic_explain_limit 1048576)
endif()
foreach(algorithm reverse-delete boruvka)
    string(REPLACE "-" "_" name ${algorithm})
    add_test(NAME mst_${name}_explain_streams
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/MstExplainMemoryTest.sh
                     $<TARGET_FILE:quillet-mst> ${quillet_classic_explain_limit} ${algorithm})
    set_tests_properties(mst_${name}_explain_streams PROPERTIES TIMEOUT 300)
endforeach()
