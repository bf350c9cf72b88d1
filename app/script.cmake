# velquor-script: the headless script runner that scenario tests, bug reports
# and `make play` (until the desktop game exists) drive. Its reader and
# commands are a library of their own, which the script reader's fuzz target
# links too.
if(NOT EMSCRIPTEN)
  find_package(nlohmann_json REQUIRED)
  add_library(velquor_script_runner STATIC
    script/board_state.cpp script/command_table.cpp script/expectation.cpp script/gestures.cpp
    script/json_values.cpp script/menu_state.cpp script/numbers.cpp script/options.cpp script/script.cpp
    script/session.cpp script/state.cpp)
  target_link_libraries(velquor_script_runner PUBLIC velquor_game velquor_engine velquor_store_file
                        nlohmann_json::nlohmann_json)

  add_executable(velquor-script script/main.cpp)
  target_link_libraries(velquor-script PRIVATE velquor_script_runner velquor_version)
  set_target_properties(velquor-script PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()
