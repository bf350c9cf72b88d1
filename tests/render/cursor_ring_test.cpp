// The keyboard's cursor rings the square of its cube on its face: the ring
// stays off the neighbouring cubes of that face and is centred on the face.
#include <gtest/gtest.h>

#include <cmath>

#include "app/driver/headless_game.h"
#include "engine/picking.h"
#include "engine/render/outline_ring.h"
#include "engine/scene.h"

namespace velquor::render {
namespace {

// The outline, on the screen, of the square of `box`'s side facing `side`.
std::vector<glm::vec2> ringedSquare(const driver::HeadlessGame& game, const platform::Object& box,
                                    glm::vec3 side) {
  const glm::mat4 world = static_cast<const engine::Object&>(box).worldMatrix();
  std::vector<glm::vec2> corners;
  for (const glm::vec3 local : sideSquare(side))
    corners.push_back(engine::projectToPixel(
        *game.scene().mainCamera(), glm::vec3(world * glm::vec4(local, 1)), game.engine().screenSize()));
  return convexHull(std::move(corners));
}

bool strictlyInside(const std::vector<glm::vec2>& convex, glm::vec2 p) {
  for (std::size_t i = 0; i < convex.size(); ++i) {
    const glm::vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) <= 1e-3f) return false;
  }
  return true;
}

TEST(CursorRing, RingsTheSquareOfItsCubeOnItsFaceAndNoNeighbour) {
  driver::HeadlessGame game;
  game.startPuzzle(7);
  game.finishReveal();
  for (const char* arrow : {"Right", "Right", "Down", "Left"}) {
    game.key(arrow);
    SCOPED_TRACE(arrow);
    int ringed = 0;
    for (int n = 1; n <= kCubeCount; ++n) {
      const platform::Vec3 side = game.cube(n).component<platform::Renderer>()->outlinedSide;
      if (side == platform::Vec3(0)) continue;
      ++ringed;
      EXPECT_EQ(n, game.cursor());
      const std::vector<glm::vec2> ring = ringedSquare(game, game.cube(n), side);
      ASSERT_EQ(ring.size(), 4u);
      // Centred on the face's middle, not the cube's.
      glm::vec2 middle(0);
      for (const glm::vec2 corner : ring) middle += corner / 4.0f;
      const platform::Vec2 faceMiddle = game.engine().project(glm::vec3(
          static_cast<const engine::Object&>(game.cube(n)).worldMatrix() * glm::vec4(side * 0.5f, 1)));
      EXPECT_LT(glm::distance(middle, glm::vec2(faceMiddle)), 2.0f);
      // The squares of the face's other cubes lie outside the ring.
      for (int other = 1; other <= kCubeCount; ++other) {
        const platform::Vec3 apart = game.cube(other).localPosition() - game.cube(n).localPosition();
        if (other == n || std::abs(glm::dot(apart, side)) > 1e-3f) continue;
        for (const glm::vec2 corner : ringedSquare(game, game.cube(other), side))
          EXPECT_FALSE(strictlyInside(ring, corner)) << "cube " << other;
      }
    }
    EXPECT_EQ(ringed, 1);
  }
}

}  // namespace
}  // namespace velquor::render
