# The utility layer and the platform pieces under it: no widgets, no screen.
add_executable(utility_tests
    GeometryTests.cpp
    SysUtilsTests.cpp
    StringListTests.cpp
    TextReflowTests.cpp
)
target_link_libraries(utility_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(utility_tests PROPERTIES TIMEOUT 120)

# The memo control and the text panel helpers, on the offscreen platform.
add_executable(text_panel_tests TextPanelTests.cpp)
target_link_libraries(text_panel_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
gtest_discover_tests(text_panel_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
