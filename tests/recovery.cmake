# The recovery store in a temporary folder: the copies' form, the locks, and
# the copies that killed windows (child processes) leave behind. No screen.
add_executable(recovery_store_tests RecoveryStoreTests.cpp support/CoreTestMain.cpp)
target_link_libraries(recovery_store_tests PRIVATE quillet_model Qt6::Core GTest::gtest)
gtest_discover_tests(recovery_store_tests PROPERTIES TIMEOUT 60)
