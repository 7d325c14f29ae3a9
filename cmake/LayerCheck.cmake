# The layers of the program and the includes they may write. A source may
# include headers of its own folder and of the folders its layer lists; every
# other "folder/File.h" include fails the configure step and the test
# command, naming the file and line.
#
# Run at configure time through quellorin_check_layers(), or as a script:
#   cmake -DSOURCE_DIR=<repository> -P cmake/LayerCheck.cmake

cmake_policy(SET CMP0057 NEW)

# Bottom to top. Each layer lists only layers above it in this list, so the
# folders cannot include each other in a circle.
set(QUELLORIN_LAYERS database core resources languages cli ui document
    tree channellist panes printing statistics frame exchange options app)
# "core" is no folder: the plain C++ parts of channellist/ and printing/
# (the list's row model and the pages' layout) that build without the
# toolkit, taken from their libraries' source lists.
set(QUELLORIN_LAYER_database "")
set(QUELLORIN_LAYER_core database)
set(QUELLORIN_LAYER_resources database)
set(QUELLORIN_LAYER_languages database)
set(QUELLORIN_LAYER_cli database core resources)
set(QUELLORIN_LAYER_ui database core resources languages)
set(QUELLORIN_LAYER_document ${QUELLORIN_LAYER_ui} ui)
# The views meet only through the document's hints and interfaces.
foreach(view tree channellist panes printing statistics)
  set(QUELLORIN_LAYER_${view} ${QUELLORIN_LAYER_document} document)
endforeach()
set(QUELLORIN_LAYER_frame ${QUELLORIN_LAYER_document} document tree channellist panes printing statistics)
# The frames' peers: each may use the frames, none another.
set(QUELLORIN_LAYER_exchange ${QUELLORIN_LAYER_frame} frame)
set(QUELLORIN_LAYER_options ${QUELLORIN_LAYER_frame} frame)
set(QUELLORIN_LAYER_app ${QUELLORIN_LAYER_options} options exchange)

# The sources of add_library(<target> STATIC ...) in a folder's CMakeLists.txt,
# as "folder/Stem" entries.
function(_quellorin_library_stems source_dir folder target out)
  file(READ ${source_dir}/${folder}/CMakeLists.txt text)
  string(REGEX MATCH "add_library\\(${target} STATIC[^)]*\\)" block "${text}")
  string(REGEX MATCHALL "[A-Za-z0-9_]+\\.cpp" sources "${block}")
  set(stems)
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.cpp$" "" stem ${source})
    list(APPEND stems ${folder}/${stem})
  endforeach()
  set(${out} ${stems} PARENT_SCOPE)
endfunction()

function(quellorin_check_layers source_dir)
  # The table itself runs only downward.
  set(seen)
  foreach(layer IN LISTS QUELLORIN_LAYERS)
    foreach(below IN LISTS QUELLORIN_LAYER_${layer})
      if(NOT below IN_LIST seen)
        message(FATAL_ERROR "Layer table: ${layer} may not use ${below}, which does not lie below it")
      endif()
    endforeach()
    list(APPEND seen ${layer})
  endforeach()

  _quellorin_library_stems(${source_dir} channellist quellorin_channel_rows rows)
  _quellorin_library_stems(${source_dir} printing quellorin_print_layout layout)
  set(core_stems ${rows} ${layout})

  set(problems)
  foreach(folder IN LISTS QUELLORIN_LAYERS)
    if(folder STREQUAL "core" OR NOT IS_DIRECTORY ${source_dir}/${folder})
      continue()
    endif()
    file(GLOB sources ${source_dir}/${folder}/*.cpp ${source_dir}/${folder}/*.h)
    foreach(source IN LISTS sources)
      get_filename_component(name ${source} NAME_WE)
      set(from ${folder})
      if("${folder}/${name}" IN_LIST core_stems)
        set(from core)
      endif()
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/[^\"]+\"")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([a-z]+)/([^\"]+)\"" header "${line}")
        set(to_folder ${CMAKE_MATCH_1})
        string(REGEX REPLACE "\\.[a-z]+$" "" to_stem "${CMAKE_MATCH_2}")
        set(to ${to_folder})
        if("${to_folder}/${to_stem}" IN_LIST core_stems)
          set(to core)
        endif()
        if(to STREQUAL from OR (to STREQUAL "core" AND to_folder STREQUAL folder))
          continue()
        endif()
        if(to IN_LIST QUELLORIN_LAYER_${from})
          continue()
        endif()
        # Where the include stands, for the report.
        file(READ ${source} text)
        string(FIND "${text}" "${header}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
        file(RELATIVE_PATH shown ${source_dir} ${source})
        list(APPEND problems "${shown}:${number}: ${header} runs from ${from} to ${to}")
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "Includes against the layers (see cmake/LayerCheck.cmake):\n  ${report}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SOURCE_DIR)
  quellorin_check_layers(${SOURCE_DIR})
endif()
