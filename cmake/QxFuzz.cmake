# libFuzzer targets of the file readers (fuzz/). Off by default; only clang
# offers libFuzzer, so the option refuses any other compiler. With it on,
# every target of the build, the library included, gets coverage
# instrumentation and AddressSanitizer + UBSan (any UB stops the run), which
# is why it belongs in a build folder of its own (scripts/run-fuzz: build-fuzz/).
option(QX_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(QX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QX_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
  endif()
  if(QX_SANITIZE)
    message(FATAL_ERROR "QX_FUZZ brings its own sanitizers; leave QX_SANITIZE empty")
  endif()
  set(qx_fuzz_checks address,undefined)
  target_compile_options(qx_options INTERFACE
    -fsanitize=fuzzer-no-link,${qx_fuzz_checks} -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(qx_options INTERFACE -fsanitize=${qx_fuzz_checks})
endif()
