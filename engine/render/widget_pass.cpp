#include "engine/render/widget_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/look_tiles_texture.h"
#include "engine/render/shader_program.h"
#include "platform/object.h"

namespace velquor::render {

namespace {

using platform::Color;
using platform::Rect;

enum Kind { kShape, kGlyph, kSwatch, kFlat };

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aShape;
layout(location = 2) in vec2 aStyle;
layout(location = 3) in vec4 aColour;
uniform vec2 uScreen;
out vec4 vShape;
out vec2 vStyle;
out vec4 vColour;
void main() {
  vShape = aShape;
  vStyle = aStyle;
  vColour = aColour;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentHead = R"(#version 300 es
precision mediump float;
in vec4 vShape;
in vec2 vStyle;
in vec4 vColour;
out vec4 fragColour;
// Coverage of a rectangle with rounded corners: vShape.xy is the offset from
// its centre, vShape.zw its half size, vStyle.x the corner radius (pixels).
float cover() {
  vec2 q = abs(vShape.xy) - vShape.zw + vStyle.x;
  return clamp(0.5 - (length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vStyle.x), 0.0, 1.0);
}
)";

// One program per kind of quad keeps each fragment shader short and free of
// branches, which a software rasteriser pays for on every pixel.
constexpr const char* kShapeMain = R"(
void main() { fragColour = vec4(vColour.rgb, vColour.a * cover()); }
)";

constexpr const char* kGlyphMain = R"(
uniform sampler2D uGlyphs;
void main() { fragColour = vec4(vColour.rgb, vColour.a * texture(uGlyphs, vShape.xy).r); }
)";

// The inside of an opaque shape, where cover() is 1: no blending, no maths.
constexpr const char* kFlatMain = R"(
void main() { fragColour = vColour; }
)";

// vStyle.y is the look (1..4) whose tile the swatch shows.
constexpr const char* kSwatchMain = R"(
uniform mediump sampler2DArray uTiles;
void main() {
  vec3 colour = texture(uTiles, vec3(vShape.xy / vShape.zw * 0.5 + 0.5, vStyle.y)).rgb;
  fragColour = vec4(colour, vColour.a * cover());
}
)";

Color clamped(Color c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Buttons are rounded; a panel is a plain backdrop unless it is a swatch.
float cornerRadius(const Rect& rect, float share) { return std::min(rect.width, rect.height) * share; }

}  // namespace

WidgetPass::~WidgetPass() {
  for (const Program& program : programs_) gl_.DeleteProgram(program.id);
  const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
  gl_.DeleteBuffers(2, buffers);
  gl_.DeleteVertexArrays(1, &vertexArray_);
  gl_.DeleteTextures(1, &texture_);
}

bool WidgetPass::init(bool desktopGl, std::string& error) {
  const char* const mains[kKinds] = {kShapeMain, kGlyphMain, kSwatchMain, kFlatMain};
  for (int kind = 0; kind < kKinds; ++kind) {
    Program& program = programs_[kind];
    program.id = buildProgram(gl_, desktopGl, kVertexShader, kFragmentHead + std::string(mains[kind]), error);
    if (!program.id) return false;
    program.screen = gl_.GetUniformLocation(program.id, "uScreen");
  }
  gl_.UseProgram(programs_[kGlyph].id);
  gl_.Uniform1i(gl_.GetUniformLocation(programs_[kGlyph].id, "uGlyphs"), 0);
  gl_.UseProgram(programs_[kSwatch].id);
  gl_.Uniform1i(gl_.GetUniformLocation(programs_[kSwatch].id, "uTiles"), kLookTilesUnit);

  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.BindVertexArray(vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
    gl_.EnableVertexAttribArray(location);
    gl_.VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 4, offsetof(Vertex, a));
  attribute(2, 2, offsetof(Vertex, radius));
  attribute(3, 4, offsetof(Vertex, red));
  gl_.GenBuffers(1, &indexBuffer_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl_.BindVertexArray(0);

  gl_.GenTextures(1, &texture_);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void WidgetPass::startQuad(int kind) {
  if (runs_.empty() || runs_.back().kind != kind) runs_.push_back({kind, vertices_.size() / 4, 0});
  ++runs_.back().quads;
}

void WidgetPass::addShapePart(int kind, const Rect& shape, float x0, float y0, float x1, float y1, Color c,
                              float radius, int look) {
  if (x1 <= x0 || y1 <= y0) return;
  startQuad(kind);
  const float hx = shape.width / 2, hy = shape.height / 2;
  const float cx = shape.x + hx, cy = shape.y + hy;
  const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (const auto& [x, y] : corners)
    vertices_.push_back({x, y, x - cx, y - cy, hx, hy, radius, static_cast<float>(look), c.r, c.g, c.b, c.a});
}

void WidgetPass::addShape(const Rect& rect, Color colour, float radius, int look) {
  const Color c = clamped(colour);
  if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  // Blending and the rounded-corner coverage cost a software rasteriser on
  // every pixel (and every sample); an opaque shape needs them only on its
  // rim. The rim is a pixel wider than the corners, so wherever a pixel of the
  // plain inside is shaded, cover() would have been 1 there too.
  const float m = std::max(radius, 1.0f);
  if (look > 0 || c.a < 1 || rect.width <= 2 * m || rect.height <= 2 * m) {
    addShapePart(look > 0 ? kSwatch : kShape, rect, x0, y0, x1, y1, c, radius, look);
    return;
  }
  addShapePart(kFlat, rect, x0 + m, y0 + 1, x1 - m, y1 - 1, c, radius, 0);
  addShapePart(kFlat, rect, x0 + 1, y0 + m, x0 + m, y1 - m, c, radius, 0);
  addShapePart(kFlat, rect, x1 - m, y0 + m, x1 - 1, y1 - m, c, radius, 0);
  addShapePart(kShape, rect, x0, y0, x0 + m, y0 + m, c, radius, 0);
  addShapePart(kShape, rect, x1 - m, y0, x1, y0 + m, c, radius, 0);
  addShapePart(kShape, rect, x0, y1 - m, x0 + m, y1, c, radius, 0);
  addShapePart(kShape, rect, x1 - m, y1 - m, x1, y1, c, radius, 0);
  addShapePart(kShape, rect, x0 + m, y0, x1 - m, y0 + 1, c, radius, 0);
  addShapePart(kShape, rect, x0 + m, y1 - 1, x1 - m, y1, c, radius, 0);
  addShapePart(kShape, rect, x0, y0 + m, x0 + 1, y1 - m, c, radius, 0);
  addShapePart(kShape, rect, x1 - 1, y0 + m, x1, y1 - m, c, radius, 0);
}

const TextLayout& WidgetPass::layoutOf(const platform::Label& label) {
  CachedText& cached = texts_[&label];
  if (cached.layout.pixelSize == 0 || cached.text != label.text || !sameRect(cached.rect, label.rect) ||
      cached.fontSize != label.fontSize || cached.align != label.align) {
    cached = {label.text, label.rect, label.fontSize, label.align,
              layoutText(atlas_, label.text, label.rect, label.fontSize, label.align)};
  }
  return cached.layout;
}

void WidgetPass::addLabel(const platform::Label& label) {
  const Color c = clamped(label.color);
  if (c.a <= 0 || label.text.empty()) return;
  for (const GlyphQuad& q : layoutOf(label).quads) {
    startQuad(kGlyph);
    vertices_.push_back({q.left, q.bottom, q.u0, q.v1, 0, 0, 0, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.right, q.bottom, q.u1, q.v1, 0, 0, 0, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.right, q.top, q.u1, q.v0, 0, 0, 0, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.left, q.top, q.u0, q.v0, 0, 0, 0, 0, c.r, c.g, c.b, c.a});
  }
}

void WidgetPass::upload() {
  const std::size_t quads = vertices_.size() / 4;
  if (quads * 6 > indexCapacity_) {
    indexCapacity_ = std::max<std::size_t>(quads * 6 * 2, 6 * 1024);
    std::vector<GLuint> indices(indexCapacity_);
    for (std::size_t q = 0; q < indexCapacity_ / 6; ++q) {
      const auto b = static_cast<GLuint>(q * 4);
      const GLuint quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
      std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                   indices.data(), GL_STATIC_DRAW);
  }
  // Most frames show the same widgets as the last one: skip the copy then.
  if (vertices_.size() == uploaded_.size() &&
      std::memcmp(vertices_.data(), uploaded_.data(), vertices_.size() * sizeof(Vertex)) == 0)
    return;
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_DYNAMIC_DRAW);
  uploaded_ = vertices_;
}

void WidgetPass::collect(const platform::Scene& scene, const platform::Button* pressed) {
  vertices_.clear();
  runs_.clear();
  for (const platform::Component* component : scene.components()) {
    const auto* widget = dynamic_cast<const platform::Widget*>(component);
    if (!widget || !widget->object().activeInHierarchy()) continue;
    if (const auto* label = dynamic_cast<const platform::Label*>(widget)) {
      addLabel(*label);
    } else if (const auto* button = dynamic_cast<const platform::Button*>(widget)) {
      const platform::ColorSet& set = button->colors;
      const Color state = !button->interactable ? set.disabled : button == pressed ? set.pressed : set.normal;
      addShape(button->rect, times(state, set.multiplier), cornerRadius(button->rect, 0.2f), 0);
    } else if (const auto* panel = dynamic_cast<const platform::Panel*>(widget)) {
      if (panel->swatch >= 1 && panel->swatch <= 4)
        addShape(panel->rect, {1, 1, 1, clamped(panel->color).a}, cornerRadius(panel->rect, 0.16f),
                 panel->swatch);
      else
        addShape(panel->rect, panel->color, 0, 0);
    }
  }
}

void WidgetPass::draw(const platform::Scene& scene, const platform::Button* pressed, platform::Vec2 screen) {
  if (cachedScene_ != &scene) {
    texts_.clear();  // labels of an unloaded scene may share addresses with new ones
    cachedScene_ = &scene;
  }
  // A new text size may grow the glyph bitmap and move every glyph: then the
  // frame's text is laid out again.
  const unsigned generation = atlas_.generation();
  collect(scene, pressed);
  if (atlas_.generation() != generation) {
    texts_.clear();
    collect(scene, pressed);
  }
  if (vertices_.empty()) return;

  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  if (atlas_.takeChanged()) {
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), atlas_.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   atlas_.pixels());
  }
  gl_.BindVertexArray(vertexArray_);
  upload();
  bool blending = true;
  for (const Run& run : runs_) {
    if (blending != (run.kind != kFlat)) {
      blending = run.kind != kFlat;
      if (blending)
        gl_.Enable(GL_BLEND);
      else
        gl_.Disable(GL_BLEND);
    }
    const Program& program = programs_[run.kind];
    gl_.UseProgram(program.id);
    gl_.Uniform2f(program.screen, screen.x, screen.y);
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(GLuint)));
  }
  if (!blending) gl_.Enable(GL_BLEND);
  gl_.BindVertexArray(0);
}

}  // namespace velquor::render
