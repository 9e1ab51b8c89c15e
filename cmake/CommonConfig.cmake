# Every target links veldor_common, which carries the flags shared by the whole project.
add_library(veldor_common INTERFACE)
target_compile_features(veldor_common INTERFACE cxx_std_20)
target_compile_definitions(veldor_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  _GLIBCXX_ASSERTIONS)
target_compile_options(veldor_common INTERFACE -Wall -Wextra)
# Release builds are hardened as Debian builds its packages: fortified string functions, stack
# protection, and relocations made read-only before the program runs (full RELRO, BIND_NOW).
target_compile_definitions(veldor_common INTERFACE $<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
target_compile_options(veldor_common INTERFACE
  $<$<CONFIG:Release>:-fstack-protector-strong -fstack-clash-protection -fcf-protection>)
target_link_options(veldor_common INTERFACE $<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
# Release code is built for size: most of it waits on the user, and a start maps all of the
# program's code, so every page saved is memory saved. What works through every pixel of a
# picture, every entry of a folder tree or the almanac's ephemeris is built for speed instead
# (veldor_built_for_speed). Code nothing calls is left out, and relocations are packed
# (DT_RELR, glibc 2.36), which leaves a start fewer pages to read and change.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
target_compile_options(veldor_common INTERFACE
  $<$<CONFIG:Release>:-ffunction-sections -fdata-sections>)
target_link_options(veldor_common INTERFACE
  $<$<CONFIG:Release>:LINKER:-z,pack-relative-relocs,--gc-sections>)
if(VELDOR_WERROR)
  target_compile_options(veldor_common INTERFACE -Werror)
endif()
if(VELDOR_SANITIZE)
  target_compile_options(veldor_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(veldor_common INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build: everything the fuzz targets run is instrumented for libFuzzer's coverage, and
# any sanitizer report ends the run so that the input is kept.
if(VELDOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELDOR_FUZZ needs clang (CXX=clang++)")
  endif()
  target_compile_options(veldor_common INTERFACE -O1 -fno-omit-frame-pointer
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(veldor_common INTERFACE -fsanitize=address,undefined)
endif()

# A library whose code runs per pixel, per folder entry or per ephemeris step, built at -O2 in
# a release build, where the rest is built for size.
function(veldor_built_for_speed target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O2>)
endfunction()

# What every test process runs with: leaks are reported, but for what Qt and the libraries under
# it keep until the process ends, listed with the reason in tests/leaks.supp.
set(VELDOR_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0")

# Every Qt Test suite keeps its results as JUnit XML here, beside its plain text on stdout; the
# test that makes the folder runs first (fixture test_results).
set(VELDOR_TEST_RESULTS "${PROJECT_BINARY_DIR}/test-results")

# The CTest test `name`: a Qt Test command whose results are kept in test-results/<name>.xml.
function(veldor_add_suite_test name)
  cmake_parse_arguments(T "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name}
           COMMAND ${T_COMMAND} -o ${VELDOR_TEST_RESULTS}/${name}.xml,junitxml -o -,txt)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED test_results
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${VELDOR_TEST_ENVIRONMENT}")
endfunction()

# A Qt Test executable; tests run without a display. Each source test_<suite>.cpp holds one
# test class, registered with REGISTER_SUITE and run by CTest as the test <name>.<suite>
# (`<name> <suite>` runs it by hand). OWN_MAIN: the executable is one test class with a main()
# of its own, run as the test <name>.
function(veldor_add_test name)
  cmake_parse_arguments(T "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE veldor_common Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE VELDOR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(T_OWN_MAIN)
    veldor_add_suite_test(${name} COMMAND ${name})
    return()
  endif()
  foreach(source IN LISTS T_SOURCES)
    get_filename_component(file ${source} NAME)
    if(file MATCHES "^test_(.+)\\.cpp$")
      veldor_add_suite_test(${name}.${CMAKE_MATCH_1} COMMAND ${name} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()
