# A long, seeded editing session through the window's own handlers.
add_executable(editing_session_tests EditingSessionTests.cpp)
target_link_libraries(editing_session_tests PRIVATE quillet_gui GTest::gtest)
target_include_directories(editing_session_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(editing_session_tests PROPERTIES TIMEOUT 300 DISCOVERY_TIMEOUT 60)
