# Lists a GoogleTest binary's tests and writes the CTest file that runs them
# in runs of up to RUN_SIZE tests of one suite, one process a run. Starting a
# test binary costs seconds (its global records and, under the sanitizers,
# the leak scan at exit), so one process a test spent most of the suite's
# time starting and ending processes.
#
# Set by the caller: EXE, EMULATOR (the launcher each run starts under, may
# be empty; the listing opens no window and runs without it), WORKDIR,
# LABEL, BOUND (the time bound of one test in seconds), RUN_SIZE, RUN_BOUND
# (the longest bound a run gets), OUT, LIST_TIMEOUT, PORT_SUITES (suites,
# separated by commas, whose tests bind the simulator's fixed UDP port: each
# of their runs holds the port's resource lock, so no two run at once).
#
# A run of one test is named after the test, a longer run after its suite; a
# suite of more than RUN_SIZE tests gives runs named suite:1, suite:2 and so
# on. A run's bound is BOUND for each of
# its tests, up to RUN_BOUND. A hang still fails within that bound, and the
# run's output names the test it hung in (its last "[ RUN      ]" line).
# Disabled tests are not run.
#
# A run's bound is also its cost: with no timings of an earlier run (a fresh
# build tree), CTest starts the runs of the highest cost first, so that the
# long flights of the folders with the longest bounds start at once instead
# of trailing after the short tests.

execute_process(COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT ${LIST_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(WRITE "${OUT}" "add_test([=[${LABEL}_NOT_LISTED]=] ${LABEL}_NOT_LISTED)\n")
  message(FATAL_ERROR "Listing the tests of ${EXE} failed (${rc}):\n${listing}\n${listing_err}")
endif()

# The listing: "Suite." lines, each followed by "  Test" lines; either may
# carry a "  # ..." comment naming a type or a parameter.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite} "")
  elseif(line MATCHES "^  ([^ #][^ ]*)( .*)?$")
    set(test "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_" AND NOT test MATCHES "^DISABLED_")
      list(APPEND tests_${suite} "${test}")
    endif()
  endif()
endforeach()

string(REPLACE "," ";" port_suites "${PORT_SUITES}")
set(script "")
foreach(suite IN LISTS suites)
  list(LENGTH tests_${suite} n)
  if(n EQUAL 0)
    continue()
  endif()
  math(EXPR parts "(${n} + ${RUN_SIZE} - 1) / ${RUN_SIZE}")
  set(part 0)
  set(filter "")
  set(count 0)
  set(i 0)
  foreach(test IN LISTS tests_${suite})
    if(filter STREQUAL "")
      set(filter "${suite}.${test}")
    else()
      string(APPEND filter ":${suite}.${test}")
    endif()
    math(EXPR count "${count} + 1")
    math(EXPR i "${i} + 1")
    if(count EQUAL RUN_SIZE OR i EQUAL n)
      math(EXPR part "${part} + 1")
      # A run of one test is named after it and shows as skipped when it
      # skips; in a longer run a skipped test passes, so that the run's
      # failures always show.
      set(skip "")
      if(count EQUAL 1)
        set(name "${filter}")
        set(skip "SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==] ")
      elseif(parts EQUAL 1)
        set(name "${suite}")
        set(filter "${suite}.*")
      else()
        set(name "${suite}:${part}")
      endif()
      set(lock "")
      list(FIND port_suites "${suite}" port_at)
      if(port_at GREATER -1)
        set(lock "RESOURCE_LOCK zn_udp_port_49000 ")
      endif()
      math(EXPR bound "${BOUND} * ${count}")
      if(bound GREATER RUN_BOUND)
        set(bound ${RUN_BOUND})
      endif()
      string(APPEND script
        "add_test([=[${name}]=] ${EMULATOR} [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] ${skip}"
        "${lock}LABELS ${LABEL} ENVIRONMENT ZN_UNATTENDED=1 TIMEOUT ${bound} COST ${bound})\n")
      set(filter "")
      set(count 0)
    endif()
  endforeach()
endforeach()
file(WRITE "${OUT}" "${script}")
