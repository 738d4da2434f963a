# The Debian package, made by scripts/package with `cpack -G DEB`. Its
# dependencies come from dpkg-shlibdeps, run over the installed programs.

set(QUILLET_MAINTAINER_EMAIL "quillet@example.org" CACHE STRING
    "Address of the package's maintainer")

# Debian wants a copyright file and, for a package of its own making, a
# changelog in its documentation folder.
configure_file(copyright ${out}/copyright @ONLY)
configure_file(changelog ${out}/changelog @ONLY)
add_custom_command(
    OUTPUT ${out}/changelog.gz
    COMMAND ${QUILLET_GZIP} -9nf -k ${out}/changelog
    DEPENDS ${out}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(package-docs ALL DEPENDS ${out}/changelog.gz)
install(FILES ${out}/copyright ${out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT "The Quillet developers <${QUILLET_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for minimal spanning trees")
set(CPACK_PACKAGE_DESCRIPTION
    "Draw a weighted, undirected graph with the mouse, run Kruskal's or Prim's
algorithm, and watch the tree grow one edge per second while a short report
lists the chosen edges and the total weight. Graphs are kept in small .gra
files. quillet-mst prints the report of a run on a graph file from the
command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLET_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
