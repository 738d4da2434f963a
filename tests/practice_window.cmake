# The exercises in the window, headless, on the sample graph.
add_executable(practice_window_tests PracticeWindowTests.cpp)
target_link_libraries(practice_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(practice_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(practice_window_tests
                           PRIVATE QUILLET_SAMPLE_GRAPH="${CMAKE_BINARY_DIR}/Default.gra")
add_dependencies(practice_window_tests sample-graph)
gtest_discover_tests(practice_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
