# Runs one fuzz target as a test: every seed once, then mutations for a
# bounded time. The seeds are copied into a fresh working corpus, so the
# committed ones are never written to.
#   cmake -DFUZZER=path -DSEEDS=dir|file|... -DWORK=dir -DSECONDS=n -P RunFuzzer.cmake
string(REPLACE "|" ";" seeds "${SEEDS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/findings)
foreach(seed IN LISTS seeds)
  if(IS_DIRECTORY ${seed})
    file(GLOB files ${seed}/*)
    file(COPY ${files} DESTINATION ${WORK}/corpus)
  else()
    file(COPY ${seed} DESTINATION ${WORK}/corpus)
  endif()
endforeach()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=25 -rss_limit_mb=2048
                        -print_final_stats=1 -artifact_prefix=${WORK}/findings/ ${WORK}/corpus
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the fuzz target failed (exit ${code}); its input is in ${WORK}/findings")
endif()
