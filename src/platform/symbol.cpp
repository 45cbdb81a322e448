/*
 * Tests points against a hit shape and gives the box around it, reading v by the layout its kind
 * sets; a shape of kind None contains no point and has a zero box.
 */
#include "symbol.h"

#include <algorithm>
#include <cmath>

namespace tt {

bool HitShape::contains(float x, float y) const {
  switch (kind) {
    // The right and bottom edges are outside, so touching rectangles never share a point.
    case Rect: return x >= v[0] && y >= v[1] && x < v[0] + v[2] && y < v[1] + v[3];
    case Ellipse: {
      float dx = (x - v[0]) / v[2], dy = (y - v[1]) / v[3];
      return dx * dx + dy * dy <= 1;
    }
    case Polygon: {
      bool in = false;
      size_t n = v.size() / 2;
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        // Each edge crossed to the right of the point flips the answer. The first test skips level
        // edges, which also avoids dividing by zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    }
    default: return false;
  }
}

void HitShape::bounds(float& x0, float& y0, float& x1, float& y1) const {
  switch (kind) {
    case Rect: x0 = v[0]; y0 = v[1]; x1 = v[0] + v[2]; y1 = v[1] + v[3]; return;
    case Ellipse: x0 = v[0] - v[2]; y0 = v[1] - v[3]; x1 = v[0] + v[2]; y1 = v[1] + v[3]; return;
    case Polygon:
      x0 = x1 = v[0];
      y0 = y1 = v[1];
      for (size_t i = 0; i + 1 < v.size(); i += 2) {
        x0 = std::min(x0, v[i]); x1 = std::max(x1, v[i]);
        y0 = std::min(y0, v[i + 1]); y1 = std::max(y1, v[i + 1]);
      }
      return;
    default: x0 = y0 = x1 = y1 = 0;
  }
}

}  // namespace tt
