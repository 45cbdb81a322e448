/*
 * Picks the stage point where a tap on a clip should land. The clip's visible subtree is flattened
 * into rectangles with stage matrices, points are sampled over each, and those inside the real
 * shape and on the stage are sorted by distance from the middle of what shows. The engine's hit
 * test then tries them in that order until one leads back to the clip. The answer holds only for
 * the tree as it stands at the call.
 */
#include "aim.h"

#include <algorithm>
#include <vector>

#include "platform/assets.h"

namespace tt {

namespace {

// Bounds are in the clip's own coordinates and m takes them to the stage. The pointers are
// borrowed from the clip, and at most one is set.
struct Shape {
  Mat m;
  float x0, y0, x1, y1;
  const HitShape* hit = nullptr;
  Art* art = nullptr;
};

// A hidden clip drops its whole subtree, and a clip with a picture is sampled by that picture even
// if its symbol has a hit shape.
void collect(const Clip& c, const Mat& pm, std::vector<Shape>& out) {
  if (!c.visible()) return;
  Mat m = pm * Mat::of(c.transform());
  if (Art* a = c.art()) out.push_back({m, a->vx, a->vy, a->vx + a->vw, a->vy + a->vh, nullptr, a});
  else if (c.symbol() && c.symbol()->hit.kind != HitShape::None) {
    Shape s{m};
    c.symbol()->hit.bounds(s.x0, s.y0, s.x1, s.y1);
    s.hit = &c.symbol()->hit;
    out.push_back(s);
  }
  for (auto& k : c.children()) collect(*k, m, out);
}

}  // namespace

Mat worldOf(const Clip& c) {
  std::vector<const Clip*> chain;
  for (const Clip* p = &c; p; p = p->parentPtr()) chain.push_back(p);
  Mat m;
  // The chain runs from clip to root, so it is multiplied backwards: root x parent x clip.
  for (size_t i = chain.size(); i-- > 0;) m = m * Mat::of(chain[i]->transform());
  return m;
}

Aim aimAt(const Engine& e, const Clip& c) {
  std::vector<Shape> shapes;
  // collect() applies the clip's own transform, so it is given the parent's matrix; passing the
  // clip's would apply it twice.
  collect(c, c.parentPtr() ? worldOf(*c.parentPtr()) : Mat{}, shapes);
  float cx0 = Engine::kStageW, cy0 = Engine::kStageH, cx1 = 0, cy1 = 0;
  std::vector<std::pair<float, float>> pts;
  for (auto& s : shapes) {
    for (float u : {s.x0, s.x1})
      for (float v : {s.y0, s.y1}) {
        float wx, wy;
        s.m.apply(u, v, wx, wy);
        cx0 = std::min(cx0, wx), cy0 = std::min(cy0, wy), cx1 = std::max(cx1, wx), cy1 = std::max(cy1, wy);
      }
    for (int gy = 0; gy <= 8; ++gy)
      for (int gx = 0; gx <= 8; ++gx) {
        // This leaves 1 + 64 points per shape. Grid points sit at cell centres, from 1/16 to
        // 15/16, so none falls on an edge.
        if ((gx == 0) != (gy == 0)) continue;  // the middle (0, 0), then the grid
        float u = gx == 0 ? 0.5f : (gx - 0.5f) / 8, v = gy == 0 ? 0.5f : (gy - 0.5f) / 8;
        float lx = s.x0 + (s.x1 - s.x0) * u, ly = s.y0 + (s.y1 - s.y0) * v;
        if (s.hit && !s.hit->contains(lx, ly)) continue;
        if (s.art && !s.art->contains(lx, ly)) continue;
        float wx, wy;
        s.m.apply(lx, ly, wx, wy);
        if (wx < 0 || wy < 0 || wx >= Engine::kStageW || wy >= Engine::kStageH) continue;
        pts.emplace_back(wx, wy);
      }
  }
  Aim aim;
  if (pts.empty()) return aim;
  // Bounds are cut to the stage first: a shape from x = -100 to 200 is aimed at 100, not 50.
  const float mx = (std::max(cx0, 0.f) + std::min(cx1, float(Engine::kStageW))) / 2;
  const float my = (std::max(cy0, 0.f) + std::min(cy1, float(Engine::kStageH))) / 2;
  auto away = [&](const std::pair<float, float>& p) {
    return (p.first - mx) * (p.first - mx) + (p.second - my) * (p.second - my);
  };
  // Stability keeps equally distant points in sampling order, so ties resolve the same way each
  // time.
  std::stable_sort(pts.begin(), pts.end(), [&](auto& p, auto& q) { return away(p) < away(q); });
  aim.onStage = true;
  // The nearest point stays as the answer, with reaches false, if no hit test succeeds.
  aim.x = pts[0].first, aim.y = pts[0].second;
  for (auto [x, y] : pts)
    for (const Clip* t = e.hitTest(x, y).target; t; t = t->parentPtr())
      if (t == &c) {
        aim.reaches = true, aim.x = x, aim.y = y;
        return aim;
      }
  return aim;
}

}  // namespace tt
