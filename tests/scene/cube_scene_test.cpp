// The cube of "Spel1": every line of the solution check is a straight row of
// four neighbouring cubes, the block is centred at the origin, and each cube
// and the controller are wired as the game expects.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/driver/headless_game.h"
#include "game_end/eindespel.h"
#include "looks/looks.h"
#include "platform/platform.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

using platform::Vec3;

// Each test gets a new game with puzzle 1 started. Places are local to the cube's parent, so the
// block's own rotation does not affect the row and grid checks.
struct CubeScene : ::testing::Test {
  CubeScene() { game.startPuzzle(1); }
  Vec3 place(int n) const { return game.cube(n).localPosition(); }
  driver::HeadlessGame game;
};

TEST_F(CubeScene, EveryLineIsAStraightRowOfFourNeighbours) {
  for (int k = 1; k <= kLineCount; ++k) {
    SCOPED_TRACE("line " + std::to_string(k));
    // Lines are numbered from 1 but stored from index 0; their entries are cube numbers.
    const auto& line = kLines[k - 1];
    const Vec3 step = place(line[1]) - place(line[0]);
    EXPECT_NEAR(glm::length(step), 1, 1e-5);
    // Length 1 alone would accept a slanted step such as (0.6, 0.8, 0), whose parts add up to 1.4.
    // Both sums are 1 only along an axis.
    EXPECT_NEAR(std::abs(step.x) + std::abs(step.y) + std::abs(step.z), 1, 1e-5);  // along one axis
    for (int i = 1; i < 4; ++i)
      EXPECT_NEAR(glm::distance(place(line[i]) - place(line[i - 1]), step), 0, 1e-5);
  }
}

TEST_F(CubeScene, EachCubeStandsAtItsPlaceInTheCubeTable) {
  for (int n = 1; n <= kCubeCount; ++n) {
    // Cells run from 0 to 3 on each axis, and subtracting 1.5 centres them: 0 becomes -1.5 and 3
    // becomes 1.5. These values are exact in floating point, so the places can be compared without
    // a tolerance.
    const GridPoint cell = kCubePlace[n];
    EXPECT_EQ(place(n), Vec3(cell.x, cell.y, cell.z) - Vec3(1.5f)) << "cube " << n;
  }
}

// A block of 4 x 4 x 4 has 64 cells and its core of 2 x 2 x 2 has 8, which leaves 56 on the
// surface. As every cube must lie on the surface and the set drops duplicates, 56 distinct cells
// mean that each surface cell is filled.
TEST_F(CubeScene, TheCubesCoverTheSurfaceOfABlockCentredAtTheOrigin) {
  std::set<std::tuple<int, int, int>> cells;
  Vec3 worldSum{0};
  for (int n = 1; n <= kCubeCount; ++n) {
    // Undoes the centring, so a cube in its place lands on whole numbers.
    const Vec3 grid = place(n) + Vec3(1.5f);
    const glm::ivec3 cell = glm::round(grid);
    EXPECT_NEAR(glm::distance(grid, Vec3(cell)), 0, 1e-5) << "cube " << n;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(cell, glm::ivec3(0))) &&
                glm::all(glm::lessThan(cell, glm::ivec3(4))));
    const bool onSurface =
        glm::any(glm::equal(cell, glm::ivec3(0))) || glm::any(glm::equal(cell, glm::ivec3(3)));
    EXPECT_TRUE(onSurface) << "cube " << n;
    cells.insert({cell.x, cell.y, cell.z});
    // World positions are summed here, unlike the local ones above: they cancel out only if the
    // block is centred after its parent's transform too.
    worldSum += game.cube(n).position();
    EXPECT_EQ(game.cube(n).parent(), &game.object("KubusSpel"));
  }
  EXPECT_EQ(cells.size(), 56u);
  EXPECT_NEAR(glm::length(worldSum), 0, 1e-4);
  EXPECT_NEAR(glm::length(game.object("KubusSpel").position()), 0, 1e-6);
}

TEST_F(CubeScene, TheCameraLooksAlongZAtTheOrigin) {
  const platform::Object& eye = game.object("Main Camera");
  ASSERT_EQ(game.scene().mainCamera(), eye.component<platform::Camera>());
  EXPECT_NEAR(eye.position().x, 0, 1e-6);
  EXPECT_NEAR(eye.position().y, 0, 1e-6);
  EXPECT_LT(eye.position().z, -4);
  EXPECT_NEAR(glm::distance(eye.forward(), Vec3(0, 0, 1)), 0, 1e-6);
  // The front, right and top faces turn towards it.
  const platform::Object& kubusSpel = game.object("KubusSpel");
  // The normals are in the block's own axes and are turned with it. A negative dot product with
  // the viewing direction means that the face points back at the camera.
  for (const Vec3 faceNormal : {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 1, 0)})
    EXPECT_LT(glm::dot(kubusSpel.rotation() * faceNormal, eye.forward()), 0);
}

// The two controller components must point at each other, and both arrays must hold the same cube
// object under the same number, counted from 1.
TEST_F(CubeScene, EachCubeIsWiredToTheControllersComponents) {
  const Basisspel& basisspel = game.find<Basisspel>();
  const Eindespel& eindespel = game.find<Eindespel>();
  EXPECT_EQ(basisspel.SpelEinde, &eindespel);
  EXPECT_EQ(eindespel.SpelBasis, &basisspel);
  EXPECT_EQ(eindespel.Kubusspel, &game.object("KubusSpel"));
  ASSERT_NE(eindespel.Eindscherm, nullptr);
  EXPECT_NE(basisspel.object().parent(), &game.object("KubusSpel"));
  for (int look = 0; look < Basisspel::kLookCount; ++look) {
    // The index of a starting look is its colour. Look 0 is the only one not marked as given.
    EXPECT_EQ(looks::colourOf(basisspel.aanvangKleur[look]->tile), look);
    EXPECT_EQ(looks::isGiven(basisspel.aanvangKleur[look]->tile), look > 0);
  }
  for (int n = 1; n <= kCubeCount; ++n) {
    SCOPED_TRACE("cube " + std::to_string(n));
    platform::Object& kubus = game.cube(n);
    EXPECT_EQ(basisspel.kubusArray[n], &kubus);
    EXPECT_EQ(eindespel.feestArray[n], &kubus);
    EXPECT_NE(kubus.component<platform::BoxCollider>(), nullptr);
    const Klikkleur& klik = game.klikkleur(n);
    EXPECT_EQ(klik.kubusNummer, n);
    EXPECT_EQ(klik.spelEinde, &eindespel);
    ASSERT_EQ(klik.drukKleur.size(), 5u);
    // The first press look is the very same object as starting look 0. The press looks repeat
    // colours 0 to 4, but none is marked as given, which sets them apart from starting looks 1 and
    // up.
    EXPECT_EQ(klik.drukKleur[0], basisspel.aanvangKleur[0]);
    for (int look = 0; look < 5; ++look) {
      EXPECT_EQ(looks::colourOf(klik.drukKleur[look]->tile), look);
      EXPECT_FALSE(looks::isGiven(klik.drukKleur[look]->tile));
    }
  }
}

// Cubes that follow each other in the reveal order must be direct neighbours at distance 1; a
// diagonal step would measure about 1.41. The order is stored from index 0, so the loop starts at
// 1 to have a predecessor.
TEST_F(CubeScene, TheRevealPathNeverJumps) {
  for (int i = 1; i < kCubeCount; ++i)
    EXPECT_NEAR(glm::distance(place(kRevealOrder[i]), place(kRevealOrder[i - 1])), 1, 1e-5)
        << kRevealOrder[i - 1] << "-" << kRevealOrder[i];
}

}  // namespace
}  // namespace velquor::testing
