# Where the editor and its language libraries are installed, relative to the
# prefix. They share one folder, since the program finds the libraries beside
# its own (link-resolved) file: on Linux outside the PATH, with a link in
# bin/ (packaging/CMakeLists.txt); on Windows bin/ itself.
include(GNUInstallDirs)
if(WIN32)
  set(QUELLORIN_PROGRAM_INSTALL_DIR_DEFAULT ${CMAKE_INSTALL_BINDIR})
else()
  set(QUELLORIN_PROGRAM_INSTALL_DIR_DEFAULT lib/quellorin9750)
endif()
set(QUELLORIN_PROGRAM_INSTALL_DIR ${QUELLORIN_PROGRAM_INSTALL_DIR_DEFAULT} CACHE STRING
    "Where the editor and its language libraries are installed, relative to the prefix")
