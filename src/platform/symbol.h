#pragma once
// Symbols: immutable timelines loaded from the asset JSON files.
#include <map>
#include <memory>
#include <optional>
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
  int from = 1, to = 1;
  std::string child;        // instance name, may be empty
  std::string symbolName;   // a clip span
  std::string artName;      // or an art span
  const Symbol* symbol = nullptr;
  Art* art = nullptr;
  std::vector<Key> keys;    // sorted by f, at least one
  Transform at(int frame) const;
};

struct Symbol {
  std::string name, file;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<std::vector<Span>> layers;  // bottom to top
  std::map<int, std::vector<Sound*>> sounds;
  std::map<int, std::vector<std::string>> soundNames;
  HitShape hit;
  std::optional<TextSpec> text;
  // active[frame] = (layer, span) pairs placed on that frame, bottom to top
  std::vector<std::vector<std::pair<int, int>>> active;
  // changes[f]: some span starts on f or ends on f - 1 (stepping onto f changes the children)
  std::vector<char> changes;
  int label(const std::string& name) const {
    auto it = labels.find(name);
    return it == labels.end() ? 0 : it->second;
  }
};

}  // namespace tt
