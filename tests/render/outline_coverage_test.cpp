// The glyph rasteriser: exact area coverage of straight and curved outlines.
#include "engine/render/outline_coverage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace velquor::render {
namespace {

using Contour = std::vector<OutlinePoint>;

// Each contour drawn closed into a 4 x 4 bitmap, row by row.
std::vector<int> covered(const std::vector<Contour>& contours) {
  OutlineCoverage coverage(4, 4);
  for (const Contour& contour : contours)
    for (std::size_t i = 0; i < contour.size(); ++i)
      coverage.line(contour[i], contour[(i + 1) % contour.size()]);
  std::vector<unsigned char> out(16);
  coverage.write(out.data(), 4);
  return {out.begin(), out.end()};
}

TEST(OutlineCoverage, CoversWhatIsInsideByItsArea) {
  const Contour square{{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  const Contour halfOff{{0.5f, 0.5f}, {2.5f, 0.5f}, {2.5f, 2.5f}, {0.5f, 2.5f}};
  const Contour reversed{{1, 1}, {1, 3}, {3, 3}, {3, 1}};
  const Contour hole{{1, 1}, {1, 2}, {2, 2}, {2, 1}};
  const Contour frame{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const Contour pastLeft{{-2, 0}, {1, 0}, {1, 1}, {-2, 1}};
  const Contour diagonal{{0, 0}, {4, 4}, {0, 4}};
  struct Case {
    const char* what;
    std::vector<Contour> contours;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"a square on the grid", {square}, {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
      {"the same, wound the other way", {reversed}, {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
      {"half a pixel off", {halfOff}, {64, 128, 64, 0, 128, 255, 128, 0, 64, 128, 64, 0, 0, 0, 0, 0}},
      {"twice over, not brighter",
       {square, square},
       {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
      {"a hole wound against it",
       {frame, hole},
       {255, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
      {"partly left of the bitmap", {pastLeft}, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a diagonal halves its pixels",
       {diagonal},
       {128, 0, 0, 0, 255, 128, 0, 0, 255, 255, 128, 0, 255, 255, 255, 128}},
  };
  for (const Case& c : cases) EXPECT_EQ(covered(c.contours), c.expected) << c.what;
}

// A quadratic from (0,4) bent towards (0,0) to (4,0), closed through (4,4): the
// triangle beneath its chord (8) and the segment between chord and curve (two
// thirds of the control triangle's 8). Chords within a tenth of a pixel of the
// curve (about 6.5 long) cut off at most two thirds of 0.65 of it.
TEST(OutlineCoverage, FollowsACurveWithinATenthOfAPixel) {
  OutlineCoverage coverage(4, 4);
  coverage.curve({0, 4}, {0, 0}, {4, 0});
  coverage.line({4, 0}, {4, 4});
  coverage.line({4, 4}, {0, 4});
  std::vector<unsigned char> out(16);
  coverage.write(out.data(), 4);
  const double area = std::accumulate(out.begin(), out.end(), 0.0) / 255;
  const double exact = 8 + 16.0 / 3;
  EXPECT_LT(area, exact + 0.02);
  EXPECT_GT(area, exact - 0.45);
  EXPECT_EQ(out[15], 255) << "the corner the curve bends away from";
  EXPECT_EQ(out[0], 0) << "the corner it bends towards";
}

}  // namespace
}  // namespace velquor::render
