# The addresses file a publisher fills in: a complete file becomes the header
# with its addresses, and a file that breaks a rule stops the build, naming
# the line and the fault. Run as cmake -DGENERATOR=menu/addresses.cmake
# -DWORK=DIR -P addresses_check.cmake.
set(names website rate privacy game1 game2 game3 game4 game5 game6 game7 game8)
set(complete "# a publisher's file\n")
foreach(name IN LISTS names)
  string(APPEND complete "  ${name} =  https://games.example.org/${name}?from=velquor#top \n")
endforeach()

# NAME: what the file's content is; EXPECTED: a part of the message, or "" for success.
set(failures 0)
function(check name content expected)
  file(WRITE ${WORK}/${name}.conf "${content}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DINPUT=${WORK}/${name}.conf -DOUTPUT=${WORK}/${name}.h -P ${GENERATOR}
                  RESULT_VARIABLE status ERROR_VARIABLE message)
  if(expected STREQUAL "")
    file(READ ${WORK}/${name}.h header)
    string(FIND "${header}" "kPrivacyPolicy = \"https://games.example.org/privacy?from=velquor#top\"" found)
    string(FIND "${header}" "\"https://games.example.org/game8?from=velquor#top\",\n}" last)
    if(NOT status EQUAL 0 OR found EQUAL -1 OR last EQUAL -1)
      message(SEND_ERROR "${name}: status ${status}, ${message}\n${header}")
    endif()
  else()
    # CMake wraps a message's lines.
    string(REGEX REPLACE "[ \t\n]+" " " message "${message}")
    string(FIND "${message}" "${expected}" found)
    if(status EQUAL 0 OR found EQUAL -1)
      message(SEND_ERROR "${name}: expected a stop saying \"${expected}\", got status ${status}: ${message}")
    endif()
  endif()
endfunction()

check(complete "${complete}" "")
string(REPLACE "  game3 =  https://games.example.org/game3?from=velquor#top \n" "" missing "${complete}")
check(missing "${missing}" "\"game3\" is missing")
check(twice "${complete}rate = https://games.example.org/again\n" ":13: \"rate\" given twice")
check(unknown "${complete}store = https://games.example.org/\n" ":13: unknown name \"store\"")
foreach(bad "ftp://games.example.org/" "https://games.example.org/a\"b" "https://games.example.org/a\\\\b"
        "https://" "games.example.org")
  string(REPLACE "https://games.example.org/website?from=velquor#top" "${bad}" broken "${complete}")
  check(bad_address "${broken}" ":2: \"${bad}\" is no http(s) address")
endforeach()
string(REPLACE "rate =  https://games.example.org/rate?from=velquor#top" "rate https://games.example.org/" no_equals
               "${complete}")
check(no_equals "${no_equals}" ":3: expected \"name = address\"")
check(spaced "${complete}privacy = https://games.example.org/a b\n" ":13: expected \"name = address\"")
