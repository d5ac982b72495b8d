# Third-party libraries of the core. Everything comes from Debian packages
# installed by scripts/install-deps.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
# The thread-sanitizer build links a oneTBB built with the sanitizer itself
# (scripts/install-tsan-deps): the uninstrumented Debian library hides the
# scheduler's ordering, so every thread-pool test would report false races.
set(QX_TSAN_TBB_ROOT "" CACHE PATH "oneTBB built with -fsanitize=thread, for QX_SANITIZE=thread builds")
if(QX_SANITIZE STREQUAL "thread" AND QX_TSAN_TBB_ROOT)
  # A folder first configured without the instrumented copy has Debian's cached.
  cmake_path(IS_PREFIX QX_TSAN_TBB_ROOT "${TBB_DIR}" NORMALIZE qx_tbb_is_instrumented)
  if(NOT qx_tbb_is_instrumented)
    unset(TBB_DIR CACHE)
  endif()
  find_package(TBB CONFIG REQUIRED PATHS "${QX_TSAN_TBB_ROOT}" NO_DEFAULT_PATH)
else()
  if(QX_SANITIZE STREQUAL "thread")
    message(WARNING "QX_SANITIZE=thread with Debian's uninstrumented oneTBB: the thread pool's tests "
                    "will report false races. Set QX_TSAN_TBB_ROOT to the folder scripts/install-tsan-deps prints.")
  endif()
  find_package(TBB CONFIG REQUIRED)
endif()
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS locale)
# Grid image dumps are written as PNG files.
find_package(PNG REQUIRED)

# CGAL is header-only here; exact kernels without GMP keep the link small.
# Its headers are included only by the few .cpp files that use it.
set(CGAL_DISABLE_GMP ON CACHE BOOL "" FORCE)
set(CGAL_DO_NOT_WARN_ABOUT_CMAKE_BUILD_TYPE TRUE)
find_package(CGAL CONFIG REQUIRED)

add_library(qx_dependencies INTERFACE)
target_link_libraries(qx_dependencies INTERFACE
  tinyxml2::tinyxml2
  ZLIB::ZLIB
  TBB::tbb
  nlohmann_json::nlohmann_json
  CURL::libcurl
  PkgConfig::POLYCLIPPING
  PkgConfig::LZ4
  SQLite::SQLite3
  CGAL::CGAL
  Boost::locale
  PNG::PNG
  Threads::Threads
  ${CMAKE_DL_LIBS})
