# The layer check refuses every way round its table: for each case a small tree is written and the
# check must fail on it, while a tree that keeps the layering passes. Run as a test:
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P tests/cmake/check_layers_test.cmake
if(NOT SOURCE_DIR OR NOT WORK_DIR)
  message(FATAL_ERROR "check_layers_test.cmake: SOURCE_DIR and WORK_DIR must be set")
endif()
set(script ${SOURCE_DIR}/cmake/check_layers.cmake)
set(failures "")

# Writes the tree of one case: pairs of file name and content, separated by "|".
function(run_case name expect_pass script_file)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/gui/gui.h "#pragma once\n")
  file(WRITE ${tree}/app/app.h "#pragma once\n#include \"gui/gui.h\"\n")
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 1 content)
    file(WRITE ${tree}/${file} "${content}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${script_file}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  # A refusal names the layering; any other error is a fault of the case, not a refusal.
  string(FIND "${errors}" "Includes against the folder layering" refused)
  if(expect_pass AND NOT result EQUAL 0)
    set(failures "${failures}  ${name}: a layered tree was refused\n" PARENT_SCOPE)
  elseif(NOT expect_pass AND refused EQUAL -1)
    set(failures "${failures}  ${name}: passed the check\n" PARENT_SCOPE)
  endif()
endfunction()

run_case(layered TRUE ${script} "gui/a.cpp|#include \"gui/gui.h\"" "app/b.cpp|#include <app/app.h>")
run_case(upward_include FALSE ${script} "gui/a.cpp|#include \"app/app.h\"")
run_case(climbing_path FALSE ${script} "gui/a.cpp|#include \"../app/app.h\"")
run_case(climbing_inside_path FALSE ${script} "gui/a.cpp|#include \"gui/../app/app.h\"")
run_case(dot_path FALSE ${script} "gui/a.cpp|#include \"./app/app.h\"")
run_case(angle_brackets FALSE ${script} "gui/a.cpp|#include <app/app.h>")
run_case(spaced_directive FALSE ${script} "gui/a.cpp|  #  include   \"app/app.h\"")
run_case(hpp_file FALSE ${script} "gui/a.hpp|#include \"app/app.h\"")
run_case(nested_file FALSE ${script} "gui/inner/a.cc|#include \"app/app.h\"")
run_case(unknown_folder FALSE ${script} "plugins/a.cpp|#include \"gui/gui.h\"")

# A table that lets two folders include each other is refused before any file is read.
file(READ ${SOURCE_DIR}/cmake/layer_table.cmake table)
string(REPLACE "set(allowed_gui \"\")" "set(allowed_gui \"program\")" table "${table}")
string(REPLACE "set(allowed_program \"\")" "set(allowed_program \"gui\")" table "${table}")
file(WRITE ${WORK_DIR}/both_ways/layer_table.cmake "${table}")
configure_file(${script} ${WORK_DIR}/both_ways/check_layers.cmake COPYONLY)
run_case(both_ways_table FALSE ${WORK_DIR}/both_ways/check_layers.cmake "gui/a.cpp|#include \"gui/gui.h\"")

if(failures)
  message(FATAL_ERROR "The layer check let through:\n${failures}")
endif()
message(STATUS "The layer check refuses every case")
