# Runs quellorin9750-cli once and checks its exit code and output:
#   cmake -DCLI=path -DARGS=a|b|c -DEXPECT_CODE=n [-DEXPECT_OUT=regex]
#         [-DEXPECT_ERR=regex] [-DRUNNER=program] -P RunCli.cmake
# Arguments are separated by | because ; would split the -D value.
string(REPLACE "|" ";" args "${ARGS}")
# RUNNER, when given, runs a program built for another system (wine).
string(REPLACE "|" ";" runner "${RUNNER}")
execute_process(COMMAND ${runner} ${CLI} ${args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "standard output does not match '${EXPECT_OUT}':\n${out}")
endif()
if(DEFINED EXPECT_ERR AND NOT err MATCHES "${EXPECT_ERR}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_ERR}':\n${err}")
endif()
