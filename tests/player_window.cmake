# The player in the window, headless: the bar, its keys, commands during
# playback and closing during playback, with the step timer fired by hand.
add_executable(player_window_tests PlayerWindowTests.cpp)
target_link_libraries(player_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(player_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(player_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
