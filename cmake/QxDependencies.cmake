# Third-party libraries of the core. Everything comes from Debian packages
# installed by scripts/install-deps.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(tinyxml2 CONFIG REQUIRED)

add_library(qx_dependencies INTERFACE)
target_link_libraries(qx_dependencies INTERFACE
  tinyxml2::tinyxml2
  ZLIB::ZLIB
  Threads::Threads
  ${CMAKE_DL_LIBS})
