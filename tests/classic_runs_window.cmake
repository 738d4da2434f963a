# The Run menu's four runs, "Span every part" and "Naive ties" in the
# window, headless: the player, the reasoning view, the ties lines, slides.
add_executable(classic_runs_window_tests ClassicRunsWindowTests.cpp)
target_link_libraries(classic_runs_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(classic_runs_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(classic_runs_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
