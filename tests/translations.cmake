# quillet-mst in other locales: the same output bytes, messages translated.
quillet_add_mst_test(mst_locale_tests MstLocaleTests.cpp)
target_compile_definitions(mst_locale_tests PRIVATE QUILLET_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(mst_locale_tests quillet)
