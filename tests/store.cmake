# The graph store: no widgets, no screen.
add_executable(store_tests StoreTests.cpp)
target_link_libraries(store_tests PRIVATE quillet_model GTest::gtest_main)
target_include_directories(store_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(store_tests PROPERTIES TIMEOUT 120)
