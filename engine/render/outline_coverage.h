// How much of each pixel a glyph's outline covers: the exact area inside its
// lines (non-zero winding), as the bitmap the text is drawn with.
#pragma once

#include <vector>

namespace velquor::render {

struct OutlinePoint {
  float x = 0, y = 0;  // pixels, y downwards
};

// Accumulates closed outlines drawn as straight lines into a `width` x
// `height` coverage bitmap.
class OutlineCoverage {
 public:
  OutlineCoverage(int width, int height);

  void line(OutlinePoint from, OutlinePoint to);
  // A quadratic curve, drawn as lines no more than about a tenth of a pixel off it.
  void curve(OutlinePoint from, OutlinePoint control, OutlinePoint to);

  // Row by row into `out`, `stride` bytes a row: 0 outside, 255 inside.
  void write(unsigned char* out, int stride) const;

 private:
  int width_, height_;
  // Per row, each pixel's change of coverage from the pixel before (a row's
  // running sum is the coverage), and two spare cells past its right edge.
  std::vector<float> area_;
};

}  // namespace velquor::render
