# The main window headless: start-up, file commands, the save prompt, the
# status line, and the drawing of the graph checked on its pixels.
add_executable(window_tests
    WindowTestsMain.cpp
    WindowStartupTests.cpp
    WindowFileTests.cpp
    DrawGraphTests.cpp
    WindowLayoutTests.cpp
    WindowDocsTests.cpp)
target_link_libraries(window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(window_tests PRIVATE QUILLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
