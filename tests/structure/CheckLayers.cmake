# The layers the build enforces (see the README's layout): a file may include
# headers of its own folder and of the folders below it, never of one above.
#   model/     model only
#   platform/  model
#   app/       platform, model
#   job/       app, platform, model
#   report/    job, app, platform, model (report/wizard/ is the report's
#              window code and may use report/ itself)
#   calc/      report, job, app, platform, model
#   ui/        everything
# app/, job/ and model/ include no Qt header, and neither do the
# calculation's window-free steps. Every source of a folder that lists its
# sources, and every test source, is listed in the CMakeLists.txt of its
# folder, so none is left out of the build.
#
# With TARGETS_FILE (written by tests/CMakeLists.txt at configure time: the
# window-free libraries, what each links all the way down, and its sources)
# it checks the libraries too: none links a widget library or PrintSupport,
# model/, app/, job/ and the calculation's core link no Qt at all, and their
# sources include no platform header outside lagwell_platform_text (the
# services, controls and printing are the windows' own).
#
# cmake -DSOURCE_DIR=<tree> [-DTARGETS_FILE=<file>] -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(allowed_model model)
set(allowed_platform platform model)
set(allowed_app app platform model)
set(allowed_job job app platform model)
set(allowed_report report job app platform model)
set(allowed_calc calc report job app platform model)
set(allowed_ui ui calc report job app platform model)

set(qt_free_files calc/CalculationRun.cpp calc/CalculationRun.h calc/InputChecks.cpp calc/InputChecks.h calc/ResultsGrid.h)

set(faults "")
foreach(layer model platform app job report calc ui)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
        if(target STREQUAL "tests")
          list(APPEND faults "${file}: ${line} (a test header)")
        elseif(DEFINED allowed_${target} AND NOT target IN_LIST allowed_${layer})
          list(APPEND faults "${file}: ${line} (${layer}/ may not use ${target}/)")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
        if(layer MATCHES "^(model|app|job)$" OR file IN_LIST qt_free_files)
          list(APPEND faults "${file}: ${line} (no Qt here)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/model/*.cpp
     ${SOURCE_DIR}/platform/*.cpp ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/job/*.cpp ${SOURCE_DIR}/report/*.cpp
     ${SOURCE_DIR}/calc/*.cpp ${SOURCE_DIR}/ui/*.cpp)
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(name ${source} NAME)
  set(lists ${SOURCE_DIR}/${folder}/CMakeLists.txt)
  set(listed FALSE)
  if(EXISTS ${lists})
    file(READ ${lists} text)
    string(FIND "${text}" "${name}" at)
    # A folder of the program that globs its sources builds every one.
    string(FIND "${text}" "file(GLOB" globbed)
    if(NOT at EQUAL -1 OR (NOT globbed EQUAL -1 AND NOT folder MATCHES "^tests"))
      set(listed TRUE)
    endif()
  endif()
  if(NOT listed)
    list(APPEND faults "${source}: not listed in ${folder}/CMakeLists.txt")
  endif()
endforeach()

if(TARGETS_FILE)
  include(${TARGETS_FILE})
  set(window_free_platform ${sources_lagwell_platform_text})
  if(NOT layer_targets OR NOT window_free_platform)
    list(APPEND faults "${TARGETS_FILE}: names no window-free library")
  endif()
  foreach(target IN LISTS layer_targets)
    if(target MATCHES "^lagwell_(model|app|job|calc_core)$")
      set(forbidden "^Qt[0-9]*::")
    else()
      set(forbidden "^Qt[0-9]*::([A-Za-z]*Widgets|PrintSupport)$")
    endif()
    foreach(link IN LISTS links_${target})
      if(link MATCHES "${forbidden}")
        list(APPEND faults "${target}: links ${link}")
      endif()
    endforeach()
    if(target STREQUAL "lagwell_platform_text")
      continue()
    endif()
    foreach(file IN LISTS sources_${target})
      file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"platform/")
      foreach(line IN LISTS includes)
        if(line MATCHES "\"(platform/[^\"]+)\"" AND NOT CMAKE_MATCH_1 IN_LIST window_free_platform)
          list(APPEND faults "${file}: ${line} (${target} is window-free)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer faults:\n  ${text}")
endif()
if(TARGETS_FILE)
  message(STATUS "Layers: no upward include, no widget library below the windows")
else()
  message(STATUS "Layers: no upward include")
endif()
