# The order check of the subsystem folders on a small tree (cmake/tests/folder_order: high/ above low/,
# low/sobe.cpp including a header of high/, low/angulo.cpp the same in brackets, low/relativo.h by a path
# from its own folder, and the same include from low's tests/, fuzz/ and testing/ folders), and on the
# source tree itself with the build's order.
#   cmake -DSOURCE=<source root> -DORDER=<a,b,...> -DFOLDERS=<a/x,b,...> -P FolderOrderTest.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/../ZordaFolderOrder.cmake)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/folder_order)
set(failures)

# Runs the check; `expect` is a problem it must name among `count` ("" for none).
function(caso name root order folders expect count)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DORDER=${order} -DFOLDERS=${folders} -P ${check}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake folds the message's lines: compare on single spaces.
  string(REGEX REPLACE "[ \t\r\n]+" " " texto "${out}${err}")
  if(expect STREQUAL "")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${name}: refused: ${texto}" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(rc EQUAL 0)
    set(failures "${failures}\n${name}: accepted" PARENT_SCOPE)
    return()
  endif()
  string(FIND "${texto}" "${expect}" at)
  if(at LESS 0)
    set(failures "${failures}\n${name}: \"${expect}\" not in: ${texto}" PARENT_SCOPE)
    return()
  endif()
  # Nothing else: the tests, fuzz and testing folders are not read.
  string(REGEX MATCHALL "(names [a-z_]+/, which stands above|has no place in the order)" found "${texto}")
  list(LENGTH found n)
  if(NOT n EQUAL count)
    set(failures "${failures}\n${name}: ${n} problems named: ${texto}" PARENT_SCOPE)
  endif()
endfunction()

caso(upward ${fixture} "low,high" "low,high"
     "low/sobe.cpp: #include \"high/tela.h\" names high/, which stands above low/ in the order of the folders (ZORDA_LAYER_ORDER)" 3)
caso(upward_in_brackets ${fixture} "low,high" "low,high"
     "low/angulo.cpp: #include <high/tela.h> names high/, which stands above low/ in the order of the folders (ZORDA_LAYER_ORDER)" 3)
caso(upward_from_its_own_folder ${fixture} "low,high" "low,high"
     "low/relativo.h: #include \"../high/tela.h\" names high/, which stands above low/ in the order of the folders (ZORDA_LAYER_ORDER)" 3)
caso(the_other_way ${fixture} "high,low" "low,high"
     "high/tela.h: #include \"low/base.h\" names low/, which stands above high/ in the order of the folders (ZORDA_LAYER_ORDER)" 2)
caso(built_folder_out_of_the_order ${fixture} "high" "high,low/sub,bench"
     "low/sub: the build adds it, but low/ has no place in the order of the folders (ZORDA_LAYER_ORDER)" 1)
caso(source_tree ${SOURCE} "${ORDER}" "${FOLDERS}" "" 0)

if(failures)
  message(FATAL_ERROR "folder order:${failures}")
endif()
