# The window's recovery copies and its long work behind a progress dialog,
# headless, answered by a script.
add_executable(recovery_window_tests RecoveryWindowTests.cpp WindowTestsMain.cpp)
target_link_libraries(recovery_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(recovery_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(recovery_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
