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

# What every test process runs with: leaks are reported, but for what Qt and the libraries under
# it keep until the process ends, listed with the reason in tests/leaks.supp.
set(VELDOR_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0")

# A Qt Test executable registered with CTest; tests run without a display.
function(veldor_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE veldor_common Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE VELDOR_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${VELDOR_TEST_ENVIRONMENT}")
endfunction()
