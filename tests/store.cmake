# The graph store: no widgets, no screen.
add_executable(store_tests StoreTests.cpp)
target_link_libraries(store_tests PRIVATE quillet_model GTest::gtest_main)
gtest_discover_tests(store_tests PROPERTIES TIMEOUT 120)
