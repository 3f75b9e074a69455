# The fuzz configuration (-DTAVIX_FUZZ=ON, clang, its own build folder build-fuzz/): only the fuzz targets are
# built. What they run is compiled with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, at
# -O1; everything else they link (windows, pages, dialogs, backups: code no fuzz input reaches) is compiled plain
# at -O0, which takes a fifth of the time. Either kind is compiled a whole library part in one unity batch.
#
# Instrumented are the sources whose path matches one of TAVIX_FUZZ_INSTRUMENTED_PATHS (regular expressions
# over the path from the source root) and the files of the reply units (tools/fuzz/reply-units.awk: what the
# dispatcher's registrations reach, found again at every configure, which scripts/run-fuzz.sh runs first).
# A fuzz target or sanitizer test of other code appends its folders to the list before the libraries are made,
# in this file. -DTAVIX_FUZZ_INSTRUMENT_ALL=ON instruments everything.
option(TAVIX_FUZZ_INSTRUMENT_ALL "Fuzz configuration: instrument every library, not only what the fuzz targets run" OFF)

set(TAVIX_FUZZ_INSTRUMENTED_PATHS
  "^src/foundation/"          # the core: frames' helpers, database access, conversions
  "^src/comm/"                # the receive path: datagrams, serial assembler, dispatcher, request/wait
  "/protocol/"                # every family's requests, reply entries and stores
  "^src/mainwindow/zanReplyDisplay\\."   # the display of remark, MAC and network replies
  "^src/devices/converter/cbus/"   # fuzz_hex_list: the converters' serial strings
  "^src/touchscreen/files/"   # fuzz_screen_files: the files a touch screen sends
)

set(TAVIX_FUZZ_COMPILE_OPTIONS -O1 -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)

# The reply units' files, relative to the source root.
if(TAVIX_FUZZ)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fuzz/gather-reply-codes.sh --units
                  OUTPUT_VARIABLE tavix_reply_units RESULT_VARIABLE tavix_reply_units_status)
  if(NOT tavix_reply_units_status EQUAL 0)
    message(FATAL_ERROR "tools/fuzz/gather-reply-codes.sh --units failed")
  endif()
  string(REGEX MATCHALL "func\t[0-9]+\t[^\t]+" tavix_reply_unit_lines "${tavix_reply_units}")
  set(TAVIX_FUZZ_REPLY_UNIT_FILES "")
  foreach(line IN LISTS tavix_reply_unit_lines)
    string(REGEX REPLACE "^func\t[0-9]+\t" "" file "${line}")
    list(APPEND TAVIX_FUZZ_REPLY_UNIT_FILES "${file}")
  endforeach()
  list(REMOVE_DUPLICATES TAVIX_FUZZ_REPLY_UNIT_FILES)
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
    if(path_of_code IN_LIST TAVIX_FUZZ_REPLY_UNIT_FILES)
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

# tavix_fuzz_plain(<target>): linked in, never run by a fuzz input.
function(tavix_fuzz_plain target)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
endfunction()
