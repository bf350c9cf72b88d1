# The desktop game `velquor` (SDL2 + GL ES 3.0), its renderer and backend
# libraries, and the empty-window reference for the figures. packaging/
# installs the game.
if(NOT VELQUOR_DESKTOP)
  return()
endif()

set(VELQUOR_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "TrueType font the desktop game draws its text with")

add_subdirectory(${CMAKE_SOURCE_DIR}/engine/render ${CMAKE_BINARY_DIR}/engine/render)
add_subdirectory(${CMAKE_SOURCE_DIR}/engine/desktop ${CMAKE_BINARY_DIR}/engine/desktop)
target_compile_definitions(velquor_desktop PUBLIC VELQUOR_FONT_PATH="${VELQUOR_FONT}")

if(TARGET velquor_game AND EXISTS ${CMAKE_SOURCE_DIR}/scene/spel1.cpp)
  add_executable(velquor ${CMAKE_CURRENT_LIST_DIR}/velquor_main.cpp)
  target_link_libraries(velquor PRIVATE velquor_game velquor_desktop velquor_version)
endif()

# The empty window the figures script measures the game against.
add_executable(empty_window ${CMAKE_SOURCE_DIR}/bench/empty_window.cpp)
target_link_libraries(empty_window PRIVATE velquor_desktop)
set_target_properties(empty_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
