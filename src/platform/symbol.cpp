#include "symbol.h"

#include <algorithm>
#include <cmath>

namespace tt {

Transform Span::at(int frame) const {
  const Key* k0 = &keys.front();
  const Key* k1 = nullptr;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].f <= frame) k0 = &keys[i];
    else { k1 = &keys[i]; break; }
  }
  Transform t{k0->x, k0->y, k0->sx, k0->sy, k0->r, k0->a};
  if (!k1 || frame <= k0->f) return t;
  float u = float(frame - k0->f) / float(k1->f - k0->f);
  if (k0->ease > 0) {  // ease out: fast start, soft landing
    float e = std::min(k0->ease, 100) / 100.f;
    u = (1 - e) * u + e * (1 - (1 - u) * (1 - u));
  } else if (k0->ease < 0) {
    float e = std::min(-k0->ease, 100) / 100.f;
    u = (1 - e) * u + e * u * u;
  }
  auto lerp = [u](float a, float b) { return a + (b - a) * u; };
  return {lerp(k0->x, k1->x), lerp(k0->y, k1->y), lerp(k0->sx, k1->sx), lerp(k0->sy, k1->sy),
          lerp(k0->r, k1->r), lerp(k0->a, k1->a)};
}

bool HitShape::contains(float x, float y) const {
  switch (kind) {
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
