# Long work off the caller's thread: the runner with a scripted progress
# view, and the stops in the slow model paths. No widgets, no screen.
add_executable(long_work_tests LongWorkTests.cpp support/JobTestMain.cpp)
target_link_libraries(long_work_tests PRIVATE quillet_formats Qt6::Core GTest::gtest)
target_include_directories(long_work_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(long_work_tests PROPERTIES TIMEOUT 120)
