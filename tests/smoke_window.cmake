add_executable(window_smoke_tests WindowSmokeTests.cpp)
target_link_libraries(window_smoke_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(window_smoke_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(window_smoke_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
