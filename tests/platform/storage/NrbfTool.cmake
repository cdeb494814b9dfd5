# CTest cases for the vexalo-nrbf tool, run as a maintainer would run it: `dump` prints every good
# fixture as the game reads it and fails on the bad ones; `write` then `dump` gives the same line
# back; `write` produces a fixture's exact bytes.
set(nrbf_fixtures ${PROJECT_SOURCE_DIR}/../shared/fixtures/nrbf)
set(nrbf_check ${CMAKE_CURRENT_LIST_DIR}/NrbfToolCheck.cmake)

set(nrbf_runner)
if(VEXALO_WEB)
  string(REPLACE ";" "|" nrbf_runner "-DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()

function(nrbf_tool_test name)
  add_test(NAME nrbf-tool.${name}
           COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexalo-nrbf> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/nrbf-tool-${name}
                   ${nrbf_runner} ${ARGN} -P ${nrbf_check})
endfunction()

foreach(dump IN ITEMS
    [=[one|{"Id":"forest","Data":[[0,0]]}]=]
    [=[empty|{"Id":"forest","Data":[]}]=]
    [=[three|{"Id":"village_2","Data":[[0,1],[1,2],[2,0]]}]=]
    [=[five|{"Id":"castle","Data":[[0,0],[1,1],[2,0],[3,2],[4,1]]}]=]
    [=[unicode|{"Id":"Ле́с-森-🌲","Data":[[3,1],[0,2]]}]=]
    [=[negative|{"Id":"neg","Data":[[-1,2147483647],[-2147483648,0]]}]=]
    [=[nulldata|{"Id":"nulls","Data":[]}]=]
    [=[nullid|{"Id":null,"Data":[[5,9]]}]=]
    [=[trailing|{"Id":"village_2","Data":[[0,1],[1,2],[2,0]]}]=]
    [=[capacity|{"Id":"cap10","Data":[[9,4],[8,5]]}]=])
  string(FIND "${dump}" "|" bar)
  string(SUBSTRING "${dump}" 0 ${bar} stem)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${dump}" ${bar} -1 line)
  nrbf_tool_test(dump.${stem} -DMODE=dump -DFILE=${nrbf_fixtures}/${stem}.dat "-DEXPECTED=${line}")
endforeach()
string(REPEAT "a" 300 long_id)
nrbf_tool_test(dump.longid -DMODE=dump -DFILE=${nrbf_fixtures}/longid.dat "-DEXPECTED={\"Id\":\"${long_id}\",\"Data\":[[7,42]]}")

foreach(stem IN ITEMS other_type truncated garbage)
  nrbf_tool_test(dump.${stem} -DMODE=fails -DFILE=${nrbf_fixtures}/${stem}.dat)
endforeach()

nrbf_tool_test(write-then-dump -DMODE=roundtrip [=[-DEXPECTED={"Id":"map \"north\" / 2","Data":[[0,3],[1,0],[2,-7],[3,1],[4,1]]}]=])
nrbf_tool_test(write.nullid -DMODE=write -DFILE=${nrbf_fixtures}/nullid.dat
               [=[-DEXPECTED={"Id":null,"Data":[[5,9]]}]=])
nrbf_tool_test(write.five -DMODE=write -DFILE=${nrbf_fixtures}/five.dat
               [=[-DEXPECTED={"Id":"castle","Data":[[0,0],[1,1],[2,0],[3,2],[4,1]]}]=])
