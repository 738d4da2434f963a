# The names of new vertices: the rule over the store, without a screen, and
# the table of visible codes that the window builds from its font.
add_executable(vertex_names_tests VertexNamesTests.cpp)
target_link_libraries(vertex_names_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(vertex_names_tests PROPERTIES TIMEOUT 60)

add_executable(visible_name_codes_tests VisibleNameCodesTests.cpp)
target_link_libraries(visible_name_codes_tests PRIVATE quillet_picture GTest::gtest)
gtest_discover_tests(visible_name_codes_tests PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
