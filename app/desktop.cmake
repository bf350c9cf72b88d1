# The desktop game `velquor` (SDL2 + GL ES 3.0), its renderer and backend
# libraries. packaging/ installs the game.
if(NOT VELQUOR_DESKTOP)
  return()
endif()

set(VELQUOR_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "TrueType font the desktop game draws its text with")

add_subdirectory(${CMAKE_SOURCE_DIR}/engine/render ${CMAKE_BINARY_DIR}/engine/render)
add_subdirectory(${CMAKE_SOURCE_DIR}/engine/desktop ${CMAKE_BINARY_DIR}/engine/desktop)
target_compile_definitions(velquor_desktop PUBLIC VELQUOR_FONT_PATH="${VELQUOR_FONT}")

add_executable(velquor ${CMAKE_CURRENT_LIST_DIR}/velquor_main.cpp)
target_link_libraries(velquor PRIVATE velquor_game velquor_desktop velquor_version)
