# Writes the header of the game's outbound addresses from a publisher's file
# (menu/addresses.conf is the default): one "name = address" a line, each of
# the eleven names once, every address an http(s) address that holds no
# space, quote, backslash or control character. A file that breaks a rule
# stops the build, naming its line.
#
#   velquor_write_addresses(INPUT OUTPUT)   from a CMakeLists.txt, or
#   cmake -DINPUT=FILE -DOUTPUT=HEADER -P menu/addresses.cmake
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST), in script mode too
set(velquor_address_names website rate privacy game1 game2 game3 game4 game5 game6 game7 game8)

function(velquor_write_addresses input output)
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "${input}: no such addresses file")
  endif()
  file(STRINGS "${input}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*([a-z0-9]+)[ \t]*=[ \t]*([^ \t]*)[ \t]*$")
      message(FATAL_ERROR "${input}:${number}: expected \"name = address\", not \"${line}\"")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(address "${CMAKE_MATCH_2}")
    if(NOT name IN_LIST velquor_address_names)
      message(FATAL_ERROR "${input}:${number}: unknown name \"${name}\" (known: ${velquor_address_names})")
    endif()
    if(DEFINED address_${name})
      message(FATAL_ERROR "${input}:${number}: \"${name}\" given twice")
    endif()
    string(FIND "${address}" "\"" quote)
    string(FIND "${address}" "\\" backslash)
    if(NOT address MATCHES "^https?://[!-~]+$" OR quote GREATER -1 OR backslash GREATER -1)
      message(FATAL_ERROR "${input}:${number}: \"${address}\" is no http(s) address of printable characters "
                          "without spaces, quotes or backslashes")
    endif()
    set(address_${name} "${address}")
  endforeach()
  foreach(name IN LISTS velquor_address_names)
    if(NOT DEFINED address_${name})
      message(FATAL_ERROR "${input}: \"${name}\" is missing")
    endif()
  endforeach()
  set(games "")
  foreach(n RANGE 1 8)
    string(APPEND games "    \"${address_game${n}}\",\n")
  endforeach()
  set(text "// Written by menu/addresses.cmake from ${input}.
#pragma once

#include <array>
#include <string_view>

namespace velquor::links {

inline constexpr std::string_view kWebsite = \"${address_website}\";
inline constexpr std::string_view kRateUs = \"${address_rate}\";
inline constexpr std::string_view kPrivacyPolicy = \"${address_privacy}\";
inline constexpr std::array<std::string_view, 8> kOtherGames{
${games}};

}  // namespace velquor::links
")
  # Rewritten only when it changes, so that configuring again rebuilds nothing.
  if(EXISTS "${output}")
    file(READ "${output}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${output}" "${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  velquor_write_addresses("${INPUT}" "${OUTPUT}")
endif()
