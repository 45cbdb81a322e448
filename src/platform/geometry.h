#pragma once
#include <cmath>

#include "symbol.h"

namespace tt {

// 2D affine: x' = a x + c y + tx, y' = b x + d y + ty
struct Mat {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Mat of(const Transform& t) {
    float r = t.r * float(M_PI / 180.0);
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * t.sx, sn * t.sx, -sn * t.sy, cs * t.sy, t.x, t.y};
  }
  Mat operator*(const Mat& m) const {  // this then m applied first
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  void apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  bool invert(Mat& o) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1 / det;
    o = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
};

}  // namespace tt
