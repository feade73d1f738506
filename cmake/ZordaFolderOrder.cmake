# The order of the subsystem folders (the root CMakeLists.txt's ZORDA_LAYER_ORDER, bottom first; written
# out in docs/architecture.md): a source or header of a folder includes headers of its own top folder
# or of one below it, never of one above. Tests, fuzz targets and stub peers (tests/, fuzz/, testing/)
# and the benchmarks reach across the folders as they must, and are not read.
#
# Called at the end of the configure step; also a script of its own, so that a test can run it on a
# small tree:  cmake -DROOT=<tree> -DORDER=<a,b,...> [-DFOLDERS=<a/x,b,...>] -P ZordaFolderOrder.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# zorda_check_folder_order(<root> ORDER <folders bottom first> [FOLDERS <built folders>])
# FOLDERS: the folders the build adds (ZORDA_DIRS); each must stand in the order, but bench.
function(zorda_check_folder_order root)
  cmake_parse_arguments(ARG "" "" "ORDER;FOLDERS" ${ARGN})
  set(exempt bench)
  set(problems)
  foreach(dir IN LISTS ARG_FOLDERS)
    string(REGEX REPLACE "/.*" "" top "${dir}")
    if(NOT top IN_LIST ARG_ORDER AND NOT top IN_LIST exempt)
      list(APPEND problems "${dir}: the build adds it, but ${top}/ has no place in the order of the folders (ZORDA_LAYER_ORDER)")
    endif()
  endforeach()
  set(level 0)
  foreach(folder IN LISTS ARG_ORDER)
    set(level_${folder} ${level})
    math(EXPR level "${level} + 1")
  endforeach()
  foreach(folder IN LISTS ARG_ORDER)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${root}
         ${root}/${folder}/*.h ${root}/${folder}/*.hpp ${root}/${folder}/*.cpp ${root}/${folder}/*.cc ${root}/${folder}/*.c)
    list(FILTER sources EXCLUDE REGEX "(^|/)(tests|fuzz|testing)/")
    foreach(rel IN LISTS sources)
      # Quoted and bracketed alike: the compiler finds either form on the include paths.
      file(STRINGS ${root}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
      get_filename_component(here "${rel}" DIRECTORY)
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" inc "${line}")
        string(REGEX MATCH "[\"<][^\">]+[\">]" written "${line}")
        # A quoted path the compiler finds beside the file ("../../billing/x.h", "nfe/x.h") names the
        # folder it lands in; any other names the folder it starts with.
        set(resolved "${inc}")
        if(line MATCHES "include[ \t]*\"" AND EXISTS ${root}/${here}/${inc})
          cmake_path(SET resolved NORMALIZE "${here}/${inc}")
        endif()
        string(REGEX REPLACE "/.*" "" target "${resolved}")
        if(NOT DEFINED level_${target} OR target STREQUAL folder)
          continue()  # a header of no subsystem folder (Qt, the export headers' own folder names), or its own
        endif()
        if(level_${target} GREATER level_${folder})
          list(APPEND problems "${rel}: #include ${written} names ${target}/, which stands above ${folder}/ in the order of the folders (ZORDA_LAYER_ORDER)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "Includes against the order of the subsystem folders (docs/architecture.md): move what the "
                        "file names to the folder that owns it, or hand the call over through a seam the lower "
                        "folder declares and the library's load installs.\n${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" order "${ORDER}")
  string(REPLACE "," ";" folders "${FOLDERS}")
  zorda_check_folder_order(${ROOT} ORDER ${order} FOLDERS ${folders})
endif()
