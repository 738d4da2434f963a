# quillet-mst in other locales: the same output bytes, messages translated.
quillet_add_mst_test(mst_locale_tests MstLocaleTests.cpp)
target_compile_definitions(mst_locale_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(mst_locale_tests quillet)

# The window in each language, headless.
add_executable(translated_window_tests TranslatedWindowTests.cpp)
target_link_libraries(translated_window_tests PRIVATE quillet_gui Qt6::Test GTest::gtest)
target_include_directories(translated_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(translated_window_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(translated_window_tests quillet)
gtest_discover_tests(translated_window_tests PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)

# Every .ts file has a finished translation of every text in the sources
# (lupdate over the sources into copies of the .ts files).
add_test(NAME translations_complete
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/TranslationsCompleteTest.sh
                 $<TARGET_FILE:Qt6::lupdate> ${PROJECT_SOURCE_DIR})
set_tests_properties(translations_complete PROPERTIES TIMEOUT 120)

# The reasoning and practice sentences and the file messages in each language,
# translated whole.
add_executable(translated_sentences_tests TranslatedSentencesTests.cpp
                                          ${CMAKE_CURRENT_SOURCE_DIR}/support/CoreTestMain.cpp)
target_link_libraries(translated_sentences_tests PRIVATE quillet_formats quillet_model Qt6::Core GTest::gtest)
target_include_directories(translated_sentences_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(translated_sentences_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(translated_sentences_tests quillet)
gtest_discover_tests(translated_sentences_tests PROPERTIES TIMEOUT 60)
