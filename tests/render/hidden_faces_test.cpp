/*
 * Checks which cube faces are reported as covered by other cubes. hiddenFaces takes the cubes'
 * world matrices and returns one bit mask per cube in the same order, where bit f stands for the
 * face with normal kCubeFaceNormals[f]. The tests name expected bits by normal, so they do not
 * depend on the order of that table.
 */
#include "engine/render/hidden_faces.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace velquor::render {
namespace {

glm::mat4 at(float x, float y, float z) { return glm::translate(glm::mat4(1), glm::vec3(x, y, z)); }

// Bit of the face whose normal is (x, y, z).
std::uint8_t faceBit(int x, int y, int z) {
  for (int f = 0; f < 6; ++f)
    if (kCubeFaceNormals[f][0] == x && kCubeFaceNormals[f][1] == y && kCubeFaceNormals[f][2] == z)
      return static_cast<std::uint8_t>(1u << f);
  ADD_FAILURE() << "no face with that normal";
  return 0;
}

TEST(HiddenFaces, ACubeWithANeighbourOnOneSideHidesOnlyThatFace) {
  const auto hidden = hiddenFaces({at(0, 0, 0), at(1, 0, 0)});
  ASSERT_EQ(hidden.size(), 2u);
  EXPECT_EQ(hidden[0], faceBit(1, 0, 0));
  EXPECT_EQ(hidden[1], faceBit(-1, 0, 0));
}

TEST(HiddenFaces, ACubeSurroundedOnEverySideHidesAllItsFaces) {
  std::vector<glm::mat4> worlds = {at(0, 0, 0)};
  for (const auto& n : kCubeFaceNormals)
    worlds.push_back(at(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])));
  // Six faces fill bits 0 to 5, which makes 0x3f. Only the middle cube, at index 0, is checked.
  EXPECT_EQ(hiddenFaces(worlds)[0], 0x3f);
}

TEST(HiddenFaces, FacesAcrossTheGapsAndTheHollowCoreAreHidden) {
  // The puzzle's layout, turned: cubes of 0.9 a unit apart, a row of four
  // with the core's two missing, and one flown off along the same line.
  const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(37.0f), glm::normalize(glm::vec3(1, 2, 3)));
  // The turn is applied outside the shift, so the row turns as a whole and facing sides stay
  // parallel. Neighbours a unit apart leave a gap of 0.1, and the cubes at 1 and 4 still hide each
  // other's faces across two empty places, while the one at 60 is too far off.
  const auto cube = [&](float x) { return glm::scale(turn * at(x, 0, 0), glm::vec3(0.9f)); };
  const auto hidden = hiddenFaces({cube(0), cube(1), cube(4), cube(60)});
  EXPECT_EQ(hidden[0], faceBit(1, 0, 0));
  EXPECT_EQ(hidden[1], faceBit(1, 0, 0) | faceBit(-1, 0, 0));
  EXPECT_EQ(hidden[2], faceBit(-1, 0, 0));
  EXPECT_EQ(hidden[3], 0);
}

TEST(HiddenFaces, ACubeMovedApartShowsTheFaceAgain) {
  std::vector<glm::mat4> worlds = {at(0, 0, 0), at(0, 1, 0)};
  ASSERT_EQ(hiddenFaces(worlds)[0], faceBit(0, 1, 0));
  worlds[1] = at(0, 4.5f, 0);
  const auto hidden = hiddenFaces(worlds);
  EXPECT_EQ(hidden[0], 0);
  EXPECT_EQ(hidden[1], 0);
}

TEST(HiddenFaces, ANeighbourTurnedOrScaledDoesNotHideTheFace) {
  // Both neighbours stand one unit away, where an aligned cube of full size would hide the face.
  const glm::mat4 turned = glm::rotate(at(0, 0, 1), glm::radians(30.0f), glm::vec3(0, 1, 0));
  const glm::mat4 smaller = glm::scale(at(0, 0, -1), glm::vec3(0.5f));
  EXPECT_EQ(hiddenFaces({at(0, 0, 0), turned, smaller})[0], 0);
}

}  // namespace
}  // namespace velquor::render
