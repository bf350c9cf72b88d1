#include "engine/render/outline_coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velquor::render {

OutlineCoverage::OutlineCoverage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      area_(static_cast<std::size_t>(width_ + 2) * static_cast<std::size_t>(height_), 0.0f) {}

void OutlineCoverage::line(OutlinePoint from, OutlinePoint to) {
  if (from.y == to.y) return;
  // Downwards from `from` to `to`; a line going up takes its area away.
  float sign = 1;
  if (from.y > to.y) {
    std::swap(from, to);
    sign = -1;
  }
  const float slope = (to.x - from.x) / (to.y - from.y);
  const int firstRow = std::max(0, static_cast<int>(std::floor(from.y)));
  const int endRow = std::min(height_, static_cast<int>(std::ceil(to.y)));
  for (int row = firstRow; row < endRow; ++row) {
    const float top = std::max(from.y, static_cast<float>(row));
    const float bottom = std::min(to.y, static_cast<float>(row + 1));
    const float height = (bottom - top) * sign;
    // Where the line crosses the row; left of the bitmap it covers the whole
    // row, right of it nothing the bitmap shows (the row's spare cells).
    const float xTop = std::clamp(from.x + (top - from.y) * slope, 0.0f, static_cast<float>(width_));
    const float xBottom = std::clamp(from.x + (bottom - from.y) * slope, 0.0f, static_cast<float>(width_));
    const float left = std::min(xTop, xBottom), right = std::max(xTop, xBottom);
    float* cells = area_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_ + 2);
    const int first = static_cast<int>(left), last = static_cast<int>(right);
    // Pixel x is covered right of the line within it and wholly past it; its
    // cell takes what it adds to the pixel before.
    float before = 0, passed = 0;
    for (int x = first; x <= last; ++x) {
      const float a = std::max(left, static_cast<float>(x)), b = std::min(right, static_cast<float>(x + 1));
      const float share = right - left > 1e-6f ? height * (b - a) / (right - left) : height;
      const float covered = passed + share * ((x + 1) - 0.5f * (a + b));
      cells[x] += covered - before;
      before = covered;
      passed += share;
    }
    cells[last + 1] += height - before;
  }
}

void OutlineCoverage::curve(OutlinePoint from, OutlinePoint control, OutlinePoint to) {
  // A quadratic's distance from its chord is a quarter of the control
  // point's: enough pieces that each is within a tenth of a pixel.
  const float dx = from.x - 2 * control.x + to.x, dy = from.y - 2 * control.y + to.y;
  const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::hypot(dx, dy) * 2.5f))), 1, 64);
  OutlinePoint previous = from;
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1 - t;
    const OutlinePoint next{u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                            u * u * from.y + 2 * u * t * control.y + t * t * to.y};
    line(previous, next);
    previous = next;
  }
}

void OutlineCoverage::write(unsigned char* out, int stride) const {
  for (int row = 0; row < height_; ++row) {
    const float* cells = area_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_ + 2);
    float sum = 0;
    for (int x = 0; x < width_; ++x) {
      sum += cells[x];
      out[row * stride + x] = static_cast<unsigned char>(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f);
    }
  }
}

}  // namespace velquor::render
