# velquor-script: the headless script runner that scenario tests, bug reports
# and `make play` (until the desktop game exists) drive.
if(NOT EMSCRIPTEN)
  find_package(nlohmann_json REQUIRED)
  file(GLOB script_runner_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/script/*.cpp)
  add_executable(velquor-script ${script_runner_sources})
  target_link_libraries(velquor-script PRIVATE velquor_game velquor_engine velquor_store_file velquor_version
                        nlohmann_json::nlohmann_json)
  set_target_properties(velquor-script PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()
