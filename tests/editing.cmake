# Editing the graph with the mouse: releases, moves, the pop-up menus.
add_executable(pointer_editing_tests PointerEditingTests.cpp)
target_link_libraries(pointer_editing_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(pointer_editing_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(pointer_editing_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
