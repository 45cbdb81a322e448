// Symbols from their JSON: frames, labels, layers of spans, keys, sounds and hit shapes, checked field by field.
#include "assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <tuple>

#include "assets_io.h"
#include "engine.h"
#include "json_reader.h"

namespace fs = std::filesystem;
using json = tt::JsonNode;  // our own quick reader; the general parser only words a broken file's fault

namespace tt {

// --- symbols ---

namespace {

// Ten significant digits with no trailing zeros, so a limit reads in a message as it would be
// written by hand: 100 gives "100" and 0.5 gives "0.5".
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// Collects the faults of one symbol. A fault is recorded and reading goes on, so one load can
// report several; the caller decides whether to skip the item or keep a fallback. The errors list
// belongs to the Library and must outlive this.
struct Ctx {
  std::string where;
  std::vector<std::string>& errors;
  bool ok = true;
  void fail(const std::string& field, const std::string& msg) {
    errors.push_back(where + ": " + field + ": " + msg);
    ok = false;
  }
};

// A field's name for a message: a text, or a key's name made only when a message needs it (a span
// may hold thousands of keys, and almost none of them is ever named)
const std::string& fieldText(const std::string& field) { return field; }

// Holds a reference to the list's name, so it must not outlive the string it was made from. The
// text ends in a dot, ready for the field: index 3 of "layers[0][2].keys" gives
// "layers[0][2].keys[3].".
struct KeyField {
  const std::string& keys;  // "layers[0][2].keys"
  size_t i;
  operator std::string() const { return keys + "[" + std::to_string(i) + "]."; }
};
std::string fieldText(const KeyField& field) { return field; }

// Returns true only when out was written. On a missing or refused field out keeps what the caller
// put there, which is how defaults and inherited values survive. A missing field is a fault only
// when required.
template <class Field>
bool getInt(Ctx& c, const json& j, std::string_view key, const Field& field, int& out, bool required) {
  const json* found = j.find(key);
  if (!found) {
    if (required) c.fail(fieldText(field) + std::string(key), "missing");
    return false;
  }
  const json& v = *found;
  // The range is tested at 64 bits, unsigned values as unsigned, before anything is narrowed:
  // 4294967297 is refused here and does not come out as 1.
  if (!v.is_number_integer() || (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT32_MAX)
                                                          : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)) {
    c.fail(fieldText(field) + std::string(key), "must be a whole number");
    return false;
  }
  out = int(v.get<int64_t>());
  return true;
}

// A number within lo..hi: a finite value far outside what any picture uses would still overflow the
// renderer's arithmetic (a scale of 1e30 makes a NaN that becomes an int).
template <class Field>
bool getFloat(Ctx& c, const json& j, std::string_view key, const Field& field, float& out, double lo, double hi) {
  const json* found = j.find(key);
  if (!found) return false;
  if (!found->is_number()) {
    c.fail(fieldText(field) + std::string(key), "must be a number");
    return false;
  }
  double v = found->get<double>();
  // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
  if (!(v >= lo && v <= hi)) {
    c.fail(fieldText(field) + std::string(key), "must be " + num(lo) + ".." + num(hi));
    return false;
  }
  out = float(v);
  return true;
}

// Takes "#rrggbb" or "#rrggbbaa" and gives the color as 0xRRGGBBAA. On other input ok is false and
// the result is 0.
unsigned parseColor(const std::string& s, bool& ok) {
  ok = false;
  if (s.size() != 7 && s.size() != 9) return 0;
  if (s[0] != '#') return 0;
  for (size_t i = 1; i < s.size(); ++i)
    if (!isxdigit(static_cast<unsigned char>(s[i]))) return 0;
  // Cannot throw: the checks above leave six or eight hex digits, which fit in 32 bits.
  unsigned v = std::stoul(s.substr(1), nullptr, 16);
  ok = true;
  // Without an alpha pair the color is opaque: "#4a2e1f" becomes 0x4a2e1f shifted up 8 bits, plus
  // 0xff, which is 0x4a2e1fff.
  return s.size() == 7 ? (v << 8 | 0xff) : v;
}

// Fills span.keys in file order. The span's from and to must be set and checked before the call,
// as the key frames are held against them. The span may come out with no keys; the caller then
// adds one.
void parseKeys(Ctx& c, const json& arr, Span& span, const std::string& field) {
  if (!arr.is_array()) return c.fail(field, "must be a list of keys");
  if (arr.size() > 65535) return c.fail(field, "at most 65535 keys in a span");  // a clip counts them in 16 bits
  span.keys.reserve(arr.size());
  // What the first key inherits from: the Key defaults, at position 0, full scale, no rotation and
  // alpha 1.
  Key prev;
  prev.f = span.from;
  static const JsonNames known = {"f", "x", "y", "sx", "sy", "r", "a", "ease", "s"};
  for (size_t i = 0; i < arr.size(); ++i) {
    const KeyField kf{field, i};
    const json& k = arr[i];
    if (!k.is_object()) {
      c.fail(kf, "a key must be an object");
      continue;
    }
    for (auto& m : k.members())
      if (!known.count(m.name())) c.fail(fieldText(kf) + std::string(m.name()), "unknown field");
    // Fields left out keep the previous key's value: after {f:1, x:10}, the key {f:5, y:3} stands
    // at x 10, y 3. A skipped key never becomes prev, so the next one inherits from the last key
    // that was stored.
    Key key = prev;
    // Ease is not inherited: tweenAt applies it to the stretch that starts on this key alone.
    key.ease = 0;
    if (!getInt(c, k, "f", kf, key.f, true)) continue;
    if (key.f < span.from || key.f > span.to)
      c.fail(fieldText(kf) + "f", "key frame " + std::to_string(key.f) + " is outside its span " + std::to_string(span.from) +
                           ".." + std::to_string(span.to));
    // tweenAt walks forward while the next key's frame is not past the one asked for, so it
    // depends on ascending order.
    if (!span.keys.empty() && key.f <= span.keys.back().f) c.fail(fieldText(kf) + "f", "key frames must increase");
    getFloat(c, k, "x", kf, key.x, -kMaxPosition, kMaxPosition);
    getFloat(c, k, "y", kf, key.y, -kMaxPosition, kMaxPosition);
    float s;
    // Read before sx and sy, so that either can override it: {s:2, sy:3} gives sx 2 and sy 3.
    if (getFloat(c, k, "s", kf, s, -kMaxScale, kMaxScale)) key.sx = key.sy = s;
    getFloat(c, k, "sx", kf, key.sx, -kMaxScale, kMaxScale);
    getFloat(c, k, "sy", kf, key.sy, -kMaxScale, kMaxScale);
    getFloat(c, k, "r", kf, key.r, -kMaxRotation, kMaxRotation);
    getFloat(c, k, "a", kf, key.a, -kMaxAlpha, kMaxAlpha);
    // getInt has already stored the value when the range is tested, hence the reset to linear.
    if (getInt(c, k, "ease", kf, key.ease, false) && (key.ease < -100 || key.ease > 100)) {
      c.fail(fieldText(kf) + "ease", "must be -100..100 (percent)");
      key.ease = 0;
    }
    span.keys.push_back(key);
    prev = key;
  }
}

void parseHit(Ctx& c, const json& h, HitShape& hit) {
  if (!h.is_object() || h.size() != 1) return c.fail("hit", "must be one of {rect|ellipse|polygon: [numbers]}");
  auto [kind, v] = *h.items().begin();
  if (!v.is_array()) return c.fail("hit." + kind, "must be a list of numbers");
  for (auto& n : v) {
    if (!n.is_number()) return c.fail("hit." + kind, "must be a list of numbers");
    double d = n.get<double>();
    if (!(std::fabs(d) <= kMaxPosition)) return c.fail("hit." + kind, "numbers must be within -" + num(kMaxPosition) + ".." + num(kMaxPosition));
    hit.v.push_back(float(d));
  }
  // The kind is set only when the count and sizes fit, so a refused shape stays None even though
  // its numbers are already in hit.v. A polygon of 6 numbers is 3 points; 7 numbers are refused
  // because the last x has no y.
  if (kind == "rect" && hit.v.size() == 4 && hit.v[2] > 0 && hit.v[3] > 0) hit.kind = HitShape::Rect;
  else if (kind == "ellipse" && hit.v.size() == 4 && hit.v[2] > 0 && hit.v[3] > 0) hit.kind = HitShape::Ellipse;
  else if (kind == "polygon" && hit.v.size() >= 6 && hit.v.size() % 2 == 0) hit.kind = HitShape::Polygon;
  else c.fail("hit." + kind, "rect and ellipse take 4 numbers (sizes > 0), polygon at least 3 points");
}

}  // namespace

// Adds each symbol of one file to symbols_. When parsed is given, text is not read, and the
// document must stay alive during the call. Spans that show another symbol keep only its name
// here, so the order of definitions does not matter at this stage.
void Library::loadSymbols(const std::string& rel, const std::string& text, const JsonDoc* parsed) {
  // Declared out here because doc refers into it until the end of the method.
  JsonDoc read;
  std::string why;
  if (!parsed && !read.read(text, why)) {
    // say where: parse again with exceptions for the position
    try {
      auto again = nlohmann::json::parse(text);
      (void)again;
    } catch (const nlohmann::json::exception& e) {
      return error(rel + ": malformed JSON: " + e.what());
    }
    return error(rel + ": malformed JSON: " + why);  // well-formed, but past what our reader takes
  }
  const json& doc = parsed ? parsed->root() : read.root();
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    return error(rel + ": must be an object with \"symbols\": {name: symbol}");
  static const JsonNames knownSym = {"frames", "labels", "layers", "sounds", "hit", "text", "doc"};
  for (auto& [name, j] : doc["symbols"].items()) {
    Ctx c{rel + ": symbol \"" + name + "\"", errors_};
    // The first definition stays; the later one is reported and dropped.
    if (symbols_.count(name)) {
      c.fail("name", "defined twice (also in " + symbols_[name]->file + ")");
      continue;
    }
    if (!j.is_object()) {
      c.fail("symbol", "must be an object");
      continue;
    }
    for (auto& [k, v] : j.items())
      if (!knownSym.count(k)) c.fail(k, "unknown field");
    auto s = std::make_unique<Symbol>();
    s->name = name;
    s->file = rel;
    getInt(c, j, "frames", "", s->frames, false);
    if (s->frames < 1 || s->frames > kMaxFrames) {
      c.fail("frames", "must be 1.." + std::to_string(kMaxFrames));
      // The checks below use frames as their upper bound, so it must be valid even after a fault.
      s->frames = 1;
    }
    if (j.contains("labels")) {
      if (!j["labels"].is_object()) c.fail("labels", "must be an object {label: frame}");
      else
        for (auto& [l, f] : j["labels"].items()) {
          // read whole, never through int: 2^32 + 23 is not frame 23
          if (!f.is_number_integer()) {
            c.fail("labels." + l, "must be a frame number");
            continue;
          }
          // Printed from the 64-bit value, so the message shows the number that stands in the
          // file.
          const std::string shown = f.is_number_unsigned() ? std::to_string(f.get<uint64_t>()) : std::to_string(f.get<int64_t>());
          if (f.is_number_unsigned() ? f.get<uint64_t>() > uint64_t(s->frames) : f.get<int64_t>() > s->frames)
            c.fail("labels." + l, "frame " + shown + " is past the last frame " + std::to_string(s->frames));
          else if (f.get<int64_t>() < 1) c.fail("labels." + l, "frame " + shown + " is before the first frame");
          else s->labels[l] = int(f.get<int64_t>());
        }
    }
    if (j.contains("layers")) {
      if (!j["layers"].is_array()) c.fail("layers", "must be a list of layers");
      else
        for (size_t li = 0; li < j["layers"].size(); ++li) {
          const json& lj = j["layers"][li];
          std::string lf = "layers[" + std::to_string(li) + "]";
          // Added before the check, so a refused layer leaves an empty one and the layers after it
          // keep their numbers.
          s->layers.emplace_back();
          if (!lj.is_array()) {
            c.fail(lf, "a layer must be a list of spans");
            continue;
          }
          for (size_t si = 0; si < lj.size(); ++si) {
            const json& sj = lj[si];
            std::string sf = lf + "[" + std::to_string(si) + "].";
            static const JsonNames knownSpan = {"from", "to", "child", "symbol", "art", "keys"};
            if (!sj.is_object()) {
              c.fail(sf, "a span must be an object");
              continue;
            }
            for (auto& [k, v] : sj.items())
              if (!knownSpan.count(k)) c.fail(sf + k, "unknown field");
            Span sp;
            getInt(c, sj, "from", sf, sp.from, true);
            // A span without "to" lasts one frame. The default is set after from is read, and
            // getInt leaves it alone when "to" is absent.
            sp.to = sp.from;
            getInt(c, sj, "to", sf, sp.to, false);
            if (sp.from < 1 || sp.to < sp.from || sp.to > s->frames) {
              c.fail(sf + "from", "span " + std::to_string(sp.from) + ".." + std::to_string(sp.to) +
                                      " is not within frames 1.." + std::to_string(s->frames));
              continue;
            }
            if (sj.contains("child")) {
              if (!sj["child"].is_string()) c.fail(sf + "child", "must be a name");
              else sp.child = sj["child"];
            }
            bool hasSym = sj.contains("symbol") && sj["symbol"].is_string();
            bool hasArt = sj.contains("art") && sj["art"].is_string();
            // Equal means both or neither. A value that is not a text counts as absent.
            if (hasSym == hasArt) {
              c.fail(sf + "symbol", "a span has exactly one of \"symbol\" or \"art\" (a text)");
              continue;
            }
            if (hasSym) sp.symbolName = sj["symbol"];
            else sp.art = loadArt(sj["art"], c.where + ": " + sf + "art");
            if (sj.contains("keys")) parseKeys(c, sj["keys"], sp, sf + "keys");
            // Also reached when every key was refused. tweenAt reads the first key without asking
            // whether there is one, so a span must not be stored empty.
            if (sp.keys.empty()) {
              Key k;
              k.f = sp.from;
              sp.keys.push_back(k);
            }
            // Both ends are inclusive: 1..5 and 5..8 clash on frame 5, while 1..5 and 6..8 do not.
            // The new span is compared before it is added, so it never meets itself.
            for (auto& other : s->layers.back())
              if (sp.from <= other.to && other.from <= sp.to) {
                c.fail(sf + "from", "span " + std::to_string(sp.from) + ".." + std::to_string(sp.to) +
                                        " overlaps span " + std::to_string(other.from) + ".." +
                                        std::to_string(other.to) + " on the same layer");
                break;
              }
            s->layers.back().push_back(std::move(sp));
          }
        }
    }
    if (j.contains("sounds")) {
      if (!j["sounds"].is_object()) c.fail("sounds", "must be an object {frame: sound or [sounds]}");
      else
        for (auto& [f, v] : j["sounds"].items()) {
          // digits only, read without overflow: "99999999999" is no frame
          int fr = 0;
          // Nine digits at most keep stoi within an int, and refusing a leading zero leaves each
          // frame a single spelling: "7" but not "07".
          bool digits = !f.empty() && f.size() <= 9 && f[0] != '0';
          for (char ch : f) digits = digits && ch >= '0' && ch <= '9';
          if (digits) fr = std::stoi(f);
          if (!digits || fr < 1 || fr > s->frames) {
            c.fail("sounds." + f, "not a frame of the symbol");
            continue;
          }
          std::vector<std::string> names;
          if (v.is_string()) names.push_back(v);
          else if (v.is_array())
            for (auto& n : v)
              if (n.is_string()) names.push_back(n);
          if (names.empty()) c.fail("sounds." + f, "must name a sound");
          for (auto& n : names) {
            // loadSound records its own error and returns null, so sounds holds only loaded ones
            // while soundNames keeps each name. The Sound stays owned by the Library.
            Sound* snd = loadSound(n, c.where + ": sounds." + f);
            if (snd) s->sounds[fr].push_back(snd);
            s->soundNames[fr].push_back(n);
          }
        }
    }
    if (j.contains("hit")) parseHit(c, j["hit"], s->hit);
    if (j.contains("text")) {
      const json& t = j["text"];
      // Starts from the TextSpec defaults; a field that is absent or refused keeps its default.
      TextSpec ts;
      if (!t.is_object()) c.fail("text", "must be an object");
      else {
        // True only when out was written, so the color below is parsed only when one was given.
        auto text = [&](const char* key, std::string& out) {
          if (!t.contains(key)) return false;
          if (!t[key].is_string()) return c.fail(std::string("text.") + key, "must be a text"), false;
          out = t[key].get<std::string>();
          return true;
        };
        text("font", ts.font);
        getFloat(c, t, "size", "text.", ts.size, 1, kMaxTextSize);
        getFloat(c, t, "w", "text.", ts.w, 1, kMaxPosition);
        text("value", ts.value);
        text("align", ts.align);
        std::string color;
        if (text("color", color)) {
          bool ok;
          ts.color = parseColor(color, ok);
          if (!ok) c.fail("text.color", "must be #rrggbb or #rrggbbaa");
        }
        // Tested even when no font was named, so the default font must exist as well.
        if (fontPath(ts.font).empty()) c.fail("text.font", "font \"" + shownName(ts.font) + "\" not found in fonts/");
      }
      s->text = ts;
    }
    // Stored even when some fields were refused; the faults are in errors_, and a later symbol of
    // the same name is still caught as a duplicate.
    symbols_[name] = std::move(s);
  }
}

}  // namespace tt
