// Draws every active object with an enabled Renderer as a box of unit size
// in one instanced draw: lit faces, each showing the tile of the game's set
// that the renderer's material names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/shader_program.h"
#include "engine/render/tile_texture.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace velquor::render {

class BoxPass {
 public:
  BoxPass(const Gl& gl, TileTexture& tiles) : gl_(gl), tiles_(tiles) {}
  BoxPass(const BoxPass&) = delete;
  BoxPass& operator=(const BoxPass&) = delete;
  ~BoxPass();

  // Makes the buffers; the shader program is built when first needed.
  void init(ProgramContext context);
  // Has the driver build the program ahead of need.
  void startProgram() { program_->start(); }
  // Gathers the frame's boxes and uploads them; ready() then says whether
  // the program they need is there (failed with the compiler's message),
  // and draw() draws them.
  void prepare(const engine::Scene& scene);
  Readiness ready(std::string& error);
  // The frame has boxes to draw.
  void draw(const engine::Scene& scene, platform::Vec2 screen);

 private:
  struct Instance {
    glm::mat4 world;
    float tile;         // the material's, within the tile set
    float hiddenFaces;  // hiddenFaces() bits
  };
  void collect(const engine::Scene& scene, const platform::Camera& camera);

  const Gl& gl_;
  TileTexture& tiles_;
  std::optional<ShaderProgram> program_;
  bool uniformsFound_ = false;
  GLuint vertexArray_ = 0;
  GLuint meshBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
  GLint viewProjection_ = -1;
  GLint light_ = -1;
  GLint eye_ = -1;
  std::vector<Instance> instances_;
  std::vector<glm::mat4> worlds_;
  std::vector<float> depths_;
};

}  // namespace velquor::render
