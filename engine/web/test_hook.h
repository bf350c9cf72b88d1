// window.velquorState(): a small read-only view of the running game for the
// browser tests and the figures script. It returns an object:
//   frames      frames run so far
//   drawn       frames the renderer has drawn so far (none while the game is
//               still); fewer than run while the GL context is lost or a
//               frame waits for its shader programs
//   frameAsked  true while the loop waits for an animation frame to run one,
//               or for a frame's drawing
//   size        [width, height] of the canvas's drawing buffer, device pixels
//   pixelRatio  drawing-buffer pixels to a CSS pixel (devicePixelRatio, at most 2)
//   language    the system language the game is told (two letters or "")
//   drawing     false while the GL context is lost, true while the game draws
//   scenes      how many scenes have been built (it grows at every reload)
//   screens     { name: active flag } of the game's screen objects
//   fov         the main camera's vertical field of view, degrees
//   rotation    [x, y, z, w]: world rotation of the object carrying the boxes
//   cubes       one entry per drawn box, in the order they were made:
//               the members the game's tile set describes its tile with
//               (TileSet::describe), or else tile  the tile index
//               shown  true while the box is active
//               x, y   its centre on the page, CSS pixels from the top left
//               front  true when a press at (x, y) lands on this very box
//               at     [x, y, z]: its place in the object that carries it
//   buttons     every button a finger could press now (Engine::reachable):
//               caption, target (its binding), x, y (its centre, CSS pixels)
// The scene is read at the moment of the call; nothing in the game changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/web/loop.h"
#include "engine/web/window.h"
#include "platform/tile_set.h"

namespace velquor::web {

class TestHook {
 public:
  // Installs window.velquorState; lives as long as the page. `tiles`
  // describes each box's tile; `screens` names the screen objects reported;
  // `drawing` tells whether the game draws now.
  TestHook(const engine::Engine& engine, const Window& window, const MainLoop& loop,
           const platform::TileSet& tiles, std::vector<std::string> screens, std::function<bool()> drawing);
  TestHook(const TestHook&) = delete;
  TestHook& operator=(const TestHook&) = delete;

  // The state as JSON, valid until the next call.
  const char* stateJson();

 private:
  const engine::Engine& engine_;
  const Window& window_;
  const MainLoop& loop_;
  const platform::TileSet& tiles_;
  std::vector<std::string> screens_;
  std::function<bool()> drawing_;
  std::string json_;
};

}  // namespace velquor::web
