#include "audit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "aim.h"
#include "platform/assets.h"
#include "platform/geometry.h"

namespace tt {

namespace {

constexpr int kStep = AuditRules::kStep;
constexpr int kCols = int(Engine::kStageW) / kStep, kRows = int(Engine::kStageH) / kStep;

// A drawn or hit shape of a clip's subtree, in stage units.
struct Piece {
  Mat inv;
  float x0, y0, x1, y1;  // its local box
  Art* art = nullptr;
  const HitShape* hit = nullptr;
  float wx0, wy0, wx1, wy1;  // its box on the stage
  bool contains(float x, float y) const {
    float lx, ly;
    inv.apply(x, y, lx, ly);
    if (lx < x0 || ly < y0 || lx >= x1 || ly >= y1) return false;
    return art ? art->contains(lx, ly) : hit->contains(lx, ly);
  }
};

// A stage point on any of the pieces (their stage boxes first: most points miss most pieces).
bool onAny(const std::vector<Piece>& ps, float x, float y) {
  for (auto& p : ps)
    if (x >= p.wx0 && x <= p.wx1 && y >= p.wy0 && y <= p.wy1 && p.contains(x, y)) return true;
  return false;
}

// What of `c` a finger can meet: the pictures and hit shapes that hit testing looks at (`tappable`),
// or the pictures a child sees (everything drawn, whatever the mouse settings, not quite see-through).
void pieces(const Clip& c, const Mat& pm, double alpha, bool tappable, std::vector<Piece>& out) {
  if (!c.visible() || !c.alive()) return;
  if (tappable && !c.mouseEnabled() && !c.mouseChildren() && !c.isArt()) return;
  Mat m = pm * Mat::of(c.transform());
  alpha *= c.alpha();
  Piece p{};
  if (Art* a = c.art()) {
    if (tappable || alpha > 0.05) p.art = a, p.x0 = a->vx, p.y0 = a->vy, p.x1 = a->vx + a->vw, p.y1 = a->vy + a->vh;
  } else if (tappable && c.symbol() && c.symbol()->hit.kind != HitShape::None) {
    p.hit = &c.symbol()->hit;
    p.hit->bounds(p.x0, p.y0, p.x1, p.y1);
  }
  if ((p.art || p.hit) && m.invert(p.inv)) {
    p.wx0 = p.wy0 = 1e9f, p.wx1 = p.wy1 = -1e9f;
    for (float u : {p.x0, p.x1})
      for (float v : {p.y0, p.y1}) {
        float wx, wy;
        m.apply(u, v, wx, wy);
        p.wx0 = std::min(p.wx0, wx), p.wy0 = std::min(p.wy0, wy), p.wx1 = std::max(p.wx1, wx), p.wy1 = std::max(p.wy1, wy);
      }
    out.push_back(p);
  }
  for (auto& k : c.children()) pieces(*k, m, alpha, tappable, out);
}

double opacity(const Clip& c) {
  double a = 1;
  for (const Clip* p = c.parentPtr(); p; p = p->parentPtr()) a *= p->alpha();
  return a;
}

bool holdsButton(const Clip& c, const Clip& except) {
  if (&c == &except || !c.visible()) return false;
  if (c.hasHandlers()) return true;
  for (auto& k : c.children())
    if (holdsButton(*k, except)) return true;
  return false;
}

bool drawsArt(const Clip& c) {
  if (!c.visible()) return false;
  if (c.isArt()) return true;
  for (auto& k : c.children())
    if (drawsArt(*k)) return true;
  return false;
}

// The share of the union of `ps` that lies on the stage, read on a grid over their box.
double shareOnStage(const std::vector<Piece>& ps) {
  if (ps.empty()) return 1;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& p : ps) x0 = std::min(x0, p.wx0), y0 = std::min(y0, p.wy0), x1 = std::max(x1, p.wx1), y1 = std::max(y1, p.wy1);
  float step = std::max(1.f, std::sqrt((x1 - x0) * (y1 - y0) / 40000.f));
  long in = 0, all = 0;
  for (float y = y0 + step / 2; y < y1; y += step)
    for (float x = x0 + step / 2; x < x1; x += step) {
      if (!onAny(ps, x, y)) continue;
      ++all;
      if (x >= 0 && y >= 0 && x < Engine::kStageW && y < Engine::kStageH) ++in;
    }
  return all ? double(in) / all : 1;
}

// Largest all-set square of a w x h mask: its side and its top-left cell.
int largestSquare(const std::vector<char>& m, int w, int h, int& bx, int& by) {
  std::vector<int> dp(size_t(w) * h, 0);
  int best = 0;
  bx = by = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      size_t i = size_t(y) * w + x;
      if (!m[i]) continue;
      int v = 1;
      if (x > 0 && y > 0) v = 1 + std::min({dp[i - 1], dp[i - w], dp[i - w - 1]});
      dp[i] = v;
      if (v > best) best = v, bx = x - v + 1, by = y - v + 1;
    }
  return best;
}

// A clip's path as scripts write it: from the root, `scene` for the running scene.
std::string pathOf(const Clip& c) {
  const Clip* scene = nullptr;
  if (c.engine().sceneOf) scene = &c.engine().sceneOf();
  std::string p;
  for (const Clip* k = &c; k && k->parentPtr(); k = k->parentPtr()) {
    if (k == scene) return p.empty() ? "scene" : "scene." + p;
    p = (k->name().empty() ? "(" + k->symbolName() + ")" : k->name()) + (p.empty() ? "" : "." + p);
  }
  return p;
}

void collectButtons(const Clip& c, std::vector<const Clip*>& out) {
  if (!c.visible() || !c.alive()) return;
  if (c.hasHandlers()) out.push_back(&c);
  for (auto& k : c.children()) collectButtons(*k, out);
}

}  // namespace

bool TargetRow::shortSquare() const {
  if (shapeSquare >= AuditRules::kSquare) return square < AuditRules::kSquare;
  return reachedShare < 1;  // a shape smaller than a finger: all of it must be free
}

bool TargetRow::shortStage() const { return onStage < AuditRules::kOnStage; }

std::vector<TargetRow> TargetAudit::audit(const std::string& state, bool locked, const TapProbe& probe) {
  last_.clear();
  std::vector<TargetRow> rows;
  std::vector<const Clip*> buttons;
  collectButtons(e_.root(), buttons);
  // what takes a tap at each cell of the stage, asked once a moment
  std::vector<const Clip*> target(size_t(kCols) * kRows);
  std::vector<char> asked(target.size(), 0);
  for (const Clip* b : buttons) {
    std::vector<Piece> own;
    pieces(*b, b->parentPtr() ? worldOf(*b->parentPtr()) : Mat{}, 1, true, own);
    if (own.empty()) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& p : own) x0 = std::min(x0, p.wx0), y0 = std::min(y0, p.wy0), x1 = std::max(x1, p.wx1), y1 = std::max(y1, p.wy1);
    Live L{b};
    L.x0 = std::clamp(int(std::floor(x0 / kStep)), 0, kCols), L.y0 = std::clamp(int(std::floor(y0 / kStep)), 0, kRows);
    int cx1 = std::clamp(int(std::ceil(x1 / kStep)), 0, kCols), cy1 = std::clamp(int(std::ceil(y1 / kStep)), 0, kRows);
    L.w = cx1 - L.x0, L.h = cy1 - L.y0;
    if (L.w <= 0 || L.h <= 0) continue;  // nothing of it on the stage
    L.own.assign(size_t(L.w) * L.h, 0);
    L.reach.assign(L.own.size(), 0);
    long nOwn = 0, nReach = 0;
    float px = 0, py = 0;  // a point that reaches it, for the probe
    for (int j = 0; j < L.h; ++j)
      for (int i = 0; i < L.w; ++i) {
        float x = (L.x0 + i) * kStep + kStep / 2.f, y = (L.y0 + j) * kStep + kStep / 2.f;
        if (!onAny(own, x, y)) continue;
        size_t k = size_t(L.y0 + j) * kCols + (L.x0 + i);
        if (!asked[k]) target[k] = e_.hitTest(x, y).target, asked[k] = 1;
        bool r = false;
        for (const Clip* t = target[k]; t && !r; t = t->parentPtr()) r = t == b;
        L.own[size_t(j) * L.w + i] = 1;
        ++nOwn;
        if (r) {
          if (!nReach) px = x, py = y;
          L.reach[size_t(j) * L.w + i] = 1, ++nReach;
        }
      }
    if (!nReach) continue;                         // out of reach: nothing a finger can find
    if (locked && probe && !probe(*b, px, py)) continue;  // the lock drops its taps now
    int sx, sy;
    TargetRow row;
    row.state = state;
    row.button = pathOf(*b);
    row.shapeSquare = largestSquare(L.own, L.w, L.h, sx, sy) * kStep;
    L.sq = largestSquare(L.reach, L.w, L.h, L.sqx, L.sqy);
    row.square = L.sq * kStep;
    row.reachedShare = double(nReach) / nOwn;
    // its picture: what it draws itself, or, for a bare button, the picture of the thing it sits on
    const Clip* object = b;
    if (!drawsArt(*b)) {
      const Clip* up = b->parentPtr();
      object = up && drawsArt(*up) && !holdsButton(*up, *b) && up->parentPtr() ? up : nullptr;
    }
    std::vector<Piece> seen;
    if (object) pieces(*object, object->parentPtr() ? worldOf(*object->parentPtr()) : Mat{}, opacity(*object), false, seen);
    row.onStage = shareOnStage(seen.empty() ? own : seen);
    rows.push_back(row);
    last_.push_back(std::move(L));
  }
  return rows;
}

void TargetAudit::drawOver(SDL_Surface* s) const {
  static const uint32_t colours[] = {0x2f7fe0, 0x25b36a, 0xe08a1e, 0x9b4fe0, 0x1fb5c4, 0xd94fb0, 0x7a8f1c, 0x5060d0};
  if (!s || SDL_LockSurface(s) != 0) return;
  const float sx = float(s->w) / Engine::kStageW, sy = float(s->h) / Engine::kStageH;
  auto blend = [&](int x, int y, uint32_t rgb, float a) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    auto* px = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + x;
    uint32_t p = *px, out = 0xff000000;
    for (int sh : {16, 8, 0}) {
      float v = ((p >> sh) & 255) * (1 - a) + ((rgb >> sh) & 255) * a;
      out |= uint32_t(std::lround(v)) << sh;
    }
    *px = out;
  };
  auto fillCell = [&](int cx, int cy, uint32_t rgb, float a) {
    for (int y = int(cy * kStep * sy); y < int((cy + 1) * kStep * sy); ++y)
      for (int x = int(cx * kStep * sx); x < int((cx + 1) * kStep * sx); ++x) blend(x, y, rgb, a);
  };
  for (size_t n = 0; n < last_.size(); ++n) {
    const Live& L = last_[n];
    uint32_t col = colours[n % std::size(colours)];
    for (int j = 0; j < L.h; ++j)
      for (int i = 0; i < L.w; ++i) {
        size_t k = size_t(j) * L.w + i;
        if (L.reach[k]) fillCell(L.x0 + i, L.y0 + j, col, 0.35f);
        else if (L.own[k] && (i + j) % 2 == 0) fillCell(L.x0 + i, L.y0 + j, 0xe02020, 0.7f);  // covered
      }
    // the largest square a finger reaches, outlined
    int x0 = int((L.x0 + L.sqx) * kStep * sx), y0 = int((L.y0 + L.sqy) * kStep * sy);
    int x1 = int((L.x0 + L.sqx + L.sq) * kStep * sx) - 1, y1 = int((L.y0 + L.sqy + L.sq) * kStep * sy) - 1;
    for (int t = 0; t < 2; ++t) {
      for (int x = x0; x <= x1; ++x) blend(x, y0 + t, col, 1), blend(x, y1 - t, col, 1);
      for (int y = y0; y <= y1; ++y) blend(x0 + t, y, col, 1), blend(x1 - t, y, col, 1);
    }
  }
  SDL_UnlockSurface(s);
}

size_t stateHash(const Engine& e) {
  size_t h = 1469598103934665603ull;
  auto mix = [&](size_t v) { h = (h ^ v) * 1099511628211ull; };
  std::hash<std::string> hs;
  std::hash<float> hf;
  std::function<void(const Clip&)> rec = [&](const Clip& c) {
    if (c.isArt()) return;
    mix(hs(c.name())), mix(hs(c.symbolName())), mix(size_t(c.currentFrame())), mix(c.isPlaying()), mix(c.visible());
    const Transform& t = c.transform();
    for (float v : {t.x, t.y, t.sx, t.sy, t.r, t.a}) mix(hf(v));
    std::vector<std::pair<std::string, std::string>> fs;
    for (auto& [k, v] : c.fields()) fs.emplace_back(k, v.text());
    std::sort(fs.begin(), fs.end());
    for (auto& [k, v] : fs) mix(hs(k)), mix(hs(v));
    mix(c.children().size());
    for (auto& k : c.children()) rec(*k);
  };
  rec(e.root());
  if (e.sound)
    for (auto& s : e.sound->playing()) mix(hs(s));
  return h;
}

}  // namespace tt
