/*
 * Runs one technique at a time on a candidate grid and checks the reported result together with
 * the candidates left. The tests start from the open grid, where a cube can still take all four
 * colours, and those that expect an effect first narrow a few cubes by hand. Candidates are sets
 * of colour bits, so removing a colour is an AND with its complement.
 */
#include "tools/catalogue/techniques.h"

#include <gtest/gtest.h>

namespace velquor {
namespace {

constexpr ColourSet kRedBlue = colourBit(1) | colourBit(2);

TEST(Techniques, FindNothingOnAnOpenGrid) {
  for (Technique technique :
       {Technique::kNakedSingle, Technique::kHiddenSingle, Technique::kLineSubset, Technique::kCrossLine}) {
    CandidateGrid grid = CandidateGrid::open();
    EXPECT_EQ(runPass(technique, grid), PassResult::kNothing) << techniqueName(technique);
    // Checked apart from the result, so a pass that changes candidates yet reports kNothing fails.
    EXPECT_EQ(grid.cubes, CandidateGrid::open().cubes) << techniqueName(technique);
  }
}

TEST(Techniques, NakedSinglePlacesTheLastColour) {
  CandidateGrid grid = CandidateGrid::open();
  grid.cubes[6] = colourBit(3);
  ASSERT_EQ(runPass(Technique::kNakedSingle, grid), PassResult::kProgress);
  EXPECT_TRUE(grid.isPlaced(6));
  EXPECT_EQ(grid.placedCount(), 1);
  EXPECT_EQ(grid.cubes[5], kAllColours & ~colourBit(3));  // a peer on line 4
}

TEST(Techniques, NakedSinglesOfOneColourOnALineContradict) {
  CandidateGrid grid = CandidateGrid::open();
  grid.cubes[1] = grid.cubes[2] = colourBit(2);
  EXPECT_EQ(runPass(Technique::kNakedSingle, grid), PassResult::kContradiction);
}

TEST(Techniques, HiddenSinglePlacesAColourWithOnePlaceLeft) {
  CandidateGrid grid = CandidateGrid::open();
  // Cubes 2, 3 and 4 keep three candidates and cube 1 keeps four, so no cube is a naked single;
  // only counting the places for colour 4 on the line finds the move.
  for (int cube : {2, 3, 4}) grid.cubes[cube] &= ~colourBit(4);  // line 2: 1, 2, 3, 4
  ASSERT_EQ(runPass(Technique::kHiddenSingle, grid), PassResult::kProgress);
  EXPECT_TRUE(grid.isPlaced(1));
  EXPECT_EQ(grid.cubes[1], colourBit(4));
  EXPECT_EQ(grid.placedCount(), 1);
}

TEST(Techniques, HiddenSingleSeesALineThatLostAColour) {
  CandidateGrid grid = CandidateGrid::open();
  // No cube runs empty, as three colours remain on all four. The contradiction lies in the line,
  // which has no place left for colour 4.
  for (int cube : {1, 2, 3, 4}) grid.cubes[cube] &= ~colourBit(4);
  EXPECT_EQ(runPass(Technique::kHiddenSingle, grid), PassResult::kContradiction);
}

TEST(Techniques, LineSubsetKeepsAPairsColoursFromTheRestOfTheLine) {
  CandidateGrid grid = CandidateGrid::open();
  // Two cubes limited to the same two colours use up both, whichever way round, so cubes 3 and 4
  // keep only the other two.
  grid.cubes[1] = grid.cubes[2] = kRedBlue;
  ASSERT_EQ(runPass(Technique::kLineSubset, grid), PassResult::kProgress);
  EXPECT_EQ(grid.cubes[3], kAllColours & ~kRedBlue);
  EXPECT_EQ(grid.cubes[4], kAllColours & ~kRedBlue);
  EXPECT_EQ(grid.cubes[1], kRedBlue);
  EXPECT_EQ(grid.cubes[5], kAllColours);  // on line 1 with cube 1, which holds no pair
}

// Face A: colour 1 is left only in columns 1 and 3 of rows 1 and 3 (lines 2 and 6);
// it takes two of cubes 1, 3, 9, 11, so it leaves the rest of lines 1 and 5.
TEST(Techniques, CrossLineClearsTheCrossingLines) {
  CandidateGrid grid = CandidateGrid::open();
  for (int cube : {2, 4, 10, 12}) grid.cubes[cube] &= ~colourBit(1);
  ASSERT_EQ(runPass(Technique::kCrossLine, grid), PassResult::kProgress);
  // Going over the whole cube also catches a pass that clears too much. Cubes 2, 4, 10 and 12 were
  // cleared by hand; the pass must add 5 and 13 in column 1, 7 and 15 in column 3, and nothing
  // else.
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    const bool cleared = cube == 2 || cube == 4 || cube == 10 || cube == 12 || cube == 5 || cube == 13 ||
                         cube == 7 || cube == 15;
    EXPECT_EQ((grid.cubes[cube] & colourBit(1)) == 0, cleared) << "cube " << cube;
  }
}

}  // namespace
}  // namespace velquor
