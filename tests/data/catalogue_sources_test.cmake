# Runs one catalogue generator and compares what it writes with the committed source byte for byte,
# so that a rule changed in a generator and a source edited by hand cannot drift apart.
#   cmake -DPYTHON=<python3> -DGENERATOR=<generate_x.py> -DSOURCE=<x_catalogue.txt> -DOUT=<file> -P this
if(NOT PYTHON)
  message(FATAL_ERROR "python3 is needed to run the catalogue generators")
endif()
execute_process(COMMAND ${PYTHON} ${GENERATOR} OUTPUT_FILE ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SOURCE} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${SOURCE} is not what ${GENERATOR} makes: run the generator and commit its output "
                      "(the generated text is in ${OUT})")
endif()
