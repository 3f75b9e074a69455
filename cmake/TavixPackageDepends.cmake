# Read by cpack when it makes the package (CPACK_PROJECT_CONFIG_FILE): the libraries the program links, from
# dpkg-shlibdeps run once on the program, follow the packages it only loads at run time. CPack's own
# discovery (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) runs `file` on each of the ~700 shipped files first, two minutes
# on two cores for the one program among them.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(work ${CPACK_TAVIX_DEPENDS_WORK})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/debian)
  file(TOUCH ${work}/debian/control)
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_TAVIX_PROGRAM}
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${output}")
  if(NOT status EQUAL 0 OR NOT found)
    message(FATAL_ERROR "dpkg-shlibdeps on ${CPACK_TAVIX_PROGRAM} failed: ${errors}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
