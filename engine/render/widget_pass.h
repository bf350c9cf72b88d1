// Draws the scene's widgets over the boxes in component order (later on top):
// panels, buttons in their state colour (highlighted under a resting mouse),
// labels, and swatches (panels that show one of the game's tiles), all as one
// batch of triangles. Colours are
// clamped to 0..1 as a GPU would. Text layout is kept per label and redone
// only when its text, rectangle or size changes. The keyboard's marks go with
// them: the cursor's ring around its box's side beneath every widget (a
// screen over the cube hides it), the focus ring around its button over them.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl_api.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/shader_program.h"
#include "engine/render/text_layout.h"
#include "engine/render/tile_texture.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace velquor::render {

class WidgetPass {
 public:
  WidgetPass(const Gl& gl, GlyphAtlas& atlas, TileTexture& tiles) : gl_(gl), atlas_(atlas), tiles_(tiles) {}
  WidgetPass(const WidgetPass&) = delete;
  WidgetPass& operator=(const WidgetPass&) = delete;
  ~WidgetPass();

  // Makes the buffers and the glyph texture, and has the driver start
  // building the programs of plain shapes and of text, which a first frame needs.
  void init(ProgramContext context);
  // Has the driver start building the other programs ahead of need.
  void startPrograms();
  // Lays out and uploads the frame's widgets; ready() then says whether the
  // programs they need are there (failed with the compiler's message), and
  // draw() draws them.
  void prepare(const engine::Engine& engine);
  Readiness ready(std::string& error);
  void draw(platform::Vec2 screen);

 private:
  struct Vertex {
    float x, y;
    // Glyph: bitmap position, 0; plain shape: anywhere, 1; swatch: position
    // within the tile, and the tile.
    float u, v, layer;
    float r, g, b, a;  // colour
  };
  // Consecutive triangles drawn by one program with blending on or off.
  struct Run {
    int kind;
    bool blend;
    std::size_t firstIndex, indices;
  };
  struct Program {
    std::optional<ShaderProgram> shader;
    bool uniformsFound = false;
    GLint screen = -1;
  };
  static constexpr int kKinds = 3;  // plain shapes, glyphs, swatches
  static constexpr int kNoTile = -1;
  struct CachedText {
    std::string text;
    platform::Rect rect;
    float fontSize;
    platform::Label::Align align;
    TextLayout layout;
  };
  void collect(const engine::Engine& engine, const engine::Scene& scene);
  // The two-tone ring, `width` logical pixels each tone, around a convex outline.
  void addRing(const std::vector<glm::vec2>& outline, float width);
  void addCursorRings(const engine::Engine& engine, const engine::Scene& scene);
  // Has the indices from indices_[firstIndex] on drawn by `kind`.
  void addRun(int kind, bool blend, std::size_t firstIndex);
  // A rounded rectangle, or with a `tile` of the set a swatch of that tile.
  void addShape(const platform::Rect& rect, platform::Color colour, float radius, int tile = kNoTile);
  void addLabel(const platform::Label& label);
  const TextLayout& layoutOf(const platform::Label& label);
  void upload();

  const Gl& gl_;
  GlyphAtlas& atlas_;
  TileTexture& tiles_;
  Program programs_[kKinds];
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
  std::vector<Run> runs_;
  std::vector<glm::vec2> points_;
  std::vector<Vertex> uploaded_;
  std::vector<GLuint> uploadedIndices_;
  const engine::Scene* cachedScene_ = nullptr;
  std::map<const platform::Label*, CachedText> texts_;
};

}  // namespace velquor::render
