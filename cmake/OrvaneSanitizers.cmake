# Instrumented builds, each in a build folder of its own (scripts/test.sh
# --sanitize, scripts/fuzz.sh).
#
# ORVANE_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over
# everything (floating-point to integer conversions that overflow
# included); the first finding ends the program with an error, so a test
# that meets one fails.
#
# ORVANE_FUZZ (clang): the same sanitizers, plus the coverage that libFuzzer
# steers by; the targets of tests/fuzz become libFuzzer programs.
option(ORVANE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORVANE_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

if(ORVANE_SANITIZE OR ORVANE_FUZZ)
  set(orvane_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC leaves this check out of "undefined"; clang has it in.
    list(APPEND orvane_sanitizers -fsanitize=float-cast-overflow)
  endif()
  add_compile_options(${orvane_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
# Clang links its sanitizer runtime into each program by default. There the
# runtime takes the "real" clock_gettime for its allocator from the first
# library after the program: libfaketime, which the end-to-end tests
# preload, and which on its first call looks itself up through the
# allocator and hangs the program. The shared runtime, loaded after the
# preloaded library (as GCC's always is), takes the C library's. The fuzz
# build runs nothing under libfaketime and keeps the linked-in runtime.
if(ORVANE_SANITIZE AND NOT ORVANE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
                  OUTPUT_VARIABLE orvane_sanitizer_runtime_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_link_options(-shared-libasan -Wl,-rpath,${orvane_sanitizer_runtime_dir})
endif()
# -O1: the checks are the same, the build a good deal shorter than at -O2,
# and the tests hardly slower.
if(ORVANE_SANITIZE)
  add_compile_options(-O1)
endif()

if(ORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORVANE_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
