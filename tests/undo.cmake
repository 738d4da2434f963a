# Undo and redo: the history on its own, and every command through the window.
add_executable(undo_tests UndoTests.cpp)
target_link_libraries(undo_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(undo_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(undo_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
