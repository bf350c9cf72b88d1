/*
 * Turns a frame's widgets and keyboard marks into coloured, textured triangles and draws them with
 * one of three shader programs. prepare() has collect() refill the shared vertex, index and run
 * lists in paint order, then uploads what changed. ready() looks at the programs those runs use
 * and finds their uniforms, so it must report ready before draw() walks the same runs. init() must
 * come before all of these, and a GL context must be current throughout.
 */
#include "engine/render/widget_pass.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/picking.h"
#include "engine/render/outline_ring.h"
#include "engine/render/rounded_rect.h"
#include "engine/render/shader_program.h"
#include "platform/platform.h"

namespace velquor::render {

namespace {

using platform::Color;
using platform::Rect;

// Used as an index into programs_, the shader bodies in init() and kProgramNames, so all of them
// must keep this order.
enum Kind { kPlain, kGlyphs, kSwatch };

// Maps pixels, with y up, to clip space: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 =
// -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aTexture;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec3 vTexture;
out vec4 vColour;
void main() {
  vTexture = aTexture;
  vColour = aColour;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The #version directive must be the very first text of a GLSL ES 3.00 shader, so no newline may
// come before it; the bodies below are appended to this head.
constexpr const char* kFragmentHead = R"(#version 300 es
precision mediump float;
in vec3 vTexture;
in vec4 vColour;
out vec4 fragColour;
)";

// Shapes are triangles with their own rounded edges, smoothed by
// multisampling. Plain shapes have a program of their own, without the glyph
// bitmap's lookup: they cover far more pixels than text, and a software
// rasteriser pays for the lookup on every one (a branch would cost as much).
constexpr const char* kPlainMain = R"(
void main() { fragColour = vColour; }
)";

// The bitmap's single red channel is the glyph's coverage. It scales alpha alone, so edges fade
// without changing the text's colour.
constexpr const char* kGlyphsMain = R"(
uniform sampler2D uGlyphs;
void main() { fragColour = vec4(vColour.rgb, vColour.a * texture(uGlyphs, vTexture.xy).r); }
)";

// vTexture.z is the tile the swatch shows.
constexpr const char* kSwatchMain = R"(
uniform mediump sampler2DArray uTiles;
void main() { fragColour = vec4(texture(uTiles, vTexture).rgb, vColour.a); }
)";

// For a program that fails to build, by kind.
constexpr const char* kProgramNames[] = {"the shapes'", "the text's", "the swatches'"};

Color clamped(Color c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

// The keyboard's rings: dark next to what they mark, light outside.
constexpr Color kRingInside{0.04f, 0.05f, 0.08f, 1};
constexpr Color kRingOutside{1, 1, 1, 1};
constexpr float kFocusRingWidth = 2.5f;   // logical pixels a tone
constexpr float kCursorRingWidth = 3.0f;  // logical pixels a tone

// Scales alpha too, and the result may exceed 1; collect() clamps it.
Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

// Exact comparison is enough here: a tiny difference merely costs one more layout.
bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Buttons are rounded; a panel is a plain backdrop unless it is a swatch.
float cornerRadius(const Rect& rect, float share) { return std::min(rect.width, rect.height) * share; }

// Most frames show the same widgets as the last one: skip the copy then.
template <typename T>
void uploadIfChanged(const Gl& gl, GLenum target, const std::vector<T>& data, std::vector<T>& uploaded) {
  // Sizes are compared first so that memcmp stays inside both arrays. Comparing bytes works
  // because the element types are plain floats or integers without padding.
  if (data.size() == uploaded.size() &&
      std::memcmp(data.data(), uploaded.data(), data.size() * sizeof(T)) == 0)
    return;
  // Replaces the buffer's whole storage, so the data may grow or shrink from frame to frame. The
  // buffer must already be bound to the target.
  gl.BufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_DYNAMIC_DRAW);
  uploaded = data;
}

}  // namespace

// GL ignores the name 0 when deleting, so a pass whose init() was not called deletes nothing here.
WidgetPass::~WidgetPass() {
  const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
  gl_.DeleteBuffers(2, buffers);
  gl_.DeleteVertexArrays(1, &vertexArray_);
  gl_.DeleteTextures(1, &texture_);
}

void WidgetPass::init(ProgramContext context) {
  const char* const mains[kKinds] = {kPlainMain, kGlyphsMain, kSwatchMain};
  for (int kind = 0; kind < kKinds; ++kind)
    programs_[kind].shader.emplace(gl_, context, kVertexShader, kFragmentHead + std::string(mains[kind]));
  // What a first frame shows: buttons and their captions.
  programs_[kPlain].shader->start();
  // The swatch program is left unstarted until startPrograms().
  programs_[kGlyphs].shader->start();

  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.BindVertexArray(vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A vertex is nine floats, 36 bytes: position at byte 0, texture place at 8, colour at 20.
  floatAttribute(gl_, 0, 2, sizeof(Vertex), offsetof(Vertex, x));
  floatAttribute(gl_, 1, 3, sizeof(Vertex), offsetof(Vertex, u));
  floatAttribute(gl_, 2, 4, sizeof(Vertex), offsetof(Vertex, r));
  gl_.GenBuffers(1, &indexBuffer_);
  // The vertex array records this index buffer binding, so it must be made while the array is
  // bound; draw() then needs to bind the array alone.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl_.BindVertexArray(0);

  gl_.GenTextures(1, &texture_);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  // Without this the default filter expects mipmaps, and the texture, which has none, would count
  // as incomplete. Glyphs sit on whole pixels, so nearest sampling keeps them sharp.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Needs init() first, which fills the optional shaders. It also calls start() again on the two
// programs begun there.
void WidgetPass::startPrograms() {
  for (Program& program : programs_) program.shader->start();
}

// Goes by the runs of the current frame, so a program that no widget needs yet cannot hold the
// frame up. The first program that is not ready decides the answer.
Readiness WidgetPass::ready(std::string& error) {
  for (const Run& run : runs_) {
    Program& program = programs_[run.kind];
    if (program.uniformsFound) continue;
    if (const Readiness built = program.shader->ready(error); built != Readiness::ready) {
      if (built == Readiness::failed) error = std::string(kProgramNames[run.kind]) + " program, " + error;
      return built;
    }
    const GLuint id = program.shader->id();
    program.screen = gl_.GetUniformLocation(id, "uScreen");
    // Uniform1i sets the program in use, hence this call first. A program keeps its sampler units,
    // so setting them once is enough.
    gl_.UseProgram(id);
    if (run.kind == kGlyphs) gl_.Uniform1i(gl_.GetUniformLocation(id, "uGlyphs"), 0);
    if (run.kind == kSwatch) gl_.Uniform1i(gl_.GetUniformLocation(id, "uTiles"), kTilesUnit);
    program.uniformsFound = true;
  }
  return Readiness::ready;
}

// Must be called right after the indices are appended, as it takes everything from firstIndex to
// the end. It extends just the last run, which keeps paint order: two opaque shapes of 30 and 60
// indices become one run of 90, but a label between them makes three runs.
void WidgetPass::addRun(int kind, bool blend, std::size_t firstIndex) {
  const std::size_t count = indices_.size() - firstIndex;
  if (runs_.empty() || runs_.back().kind != kind || runs_.back().blend != blend)
    runs_.push_back({kind, blend, firstIndex, 0});
  runs_.back().indices += count;
}

void WidgetPass::addShape(const Rect& rect, Color colour, float radius, int tile) {
  const Color c = clamped(colour);
  // Besides skipping what cannot be seen, this keeps the divisions by width and height below from
  // dividing by zero.
  if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  points_.clear();
  const std::size_t firstIndex = indices_.size();
  const auto base = static_cast<GLuint>(vertices_.size());
  roundedRect(rect, radius, points_, indices_);
  // The shape's indices count from its own first point; with 40 vertices already in the batch,
  // index 3 becomes 43.
  for (std::size_t i = firstIndex; i < indices_.size(); ++i) indices_[i] += base;
  // The texture place runs from 0 at the left and bottom to 1 at the right and top: in a rectangle
  // at x = 100 and 50 wide, a point at 125 gets 0.5.
  for (const glm::vec2& p : points_)
    vertices_.push_back({p.x, p.y, (p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height,
                         tile != kNoTile ? static_cast<float>(tile) : 0.0f, c.r, c.g, c.b, c.a});
  // Opaque shapes go without blending, which costs less and gives the same picture.
  addRun(tile != kNoTile ? kSwatch : kPlain, c.a < 1, firstIndex);
}

const TextLayout& WidgetPass::layoutOf(const platform::Label& label) {
  CachedText& cached = texts_[&label];
  // A freshly created entry has pixel size 0, which forces its first layout.
  if (cached.layout.pixelSize == 0 || cached.text != label.text || !sameRect(cached.rect, label.rect) ||
      cached.fontSize != label.fontSize || cached.align != label.align) {
    cached = {label.text, label.rect, label.fontSize, label.align,
              layoutText(atlas_, label.text, label.rect, label.fontSize, label.align, label.inkInside)};
  }
  // The reference points into the map, so it holds until texts_ is cleared or this label is laid
  // out anew.
  return cached.layout;
}

void WidgetPass::addLabel(const platform::Label& label) {
  const Color c = clamped(label.color);
  if (c.a <= 0 || label.text.empty()) return;
  const std::size_t firstIndex = indices_.size();
  for (const GlyphQuad& q : layoutOf(label).quads) {
    const auto b = static_cast<GLuint>(vertices_.size());
    // Bottom corners take v1 and top corners v0, matching how GlyphQuad pairs its corners.
    vertices_.push_back({q.left, q.bottom, q.u0, q.v1, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.right, q.bottom, q.u1, q.v1, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.right, q.top, q.u1, q.v0, 0, c.r, c.g, c.b, c.a});
    vertices_.push_back({q.left, q.top, q.u0, q.v0, 0, c.r, c.g, c.b, c.a});
    // Two triangles share the diagonal: for b = 8 the indices are 8, 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  // Text blends even in an opaque colour, because glyph coverage makes its edges partly
  // transparent.
  addRun(kGlyphs, true, firstIndex);
}

void WidgetPass::upload() {
  // The array buffer binding is not part of the vertex array and must be set here; the index
  // buffer comes with the vertex array that prepare() has bound.
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  uploadIfChanged(gl_, GL_ARRAY_BUFFER, vertices_, uploaded_);
  uploadIfChanged(gl_, GL_ELEMENT_ARRAY_BUFFER, indices_, uploadedIndices_);
}

void WidgetPass::addRing(const std::vector<glm::vec2>& outline, float width) {
  for (int tone = 0; tone < 2; ++tone) {
    const Color c = tone == 0 ? kRingInside : kRingOutside;
    points_.clear();
    const std::size_t firstIndex = indices_.size();
    const auto base = static_cast<GLuint>(vertices_.size());
    // Callers have already applied the pixel ratio. At a ratio of 2 the cursor's width is 6, so
    // the dark band covers 0 to 6 pixels from the outline and the light one 6 to 12.
    band(outline, width * static_cast<float>(tone), width * static_cast<float>(tone + 1), points_, indices_);
    for (std::size_t i = firstIndex; i < indices_.size(); ++i) indices_[i] += base;
    for (const glm::vec2& p : points_) vertices_.push_back({p.x, p.y, 0, 0, 0, c.r, c.g, c.b, c.a});
    addRun(kPlain, false, firstIndex);
  }
}

void WidgetPass::addCursorRings(const engine::Engine& engine, const engine::Scene& scene) {
  const platform::Camera* camera = scene.mainCamera();
  if (!camera) return;
  for (const platform::Renderer* renderer : scene.renderers()) {
    const engine::Object& object = engine::objectOf(*renderer);
    const platform::Vec3 side = renderer->outlinedSide;
    // A zero vector means that no side is outlined.
    if (side == platform::Vec3(0) || !renderer->enabled() || !object.activeInHierarchy()) continue;
    std::vector<glm::vec2> corners;
    const glm::mat4 world = object.worldMatrix();
    for (const glm::vec3 local : sideSquare(side))
      corners.push_back(
          engine::projectToPixel(*camera, glm::vec3(world * glm::vec4(local, 1)), engine.screenSize()));
    // The hull gives addRing() a convex outline whatever order the projected corners come in.
    addRing(convexHull(std::move(corners)), kCursorRingWidth * engine.pixelRatio());
  }
}

// Clears the lists first because prepare() may run it twice in one frame. The order of the calls
// is the paint order, as nothing here sorts by depth.
void WidgetPass::collect(const engine::Engine& engine, const engine::Scene& scene) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  const platform::Button* pressed = engine.pressedButton();
  const platform::Button* hovered = engine.hoveredButton();
  addCursorRings(engine, scene);
  for (const platform::Widget* widget : scene.widgets()) {
    if (!widget->object().activeInHierarchy()) continue;
    if (const auto* label = dynamic_cast<const platform::Label*>(widget)) {
      addLabel(*label);
    } else if (const auto* button = dynamic_cast<const platform::Button*>(widget)) {
      const platform::ColorSet& set = button->colors;
      // The order of the tests is the priority: a disabled button keeps its disabled colour even
      // while pressed or hovered.
      const Color state = !button->interactable ? set.disabled
                          : button == pressed   ? set.pressed
                          : button == hovered   ? set.highlighted
                                                : set.normal;
      // Clamping comes before the tint: 0.8 times a multiplier of 1.5 is cut to 1, and a tint of
      // 0.5 then gives 0.5, not 0.6.
      const Color face = clamped(times(state, set.multiplier));
      const Color tint = button->tint;
      addShape(button->rect, {face.r * tint.r, face.g * tint.g, face.b * tint.b, face.a * tint.a},
               cornerRadius(button->rect, 0.2f));
    } else if (const auto* panel = dynamic_cast<const platform::Panel*>(widget)) {
      // An index outside the tile set falls back to a plain panel. A swatch takes just its alpha
      // from the panel's colour.
      if (panel->swatch >= 0 && panel->swatch < tiles_.count())
        addShape(panel->rect, {1, 1, 1, clamped(panel->color).a}, cornerRadius(panel->rect, 0.16f),
                 panel->swatch);
      else
        addShape(panel->rect, panel->color, 0);
    }
  }
  // Comes last to lie over the widgets, with the same corner share as the button's face so that
  // the ring follows its edge.
  if (const platform::Button* focused = engine.focusedButton())
    addRing(roundedOutline(focused->rect, cornerRadius(focused->rect, 0.2f)),
            kFocusRingWidth * engine.pixelRatio());
}

void WidgetPass::prepare(const engine::Engine& engine) {
  const engine::Scene& scene = *engine.scene();
  if (cachedScene_ != &scene) {
    texts_.clear();  // labels of an unloaded scene may share addresses with new ones
    cachedScene_ = &scene;
  }
  // A new text size may grow the glyph bitmap and move every glyph: then the
  // frame's text is laid out again.
  const unsigned generation = atlas_.generation();
  collect(engine, scene);
  if (atlas_.generation() != generation) {
    // Cached quads hold places in the old bitmap, so they must go before the second pass.
    texts_.clear();
    collect(engine, scene);
  }
  // Returns before takeChanged(), so a changed bitmap still waits for the next frame that has
  // something to draw.
  if (vertices_.empty()) return;

  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  if (atlas_.takeChanged()) {
    // Rows are tightly packed single bytes. With GL's default alignment of 4, a width of 510 would
    // be read as 512 bytes a row and skew the glyphs.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), atlas_.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   atlas_.pixels());
  }
  // Must be bound before upload(), or the indices would not go to this pass's index buffer.
  gl_.BindVertexArray(vertexArray_);
  upload();
  gl_.BindVertexArray(0);
  for (const Run& run : runs_)
    if (run.kind == kSwatch) tiles_.make();
}

// Needs a prepare() and a ready() that returned ready for the same frame. It expects blending to
// be enabled on entry.
void WidgetPass::draw(platform::Vec2 screen) {
  if (vertices_.empty()) return;
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  gl_.BindVertexArray(vertexArray_);
  bool blending = true;
  for (const Run& run : runs_) {
    if (blending != run.blend) {
      blending = run.blend;
      if (blending)
        gl_.Enable(GL_BLEND);
      else
        gl_.Disable(GL_BLEND);
    }
    const Program& program = programs_[run.kind];
    gl_.UseProgram(program.shader->id());
    gl_.Uniform2f(program.screen, screen.x, screen.y);
    // With an index buffer bound, the pointer argument is a byte offset: a run starting at index
    // 90 begins at byte 360.
    gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indices), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.firstIndex * sizeof(GLuint)));
  }
  // Leaves blending enabled, as the next draw() assumes.
  if (!blending) gl_.Enable(GL_BLEND);
  gl_.BindVertexArray(0);
}

}  // namespace velquor::render
