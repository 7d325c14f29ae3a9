# What the Windows build adds: everything linked statically (the programs
# need only Windows' own DLLs), GoogleTest built from Debian's source, and
# every test run under wine.
add_link_options(-static -static-libgcc -static-libstdc++)
# The wide-character API throughout; Windows 7 and later.
add_compile_definitions(UNICODE _UNICODE _WIN32_WINNT=0x0601 WINVER=0x0601)

# The libraries built for Windows (wx, libpng, expat, Google Benchmark) lie
# in a prefix of their own beside MinGW's, found through wx-config.
if(wxWidgets_CONFIG_EXECUTABLE)
  get_filename_component(QUELLORIN_MSW_PREFIX "${wxWidgets_CONFIG_EXECUTABLE}" DIRECTORY)
  get_filename_component(QUELLORIN_MSW_PREFIX "${QUELLORIN_MSW_PREFIX}" DIRECTORY)
  list(APPEND CMAKE_FIND_ROOT_PATH ${QUELLORIN_MSW_PREFIX})
endif()

if(NOT TARGET GTest::gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Debian's GoogleTest names its targets without the namespace.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()

# Tests run under wine, in a prefix of their own made once before the build
# (packaging/windows/wine-run.sh); test discovery runs the programs too.
set(QUELLORIN_WINE_RUNNER ${PROJECT_SOURCE_DIR}/packaging/windows/wine-run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUELLORIN_WINE_RUNNER})
set(QUELLORIN_WINE_GUI_RUNNER ${PROJECT_SOURCE_DIR}/packaging/windows/wine-run-gui.sh)
# The tests are listed when ctest runs, on its display, not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The toolkit's own translations of its few texts (dialog buttons and the
# like) for the editor's languages that want them, in "locale" beside the
# programs: Windows has no system copy of them.
if(QUELLORIN_MSW_PREFIX)
  foreach(language de fr)
    set(catalog ${QUELLORIN_MSW_PREFIX}/share/locale/${language}/LC_MESSAGES/wxstd-3.2.mo)
    if(EXISTS ${catalog})
      file(COPY ${catalog} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/locale/${language}/LC_MESSAGES)
    endif()
  endforeach()
endif()
