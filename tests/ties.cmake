# Ties: the exact count, the verdict and its swap, two runs side by side.
add_executable(ties_tests TiesTests.cpp)
target_link_libraries(ties_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(ties_tests PROPERTIES TIMEOUT 120)

# quillet-mst --count as a black box.
quillet_add_mst_test(mst_count_tests MstCountTests.cpp)

# The ties lines and their commands in the window.
add_executable(ties_window_tests TiesWindowTests.cpp)
target_link_libraries(ties_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(ties_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(ties_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
