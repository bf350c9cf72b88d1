/*
 * Draws the scene's boxes as instances of one cube mesh. init() comes first and makes the mesh,
 * the vertex layout and the program. In each frame prepare() gathers and uploads the boxes,
 * ready() must then report success, since it also finds the uniform locations, and draw() issues
 * the single draw call. The instance list ties these steps together: when it is empty, ready()
 * asks nothing of the program and draw() returns at once.
 */
#include "engine/render/box_pass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/picking.h"
#include "engine/render/hidden_faces.h"
#include "engine/render/shader_program.h"
#include "engine/render/tile_texture.h"
#include "platform/platform.h"

namespace velquor::render {

namespace {

using platform::Vec3;

// A cube corner belongs to three faces with different normals, so it is stored once per face: 24
// vertices rather than 8.
struct MeshVertex {
  float position[3];
  float normal[3];
  float face[3];  // -1..1 across the face, y towards the face's top; the face's index
};

// Four corners per face, listed counter-clockwise as seen from outside.
std::array<MeshVertex, 24> cubeMesh() {
  struct FaceFrame {
    Vec3 across, up;
  };
  // Entry f must belong to normal f in kCubeFaceNormals, because f picks both here and also
  // becomes the face index that the shader looks up in the hidden-face bits.
  const FaceFrame faces[6] = {
      {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
      {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, -1}},
  };
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::array<MeshVertex, 24> mesh{};
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 4; ++c) {
      const FaceFrame& frame = faces[f];
      const Vec3 normal(kCubeFaceNormals[f][0], kCubeFaceNormals[f][1], kCubeFaceNormals[f][2]);
      // Half the sum of the normal and two signed edge directions puts each coordinate at -0.5 or
      // 0.5: a cube of side 1 centred on its object.
      const Vec3 p = 0.5f * (normal + corners[c][0] * frame.across + corners[c][1] * frame.up);
      mesh[f * 4 + c] = {{p.x, p.y, p.z},
                         {normal.x, normal.y, normal.z},
                         {corners[c][0], corners[c][1], static_cast<float>(f)}};
    }
  return mesh;
}

std::array<GLushort, 36> cubeIndices() {
  std::array<GLushort, 36> indices{};
  for (int f = 0; f < 6; ++f) {
    const GLushort b = static_cast<GLushort>(f * 4);
    // Two triangles share the diagonal from corner 0 to corner 2 and keep the corners' winding;
    // face 2 starts at vertex 8 and gives 8, 9, 10 and 8, 10, 11.
    const GLushort quad[6] = {b, static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 2),
                              b, static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 3)};
    std::copy(quad, quad + 6, indices.begin() + f * 6);
  }
  return indices;
}

// The hidden-face bits arrive as a float, so bit n is read by dividing by 2^n and testing whether
// the whole part is odd. With bits 5, face 2 gives 1.25, then 1, and is dropped; face 1 gives 2.5,
// then 2, and stays. All four corners of a dropped face go to the same clipped point. Locations 3
// to 7 must match the instance attributes set up in init().
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aFace;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec2 aTile;  // tile, hidden faces' bits
uniform mat4 uViewProjection;
uniform vec3 uLight;
uniform vec3 uEye;
// Each face is flat and small: light it per corner, not per pixel.
out vec2 vLight;  // diffuse factor, highlight
out vec2 vFace;  // the tile's coordinates
flat out float vTile;
void main() {
  // A face that looks straight at another box goes behind the near plane,
  // so the rasteriser drops it before touching a pixel.
  if (mod(floor(aTile.y / exp2(aFace.z)), 2.0) > 0.5) {
    gl_Position = vec4(0.0, 0.0, -2.0, 1.0);
    return;
  }
  mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
  vec4 p = world * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(world) * aNormal);
  float diffuse = max(dot(n, uLight), 0.0);
  float shine = pow(max(dot(n, normalize(uLight + normalize(uEye - p.xyz))), 0.0), 32.0);
  vLight = vec2(0.42 + 0.62 * diffuse, 0.16 * shine);
  vFace = aFace.xy * 0.5 + 0.5;
  vTile = aTile.x;
  gl_Position = uViewProjection * p;
}
)";

// The tile number selects the array layer. The highlight is added after the tile is multiplied by
// the diffuse light, so it shows on dark tiles too.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vLight;
in vec2 vFace;
flat in float vTile;
uniform mediump sampler2DArray uTiles;
out vec4 fragColour;
void main() {
  vec3 tile = texture(uTiles, vec3(vFace, vTile)).rgb;
  fragColour = vec4(tile * vLight.x + vLight.y, 1.0);
}
)";

}  // namespace

BoxPass::~BoxPass() {
  const GLuint buffers[3] = {meshBuffer_, indexBuffer_, instanceBuffer_};
  // GL ignores the name 0, so buffers that init() never made need no check.
  gl_.DeleteBuffers(3, buffers);
  gl_.DeleteVertexArrays(1, &vertexArray_);
}

void BoxPass::init(ProgramContext context) {
  program_.emplace(gl_, context, kVertexShader, kFragmentShader);
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.BindVertexArray(vertexArray_);
  const auto mesh = cubeMesh();
  gl_.GenBuffers(1, &meshBuffer_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
  gl_.BufferData(GL_ARRAY_BUFFER, sizeof mesh, mesh.data(), GL_STATIC_DRAW);
  floatAttribute(gl_, 0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  floatAttribute(gl_, 1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  floatAttribute(gl_, 2, 3, sizeof(MeshVertex), offsetof(MeshVertex, face));

  gl_.GenBuffers(1, &instanceBuffer_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Four matrix columns of 16 bytes fill locations 3 to 6; the fifth step, at byte 64, feeds tile
  // and hiddenFaces together to location 7. This relies on the field order of Instance.
  for (GLuint column = 0; column < 5; ++column) {
    floatAttribute(gl_, 3 + column, column < 4 ? 4 : 2, sizeof(Instance), column * sizeof(glm::vec4));
    // Divisor 1 advances the attribute once per box instead of once per vertex.
    gl_.VertexAttribDivisor(3 + column, 1);
  }

  const auto indices = cubeIndices();
  gl_.GenBuffers(1, &indexBuffer_);
  // The vertex array records the index buffer binding, so this must happen while the array is
  // bound; draw() then needs to bind only the array.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices.data(), GL_STATIC_DRAW);
  gl_.BindVertexArray(0);
}

Readiness BoxPass::ready(std::string& error) {
  if (instances_.empty() || uniformsFound_) return Readiness::ready;
  if (const Readiness built = program_->ready(error); built != Readiness::ready) {
    if (built == Readiness::failed) error = "the cubes' program, " + error;
    return built;
  }
  const GLuint program = program_->id();
  gl_.UseProgram(program);
  // Uniform1i writes to the program in use, hence UseProgram first. The value stays with the
  // program, so setting it once is enough.
  gl_.Uniform1i(gl_.GetUniformLocation(program, "uTiles"), kTilesUnit);
  viewProjection_ = gl_.GetUniformLocation(program, "uViewProjection");
  light_ = gl_.GetUniformLocation(program, "uLight");
  eye_ = gl_.GetUniformLocation(program, "uEye");
  uniformsFound_ = true;
  return Readiness::ready;
}

void BoxPass::collect(const engine::Scene& scene, const platform::Camera& camera) {
  instances_.clear();
  depths_.clear();
  worlds_.clear();
  const platform::Object& eye = camera.object();
  for (const platform::Renderer* renderer : scene.renderers()) {
    const engine::Object& object = engine::objectOf(*renderer);
    if (!renderer->enabled() || !object.activeInHierarchy()) continue;
    const platform::Material* material = renderer->material();
    // With 6 tiles, -1 becomes 0 and 9 becomes 5; a renderer without material takes tile 0. The
    // tile count must be at least 1 for the bounds to be valid.
    const int tile = material ? std::clamp(material->tile, 0, tiles_.count() - 1) : 0;
    worlds_.push_back(object.worldMatrix());
    // The hidden faces depend on the other boxes, so they stay 0 until the whole list is known.
    instances_.push_back({worlds_.back(), static_cast<float>(tile), 0});
    // Distance of the centre along the view direction, not straight-line distance from the eye.
    depths_.push_back(glm::dot(object.position() - eye.position(), eye.forward()));
  }
  // Done before sorting, while instances_ and worlds_ still share the same indices.
  const std::vector<std::uint8_t> hidden = hiddenFaces(worlds_);
  for (std::size_t i = 0; i < instances_.size(); ++i) instances_[i].hiddenFaces = hidden[i];
  // Nearest first, so covered pixels fail the depth test before shading.
  std::vector<std::size_t> order(instances_.size());
  // Indices are sorted rather than instances because the depths sit in a separate list: depths 5,
  // 2, 9 give the order 1, 0, 2.
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return depths_[a] < depths_[b]; });
  std::vector<Instance> sorted;
  sorted.reserve(order.size());
  for (std::size_t i : order) sorted.push_back(instances_[i]);
  instances_.swap(sorted);
}

void BoxPass::prepare(const engine::Scene& scene) {
  instances_.clear();
  const platform::Camera* camera = scene.mainCamera();
  if (!camera) return;
  collect(scene, *camera);
  if (instances_.empty()) return;
  tiles_.make();
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replacing the whole store each frame lets the driver hand out fresh memory instead of waiting
  // for a draw that still reads the old one.
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
  gl_.BindVertexArray(0);
}

void BoxPass::draw(const engine::Scene& scene, platform::Vec2 screen) {
  const platform::Camera* camera = scene.mainCamera();
  if (!camera || instances_.empty()) return;
  const platform::Object& eye = camera->object();
  // Light from above left, in front of the boxes, wherever the camera stands.
  const Vec3 light = glm::normalize(eye.up() * 0.75f - eye.right() * 0.45f - eye.forward() * 0.9f);
  const Vec3 eyePosition = eye.position();
  const glm::mat4 viewProjection = engine::viewProjection(*camera, screen);

  gl_.UseProgram(program_->id());
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  gl_.Uniform3fv(light_, 1, glm::value_ptr(light));
  gl_.Uniform3fv(eye_, 1, glm::value_ptr(eyePosition));
  gl_.BindVertexArray(vertexArray_);
  // With an index buffer bound, the null pointer means byte offset 0 in it.
  gl_.DrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances_.size()));
  gl_.BindVertexArray(0);
}

}  // namespace velquor::render
