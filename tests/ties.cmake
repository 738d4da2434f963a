# Ties: the exact count, the verdict and its swap, two runs side by side.
add_executable(ties_tests TiesTests.cpp)
target_link_libraries(ties_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(ties_tests PROPERTIES TIMEOUT 120)

# quillet-mst --count as a black box.
add_executable(mst_count_tests MstCountTests.cpp)
target_link_libraries(mst_count_tests PRIVATE quillet_model Qt6::Core GTest::gtest)
target_compile_definitions(mst_count_tests PRIVATE QUILLET_MST_PATH="$<TARGET_FILE:quillet-mst>")
add_dependencies(mst_count_tests quillet-mst)
gtest_discover_tests(mst_count_tests PROPERTIES TIMEOUT 60)

# The ties lines and their commands in the window.
add_executable(ties_window_tests TiesWindowTests.cpp)
target_link_libraries(ties_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(ties_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(ties_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
