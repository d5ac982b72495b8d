# Compiler options shared by every target of the project.
add_library(qx_options INTERFACE)
target_compile_options(qx_options INTERFACE -Wall -Wextra)

if(QX_SANITIZE)
  if(QX_SANITIZE STREQUAL "thread")
    set(qx_san_flags -fsanitize=thread)
  else()
    set(qx_san_flags -fsanitize=${QX_SANITIZE} -fno-sanitize-recover=all)
  endif()
  target_compile_options(qx_options INTERFACE ${qx_san_flags} -fno-omit-frame-pointer)
  target_link_options(qx_options INTERFACE ${qx_san_flags})
endif()
