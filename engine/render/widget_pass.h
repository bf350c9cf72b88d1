// Draws the scene's widgets over the cubes in component order (later on top):
// panels, buttons in their state colour, labels, and colour swatches, all as
// one batch of quads. Colours are clamped to 0..1 as a GPU would. Text layout
// is kept per label and redone only when its text, rectangle or size changes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/text_layout.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace velquor::render {

class WidgetPass {
 public:
  WidgetPass(const Gl& gl, GlyphAtlas& atlas) : gl_(gl), atlas_(atlas) {}
  WidgetPass(const WidgetPass&) = delete;
  WidgetPass& operator=(const WidgetPass&) = delete;
  ~WidgetPass();

  bool init(bool desktopGl, std::string& error);
  void draw(const platform::Scene& scene, const platform::Button* pressed, platform::Vec2 screen);

 private:
  struct Vertex {
    float x, y;
    float a, b, c, d;  // glyph: bitmap position; shape: offset from the centre, half size
    float radius, look;
    float red, green, blue, alpha;
  };
  // Consecutive quads drawn by one program.
  struct Run {
    int kind;
    std::size_t firstQuad, quads;
  };
  struct Program {
    GLuint id = 0;
    GLint screen = -1;
  };
  static constexpr int kKinds = 4;  // shapes, glyphs, swatches, opaque insides
  struct CachedText {
    std::string text;
    platform::Rect rect;
    float fontSize;
    platform::Label::Align align;
    TextLayout layout;
  };
  void collect(const platform::Scene& scene, const platform::Button* pressed);
  void startQuad(int kind);
  // The part x0..x1, y0..y1 of `shape` as one quad of `kind`.
  void addShapePart(int kind, const platform::Rect& shape, float x0, float y0, float x1, float y1,
                    platform::Color c, float radius, int look);
  // A rounded rectangle, or with `look` 1..4 a swatch of that look.
  void addShape(const platform::Rect& rect, platform::Color colour, float radius, int look);
  void addLabel(const platform::Label& label);
  const TextLayout& layoutOf(const platform::Label& label);
  void upload();

  const Gl& gl_;
  GlyphAtlas& atlas_;
  Program programs_[kKinds];
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint texture_ = 0;
  std::size_t indexCapacity_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<Vertex> uploaded_;
  const platform::Scene* cachedScene_ = nullptr;
  std::map<const platform::Label*, CachedText> texts_;
};

}  // namespace velquor::render
