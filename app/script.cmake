# velquor-script: the headless script runner that scenario tests and bug
# reports drive, and the headless driver its commands call, which the tests, the fuzzers and the benchmarks
# drive the game through too. The runner's reader and commands are a library
# of their own, which the script reader's fuzz target links.
if(NOT EMSCRIPTEN)
  find_package(nlohmann_json REQUIRED)
  # The headless driver: the game on the headless backend, the gestures and
  # the state, for the runner's commands and for the tests.
  add_library(velquor_driver STATIC driver/game_state.cpp driver/headless_game.cpp)
  target_link_libraries(velquor_driver PUBLIC velquor_game velquor_engine velquor_store_file
                        nlohmann_json::nlohmann_json)

  add_library(velquor_script_runner STATIC
    script/command_table.cpp script/expectation.cpp script/numbers.cpp script/options.cpp script/script.cpp)
  target_link_libraries(velquor_script_runner PUBLIC velquor_driver)

  add_executable(velquor-script script/main.cpp)
  target_link_libraries(velquor-script PRIVATE velquor_script_runner velquor_version)
  set_target_properties(velquor-script PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()
