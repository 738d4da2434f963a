# Editing the picture by keyboard alone, and what a screen reader is told.
add_executable(keyboard_editing_tests KeyboardEditingTests.cpp)
target_link_libraries(keyboard_editing_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(keyboard_editing_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(keyboard_editing_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)

add_executable(accessibility_tests AccessibilityTests.cpp)
target_link_libraries(accessibility_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(accessibility_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(accessibility_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)

add_executable(theme_tests ThemeTests.cpp)
target_link_libraries(theme_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(theme_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(theme_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
