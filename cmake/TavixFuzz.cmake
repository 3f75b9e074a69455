# The fuzz configuration (-DTAVIX_FUZZ=ON, clang, its own build folder build-fuzz/): only the fuzz targets are
# built. What they run is compiled with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, at
# -O1; everything else they link (windows, pages, dialogs, backups, requests: code no fuzz input reaches) is
# compiled plain at -O0 without debug information, in a fifth of the time. Either kind is compiled a whole library
# part in one unity batch.
#
# Instrumented are the sources whose path matches one of TAVIX_FUZZ_INSTRUMENTED_PATHS (regular expressions
# over the path from the source root), the files of the reply units (tools/fuzz/reply-units.awk: what the
# dispatcher's registrations reach) and the sources of the headers the fuzz targets include (what they call
# themselves); both lists are made again at every configure, which scripts/run-fuzz.sh runs first.
# A fuzz target or sanitizer test of other code appends its folders to the list before the libraries are made,
# in this file. -DTAVIX_FUZZ_INSTRUMENT_ALL=ON instruments everything.
option(TAVIX_FUZZ_INSTRUMENT_ALL "Fuzz configuration: instrument every library, not only what the fuzz targets run" OFF)

set(TAVIX_FUZZ_INSTRUMENTED_PATHS
  "^src/foundation/"          # the core: frames' helpers, database access, conversions
  "^src/comm/"                # the receive path: datagrams, serial assembler, dispatcher, request/wait
  "^src/touchscreen/files/"   # fuzz_screen_files: the files a touch screen sends
)

set(TAVIX_FUZZ_COMPILE_OPTIONS -O1 -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)

# The files to instrument beside the paths, relative to the source root.
if(TAVIX_FUZZ)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fuzz/gather-reply-codes.sh --units
                  OUTPUT_VARIABLE tavix_reply_units RESULT_VARIABLE tavix_reply_units_status)
  if(NOT tavix_reply_units_status EQUAL 0)
    message(FATAL_ERROR "tools/fuzz/gather-reply-codes.sh --units failed")
  endif()
  string(REGEX MATCHALL "func\t[0-9]+\t[^\t]+" tavix_reply_unit_lines "${tavix_reply_units}")
  set(TAVIX_FUZZ_REACHED_FILES "")
  foreach(line IN LISTS tavix_reply_unit_lines)
    string(REGEX REPLACE "^func\t[0-9]+\t" "" file "${line}")
    list(APPEND TAVIX_FUZZ_REACHED_FILES "${file}")
  endforeach()
  # What the fuzz targets call themselves: the source of every header of src/ they include.
  file(GLOB tavix_fuzz_target_files ${PROJECT_SOURCE_DIR}/tools/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/tools/fuzz/*.h)
  foreach(target_file IN LISTS tavix_fuzz_target_files)
    file(STRINGS ${target_file} includes REGEX "^#include \"[^\"]+\\.h\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\\.h\".*" "src/\\1.cpp" file "${include}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/${file})
        list(APPEND TAVIX_FUZZ_REACHED_FILES "${file}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES TAVIX_FUZZ_REACHED_FILES)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tavix_fuzz_target_files})
endif()

# tavix_fuzz_split_sources(<instrumented out> <plain out> <sources...>)
# A header goes with its source file, so that moc runs where its class is compiled.
function(tavix_fuzz_split_sources instrumented_out plain_out)
  set(instrumented "")
  set(plain "")
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(REGEX REPLACE "\\.h$" ".cpp" path_of_code "${path}")
    set(reached ${TAVIX_FUZZ_INSTRUMENT_ALL})
    if(path_of_code IN_LIST TAVIX_FUZZ_REACHED_FILES)
      set(reached ON)
    endif()
    foreach(pattern IN LISTS TAVIX_FUZZ_INSTRUMENTED_PATHS)
      if(path MATCHES "${pattern}")
        set(reached ON)
      endif()
    endforeach()
    if(reached)
      list(APPEND instrumented ${source})
    else()
      list(APPEND plain ${source})
    endif()
  endforeach()
  set(${instrumented_out} ${instrumented} PARENT_SCOPE)
  set(${plain_out} ${plain} PARENT_SCOPE)
endfunction()

# tavix_fuzz_instrument(<target>): the sanitizers and the fuzzer's coverage.
function(tavix_fuzz_instrument target)
  target_compile_options(${target} PRIVATE ${TAVIX_FUZZ_COMPILE_OPTIONS})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()

# tavix_fuzz_plain(<target>): linked in, never run by a fuzz input; without debug information (its functions
# keep their names in a stack trace).
function(tavix_fuzz_plain target)
  target_compile_options(${target} PRIVATE -O0 -g0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()
