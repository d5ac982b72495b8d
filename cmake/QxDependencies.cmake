# Third-party libraries of the core. Everything comes from Debian packages
# installed by scripts/install-deps.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)
find_package(TBB CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS locale)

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
  Threads::Threads
  ${CMAKE_DL_LIBS})
