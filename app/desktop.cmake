# The desktop game `velquor` (SDL2 + GL ES 3.0) on engine/desktop's backend.
# packaging/ installs the game.
if(NOT VELQUOR_DESKTOP)
  return()
endif()

add_executable(velquor ${CMAKE_CURRENT_LIST_DIR}/velquor_main.cpp)
target_link_libraries(velquor PRIVATE velquor_game velquor_desktop velquor_version)
