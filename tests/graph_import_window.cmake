# File > "Import..." and "Export graph..." in the window, headless.
add_executable(graph_import_window_tests GraphImportWindowTests.cpp WindowTestsMain.cpp)
target_link_libraries(graph_import_window_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(graph_import_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(graph_import_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
