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
set(QUELLORIN_LAYERS database resources languages cli ui document
    tree channellist panes printing statistics frame exchange options app)
set(QUELLORIN_LAYER_database "")
set(QUELLORIN_LAYER_resources database)
set(QUELLORIN_LAYER_languages database)
set(QUELLORIN_LAYER_cli database resources)
set(QUELLORIN_LAYER_ui database resources languages)
set(QUELLORIN_LAYER_document ${QUELLORIN_LAYER_ui} ui)
# The views meet only through the document's hints and interfaces.
set(QUELLORIN_VIEWS tree channellist panes printing statistics)
foreach(view IN LISTS QUELLORIN_VIEWS)
  set(QUELLORIN_LAYER_${view} ${QUELLORIN_LAYER_document} document)
endforeach()
# The frames and their peers: each may use the views and everything below,
# none another; what they need of the frames goes through the document's
# interfaces, and the application hands the frames over.
foreach(peer frame exchange options)
  set(QUELLORIN_LAYER_${peer} ${QUELLORIN_LAYER_document} document ${QUELLORIN_VIEWS})
endforeach()
set(QUELLORIN_LAYER_app ${QUELLORIN_LAYER_document} document ${QUELLORIN_VIEWS} frame exchange options)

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

  set(problems)
  foreach(folder IN LISTS QUELLORIN_LAYERS)
    if(NOT IS_DIRECTORY ${source_dir}/${folder})
      continue()
    endif()
    file(GLOB sources ${source_dir}/${folder}/*.cpp ${source_dir}/${folder}/*.h)
    foreach(source IN LISTS sources)
      set(from ${folder})
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/[^\"]+\"")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([a-z]+)/([^\"]+)\"" header "${line}")
        set(to ${CMAKE_MATCH_1})
        if(to STREQUAL from OR to IN_LIST QUELLORIN_LAYER_${from})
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
