/*
 * Turns arrow keys into moves of a ringed square over the block's surface, and Enter or Space into
 * a tap on the cube beneath it. The state is a face index and a grid place: update reads the key,
 * show picks the first square, and step changes place and face together. The place must lie on the
 * current face, since row, column and outline work from both.
 */
#include "play/cube_cursor.h"

#include "platform/platform.h"

namespace velquor {

namespace {

using platform::Vec3;

constexpr Vec3 vec(GridPoint p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}
constexpr GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr GridPoint operator-(GridPoint a, GridPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr GridPoint operator-(GridPoint a) { return {-a.x, -a.y, -a.z}; }
constexpr int dot(GridPoint a, GridPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A face's outward side: along the axis its rows and columns leave alone,
// towards the side of the block its origin lies on.
constexpr GridPoint outward(const CubeFace& face) {
  const GridPoint flat{face.down.x == 0 && face.across.x == 0, face.down.y == 0 && face.across.y == 0,
                       face.down.z == 0 && face.across.z == 0};
  // Each origin lies on an outer layer, so the product is 0 or 3: face A gives 0 and points to -z,
  // face C gives 3 and points to +x.
  const int side = dot(face.origin, flat) == 0 ? -1 : 1;
  return {flat.x * side, flat.y * side, flat.z * side};
}

constexpr bool onBlock(GridPoint p) {
  return p.x >= 0 && p.x <= 3 && p.y >= 0 && p.y <= 3 && p.z >= 0 && p.z <= 3;
}

constexpr int cubeAt(GridPoint p) {
  for (int n = 1; n <= kCubeCount; ++n)
    if (kCubePlace[n] == p) return n;
  return 0;
}

int faceWithOutward(GridPoint side) {
  for (int f = 0; f < kFaceCount; ++f)
    if (outward(kFaces[f]) == side) return f;
  return 0;
}

}  // namespace

int CubeCursor::cube() const { return face_ >= 0 && object().activeInHierarchy() ? cubeAt(place_) : 0; }

// Down and across are perpendicular unit steps, so the dot product recovers the index; face_ must
// not be -1 here. On face C, cube 17 is (0, 0, 1) from the origin: row 0, column 1.
int CubeCursor::row() const { return dot(place_ - kFaces[face_].origin, kFaces[face_].down); }
int CubeCursor::column() const { return dot(place_ - kFaces[face_].origin, kFaces[face_].across); }

void CubeCursor::update() {
  const auto& key = platform().input().key;
  if (!key || key->shift) return;
  using platform::Key;
  const bool shown = face_ >= 0;
  switch (key->key) {
    case Key::Left:
      return shown ? step({-1, 0}) : show();
    case Key::Right:
      return shown ? step({1, 0}) : show();
    case Key::Up:
      return shown ? step({0, 1}) : show();
    case Key::Down:
      return shown ? step({0, -1}) : show();
    case Key::Enter:
    case Key::Space:
      if (!shown) return show();
      if (platform::Object* target = kubussen[cube()]; target && target->activeInHierarchy())
        platform().tap(*target);
      return;
    default:
      return;
  }
}

void CubeCursor::show() {
  const platform::Object& eye = object().scene().mainCamera()->object();
  float nearest = -2;
  for (int f = 0; f < kFaceCount; ++f) {
    const float towards = glm::dot(object().rotation() * vec(outward(kFaces[f])), -eye.forward());
    if (towards > nearest) {
      nearest = towards;
      face_ = f;
    }
  }
  place_ = kFaces[face_].place(1, 1);
  outline(true);
}

void CubeCursor::step(platform::Vec2 onScreen) {
  const platform::Object& eye = object().scene().mainCamera()->object();
  const CubeFace& face = kFaces[face_];
  // The way along the face whose picture on the screen points most nearly
  // where the arrow does.
  GridPoint way = face.down;
  float best = -2;
  for (const GridPoint candidate : {face.down, -face.down, face.across, -face.across}) {
    const Vec3 world = object().rotation() * vec(candidate);
    const platform::Vec2 seen{glm::dot(world, eye.right()), glm::dot(world, eye.up())};
    const float along = glm::dot(glm::normalize(seen), onScreen);
    // A direction seen end on has almost no length on the screen and so no usable angle; it is
    // passed over.
    if (glm::length(seen) > 1e-4f && along > best) {
      best = along;
      way = candidate;
    }
  }
  // The old ring goes first, since outline finds its cube and side through place_ and face_.
  outline(false);
  if (onBlock(place_ + way)) {
    place_ = place_ + way;
  } else {
    // An edge cube lies on both faces, so the move goes one in to reach a new cube. Right from
    // cube 4 on face A, (3, 3, 0), leaves the block; face C points that way, and inward (0, 0, 1)
    // gives (3, 3, 1), cube 17.
    const GridPoint inward = -outward(face);
    face_ = faceWithOutward(way);
    place_ = place_ + inward;
  }
  outline(true);
}

void CubeCursor::outline(bool on) const {
  if (platform::Object* target = kubussen[cubeAt(place_)])
    if (auto* renderer = target->component<platform::Renderer>())
      renderer->outlinedSide = on ? vec(outward(kFaces[face_])) : Vec3(0);
}

}  // namespace velquor
