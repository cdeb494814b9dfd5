# Plays one end-to-end script headless on a fresh data folder and checks how the run ends.
#   cmake -DVEXALO=<program> -DSCRIPT=<file.script> -DWORK=<scratch folder> -P RunScript.cmake
# With -DRUNNER=<program|arg|...> the programs run through it (the WebAssembly build's: node and its
# options, '|'-separated). With -DWINDOW=<xvfb-run>, every run plays in the window instead, on a virtual X display, with
# --ads reward so that adverts answer as they do headless; with -DADVERT_CARDS=ON as well, without
# --ads, so that adverts show their card as in play (a script closes it with close-advert).
# Comment lines of the script starting with "# e2e:" say what to expect (default: exit code 0):
#   # e2e: exit N            the exit code
#   # e2e: output TEXT       the program's output (standard output and error) contains TEXT
#   # e2e: after NAME        first play NAME (a script in the same folder) on the same data folder;
#                            it must finish
#   # e2e: args ARGS...      more command-line arguments for this script's runs (also when another
#                            script plays it first); a run is seeded with --seed 1 unless ARGS name
#                            a seed of their own
#   # e2e: png NAME CHECK...  after the run, the screenshot NAME (in WORK/screenshots, where every run
#                            writes its screenshots) passes the checks of PROBE (vexalo-png-probe:
#                            "X,Y=#RRGGBB" from the top-left, or "varied")
#   # e2e: data-line FILE REGEX  after the run, some line of FILE (in the run's data folder) matches
#                            REGEX (a CMake regular expression)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(data "${WORK}/data")
get_filename_component(folder "${SCRIPT}" DIRECTORY)

set(expect_code 0)
set(expect_outputs)
set(before)
set(png_checks)
set(data_checks)
file(STRINGS "${SCRIPT}" directives REGEX "^# e2e: ")
foreach(line IN LISTS directives)
  if(line MATCHES "^# e2e: exit ([0-9]+)$")
    set(expect_code "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# e2e: output (.+)$")
    list(APPEND expect_outputs "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# e2e: after (.+)$")
    list(APPEND before "${folder}/${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# e2e: args (.+)$")
    # read by play()
  elseif(line MATCHES "^# e2e: png (.+)$")
    list(APPEND png_checks "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# e2e: data-line ([^ ]+) (.+)$")
    list(APPEND data_checks "${CMAKE_MATCH_1}")
    list(APPEND data_checks "${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown directive: ${line}")
  endif()
endforeach()

if(WINDOW)
  # A screen larger than the window and in true colour (xvfb's default is 640 x 480 at 8 bits).
  set(launch "${WINDOW}" -a -s "-screen 0 1280x1024x24" "${VEXALO}")
  if(NOT ADVERT_CARDS)
    list(APPEND launch --ads reward)
  endif()
else()
  set(launch "${VEXALO}" --headless)
endif()
set(probe "${PROBE}")
if(RUNNER)
  string(REPLACE "|" ";" runner "${RUNNER}")
  list(PREPEND launch ${runner})
  list(PREPEND probe ${runner})
endif()

function(play script result_code result_output)
  set(extra_args)
  file(STRINGS "${script}" arg_lines REGEX "^# e2e: args ")
  foreach(line IN LISTS arg_lines)
    string(REGEX REPLACE "^# e2e: args " "" line "${line}")
    separate_arguments(words UNIX_COMMAND "${line}")
    list(APPEND extra_args ${words})
  endforeach()
  # Every run is seeded (1 unless the script's args name its own seed), so it plays the same each time.
  set(seed --seed 1)
  if("--seed" IN_LIST extra_args)
    set(seed)
  endif()
  execute_process(COMMAND ${launch} --data-dir "${data}" ${seed} --script "${script}"
                          --screenshot-dir "${WORK}/screenshots" ${extra_args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_code} "${code}" PARENT_SCOPE)
  set(${result_output} "${out}${err}" PARENT_SCOPE)
endfunction()

foreach(script IN LISTS before)
  play("${script}" code output)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} (played first) ended with ${code}:\n${output}")
  endif()
endforeach()

play("${SCRIPT}" code output)
message("${output}")
if(NOT code STREQUAL "${expect_code}")
  message(FATAL_ERROR "expected exit code ${expect_code}, got ${code}")
endif()
foreach(text IN LISTS expect_outputs)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks: ${text}")
  endif()
endforeach()
foreach(check IN LISTS png_checks)
  separate_arguments(words UNIX_COMMAND "${check}")
  list(POP_FRONT words name)
  execute_process(COMMAND ${probe} "${WORK}/screenshots/${name}.png" ${words}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "screenshot ${name}: ${out}${err}")
  endif()
endforeach()
while(data_checks)
  list(POP_FRONT data_checks name pattern)
  set(lines)
  if(EXISTS "${data}/${name}")
    file(STRINGS "${data}/${name}" lines REGEX "${pattern}")
  endif()
  if(NOT lines)
    message(FATAL_ERROR "no line of ${name} in the data folder matches: ${pattern}")
  endif()
endwhile()
