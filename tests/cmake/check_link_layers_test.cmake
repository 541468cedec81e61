# The link check refuses a folder that calls a function defined above it, even when the function is
# declared in the lower folder's own header, and lets the upper folder call down. Run as a test:
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch> -DCXX=<compiler> -P tests/cmake/check_link_layers_test.cmake
if(NOT SOURCE_DIR OR NOT WORK_DIR OR NOT CXX)
  message(FATAL_ERROR "check_link_layers_test.cmake: SOURCE_DIR, WORK_DIR and CXX must be set")
endif()
set(failures "")

# A source of one case (a quoted argument keeps its semicolons).
function(add_source name file content)
  file(WRITE ${WORK_DIR}/${name}/src/${file} "${content}\n")
endfunction()

# Each source of the case compiled to where CMake would put its object, then the check on them.
function(run_case name expect_pass)
  set(tree ${WORK_DIR}/${name})
  file(GLOB_RECURSE sources RELATIVE ${tree}/src ${tree}/src/*.cpp)
  file(REMOVE_RECURSE ${tree}/build)
  foreach(file IN LISTS sources)
    set(object ${tree}/build/CMakeFiles/qdm_program.dir/${file}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${object_dir})
    execute_process(COMMAND ${CXX} -c ${tree}/src/${file} -o ${object} RESULT_VARIABLE compiled)
    if(NOT compiled EQUAL 0)
      message(FATAL_ERROR "${name}: ${file} does not compile")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/src -DBUILD_DIR=${tree}/build
                          -P ${SOURCE_DIR}/cmake/check_link_layers.cmake
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  string(FIND "${errors}" "Symbols against the folder layering" refused)
  if(expect_pass AND NOT result EQUAL 0)
    set(failures "${failures}  ${name}: a layered build was refused\n${errors}\n" PARENT_SCOPE)
  elseif(NOT expect_pass AND refused EQUAL -1)
    set(failures "${failures}  ${name}: passed the check\n${errors}\n" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
add_source(upper_calls_lower report/uses.cpp "int ReportAnswer() { return 2; }")
add_source(upper_calls_lower app/shell.cpp "int ReportAnswer();\nint ShellAnswer() { return ReportAnswer(); }")
run_case(upper_calls_lower TRUE)
add_source(lower_calls_upper app/shell.cpp "int ShellAnswer() { return 1; }")
add_source(lower_calls_upper report/uses.cpp "int ShellAnswer();\nint ReportAnswer() { return ShellAnswer(); }")
run_case(lower_calls_upper FALSE)

if(failures)
  message(FATAL_ERROR "The link check:\n${failures}")
endif()
message(STATUS "The link check refuses a call upwards and allows a call downwards")
