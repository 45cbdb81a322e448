#pragma once
// Symbols: immutable timelines loaded from the asset JSON files.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace tt {

struct Key {
  int f = 1;
  // nan = inherit from the previous key (or the default)
  float x = 0, y = 0, sx = 1, sy = 1, r = 0, a = 1;
  int ease = 0;  // 0 linear, >0 ease out, <0 ease in (strength in percent)
};

struct Transform {
  float x = 0, y = 0, sx = 1, sy = 1, r = 0, a = 1;
};

struct HitShape {
  enum Kind { None, Rect, Ellipse, Polygon } kind = None;
  std::vector<float> v;  // rect x y w h | ellipse cx cy rx ry | polygon x y x y ...
  bool contains(float x, float y) const;
  void bounds(float& x0, float& y0, float& x1, float& y1) const;
};

struct Art;      // an SVG picture (render.h)
struct Sound;    // a sound file (services.h)
struct Symbol;

struct TextSpec {
  std::string font = "round";
  float size = 24;
  unsigned color = 0x4a2e1fff;
  std::string align = "center";  // left | center | right
  float w = 200;
  std::string value;
};

struct Span {
  // what the tick reads first, in one cache line
  int from = 1, to = 1;
  const Symbol* symbol = nullptr;
  Art* art = nullptr;
  std::vector<Key> keys;    // sorted by f, at least one
  std::string child;        // instance name, may be empty
  std::string symbolName;   // a clip span
  std::string artName;      // or an art span
  Transform at(int frame) const {
    int cursor = 0;
    return at(frame, cursor);
  }
  // The same, starting from the key a child stood on last frame: a tween moves on one key at a time.
  Transform at(int frame, int& cursor) const {
    Transform t;
    at(frame, cursor, t);
    return t;
  }
  void at(int frame, int& cursor, Transform& out) const;
};

struct Symbol {
  // what a clip's advance reads every frame, in one cache line
  int frames = 1;
  std::map<int, std::vector<Sound*>> sounds;
  // changes[f]: some span starts on f or ends on f - 1 (stepping onto f changes the children)
  std::vector<char> changes;
  std::string name, file;
  std::map<std::string, int> labels;
  std::vector<std::vector<Span>> layers;  // bottom to top
  std::map<int, std::vector<std::string>> soundNames;
  HitShape hit;
  std::optional<TextSpec> text;
  // the (layer, span) pairs placed on a frame, bottom to top: frame f's are placed[activeAt[f]] up to
  // placed[activeAt[f + 1]], one table for all frames (made once at load, read on every frame change)
  std::vector<uint32_t> activeAt;
  std::vector<std::pair<int, int>> placed;
  std::span<const std::pair<int, int>> active(int frame) const {
    return {placed.data() + activeAt[size_t(frame)], placed.data() + activeAt[size_t(frame) + 1]};
  }
  size_t maxChildren = 0;  // the most spans placed on one frame
  int label(const std::string& name) const {
    auto it = labels.find(name);
    return it == labels.end() ? 0 : it->second;
  }
};

// The transform on a frame of a run of keys, starting from the key it stood on last (a tween moves
// on one key at a time); gives back the key it stands on now. Inline: the tick calls it for every
// tweened child on every frame.
[[gnu::always_inline]] inline unsigned tweenAt(const Key* keys, unsigned n, unsigned i, int frame, Transform& out) {
  if (i >= n || keys[i].f > frame) i = 0;  // the parent went back: a loop or a jump
  while (i + 1 < n && keys[i + 1].f <= frame) ++i;
  const Key* k0 = &keys[i];
  const Key* k1 = i + 1 < n ? &keys[i + 1] : nullptr;
  if (!k1 || frame <= k0->f) {
    out = {k0->x, k0->y, k0->sx, k0->sy, k0->r, k0->a};
    return i;
  }
  float u = float(frame - k0->f) / float(k1->f - k0->f);
  if (k0->ease > 0) {  // ease out: fast start, soft landing
    float e = std::min(k0->ease, 100) / 100.f;
    u = (1 - e) * u + e * (1 - (1 - u) * (1 - u));
  } else if (k0->ease < 0) {
    float e = std::min(-k0->ease, 100) / 100.f;
    u = (1 - e) * u + e * u * u;
  }
  auto lerp = [u](float a, float b) { return a + (b - a) * u; };
  out = {lerp(k0->x, k1->x), lerp(k0->y, k1->y), lerp(k0->sx, k1->sx), lerp(k0->sy, k1->sy),
         lerp(k0->r, k1->r), lerp(k0->a, k1->a)};
  return i;
}

inline void Span::at(int frame, int& cursor, Transform& out) const {
  cursor = int(tweenAt(keys.data(), unsigned(keys.size()), unsigned(cursor), frame, out));
}

}  // namespace tt
