# tavix_library(<name> DEPENDS <targets...>)
# One static library per source folder; every .cpp/.h in the folder (recursively) belongs to it, so adding a
# file needs no CMake edit.
function(tavix_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Includes name their folder: "comm/frames/zanFrame.h" under src/, "tools/busim/sim/zanSimBus.h" elsewhere.
  set(include_dirs ${PROJECT_SOURCE_DIR}/src)
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
    list(APPEND include_dirs ${PROJECT_SOURCE_DIR})
  endif()
  if(TAVIX_FUZZ)
    # The fuzz configuration instruments only what the fuzz targets run (cmake/TavixFuzz.cmake): those sources
    # are compiled apart, into the library's objects.
    tavix_fuzz_split_sources(instrumented sources ${sources})
    if(instrumented AND sources)
      add_library(${name}_instrumented OBJECT ${instrumented})
      target_include_directories(${name}_instrumented PUBLIC ${include_dirs})
      target_link_libraries(${name}_instrumented PUBLIC ${ARG_DEPENDS})
      tavix_fuzz_instrument(${name}_instrumented)
      list(APPEND sources $<TARGET_OBJECTS:${name}_instrumented>)
    elseif(instrumented)
      set(sources ${instrumented})
    endif()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_dirs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(TAVIX_FUZZ AND instrumented AND NOT TARGET ${name}_instrumented)
    tavix_fuzz_instrument(${name})
  elseif(TAVIX_FUZZ)
    tavix_fuzz_plain(${name})
  endif()
  # A family's library (src/devices/<family>) joins the list that the program's start-up links.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/src/devices/[^/]+$")
    set_property(GLOBAL APPEND PROPERTY TAVIX_FAMILY_LIBRARIES ${name})
  endif()
endfunction()

# tavix_add_child_folders()
# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order: a new family (or a new
# test program of a family) needs no line in its parent.
function(tavix_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tavix_test_code_options(<target>)
# The tests' own code is compiled for debugging: it runs little, the program's libraries it tests keep their
# optimisation. gcc's -Og compiles it in two thirds of -O2's time; clang's -Og optimises as much as -O1, so clang
# compiles it at -O0, in half of gcc's -Og time.
function(tavix_test_code_options target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE -O0)
    else()
      target_compile_options(${target} PRIVATE -Og)
    endif()
  endif()
endfunction()

# tavix_test_name(<variable>)
# The name of the test program of the current folder: test_ and its path below tests/, a family's without
# devices/, the folders joined by _: tests/comm is test_comm, tests/devices/room/bus test_room_bus,
# tests/touchscreen/editor test_touchscreen_editor, tests/endtoend/backup test_endtoend_backup.
function(tavix_test_name variable)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^devices/" "" folder "${folder}")
  string(REPLACE "/" "_" folder "${folder}")
  set(${variable} test_${folder} PARENT_SCOPE)
endfunction()

# tavix_test_write_codes(<name> <variable> <dependencies...>)
# A source for the test program of a family (one that links family libraries, not the whole program's
# tavix_families) that registers, as it starts, the write codes of the families it links
# (src/devices/<family>/protocol/zan<Family>WriteCodes.h, comm/requests/zanRequestKind.h), as the program's start-up
# does with each family: its tests run the family's requests without registering the whole family. A program that
# links tavix_families registers the families as the program does (RegisterAllFamilies), which registers their
# codes. Empty when it links no family library of its own.
function(tavix_test_write_codes name variable)
  get_property(families GLOBAL PROPERTY TAVIX_FAMILY_LIBRARIES)
  set(linked "")
  foreach(dependency IN LISTS ARGN)
    if(dependency IN_LIST families)
      list(APPEND linked ${dependency})
    endif()
  endforeach()
  list(SORT linked)
  if(NOT linked)
    set(${variable} "" PARENT_SCOPE)
    return()
  endif()
  set(includes "")
  set(calls "")
  foreach(library IN LISTS linked)
    string(REGEX REPLACE "^tavix_" "" folder ${library})
    string(SUBSTRING ${folder} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${folder} 1 -1 rest)
    string(APPEND includes "#include \"devices/${folder}/protocol/zan${first}${rest}WriteCodes.h\"\n")
    string(APPEND calls "    Register${first}${rest}WriteCodes();\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_write_codes.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
"// Made by tavix_test_write_codes: the write codes of the families the test program links.
${includes}
namespace {
const bool linkedFamiliesWriteCodesRegistered = [] {
${calls}    return true;
}();
} // namespace
" @ONLY)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()

# tavix_test(<name> DEPENDS <targets...> [SERIAL] [EACH_PARAMETER <suites...>] [LONG <suites...>])
# One GoogleTest executable per test folder, named after its folder (tavix_test_name: the name is written out so
# that a search finds the folder, and a name that breaks the rule stops the configuration). Every test suite
# becomes a CTest test that runs the suite's cases in one process (cmake/TavixTestSuites.cmake); SERIAL marks
# executables whose tests use the bus port 6000: each of their suites runs in a network namespace of its own where
# the machine allows one (TAVIX_TEST_NETNS), else CTest never runs them beside each other. Suites run on the
# offscreen platform; a suite whose name ends in OnAnXDisplay runs on a virtual X display of its own without a
# window manager (scripts/with-xvfb.sh). A value-parameterised suite named in EACH_PARAMETER (as GoogleTest names it,
# "Kinds/TDatabaseFieldsTest") becomes one CTest test per parameter instead, so that a suite whose parameters each
# take long never makes one test that runs for minutes. A suite named in LONG (a walk that takes tens of seconds)
# gets a COST above any test's time, so that CTest starts it among the first: started last, it would be the one the
# test stage waits for at its end while the other processors stand idle.
function(tavix_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPENDS;EACH_PARAMETER;LONG" ${ARGN})
  tavix_test_name(expected)
  if(NOT name STREQUAL expected)
    message(FATAL_ERROR "the test program of ${CMAKE_CURRENT_SOURCE_DIR} is named ${expected}, not ${name}")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  tavix_test_write_codes(${name} write_codes ${ARG_DEPENDS})
  add_executable(${name} ${sources} ${write_codes})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} tavix_testsupport)
  tavix_test_code_options(${name})
  add_dependencies(${name} tavix_data)
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
  set(launcher "")
  if(ARG_SERIAL AND TAVIX_TEST_NETNS)
    # Each suite in a network namespace of its own: its bus port is its own.
    set(launcher ${TAVIX_TEST_NETNS})
  elseif(ARG_SERIAL)
    list(APPEND properties RESOURCE_LOCK bus_port_6000)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(TAVIX_PROGRAM_NAME [==[${name}]==])
set(TAVIX_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(TAVIX_LAUNCHER [==[${launcher}]==])
set(TAVIX_X_DISPLAY_LAUNCHER [==[${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh]==])
set(TAVIX_SUITE_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(TAVIX_PROPERTIES [==[${properties}]==])
set(TAVIX_EACH_PARAMETER [==[${ARG_EACH_PARAMETER}]==])
set(TAVIX_LONG_SUITES [==[${ARG_LONG}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TavixTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
