# The desktop's own boxes and dialogs behind the window's dialog interface,
# driven headless: each answered by a timer once it is on screen.
add_executable(dialogs_tests DialogsTests.cpp)
target_link_libraries(dialogs_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(dialogs_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(dialogs_tests PROPERTIES TIMEOUT 60 DISCOVERY_TIMEOUT 60)
