# The reasoning view in the window, headless: overlays checked on the
# picture's pixels, the panel against the player, switching mid-run.
add_executable(reasoning_window_tests ReasoningWindowTests.cpp)
target_link_libraries(reasoning_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(reasoning_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(reasoning_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)

# The window on a 1024 x 768 projector and on other screens, side by side on
# the offscreen platform.
add_executable(small_screen_tests SmallScreenTests.cpp)
target_link_libraries(small_screen_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(small_screen_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(small_screen_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
