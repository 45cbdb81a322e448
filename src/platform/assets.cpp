/*
 * Turns folders of JSON symbols, SVG pictures and WAV sounds into the library the engine plays
 * from, gathering faults as messages rather than stopping at the first. load() reads each JSON
 * file symbol by symbol and pulls in the art and sounds named there; resolve() then links symbols
 * to each other, which must wait until the files are read because a span may name a symbol from a
 * later one. Pictures are vetted as text when loaded, before anything draws them. checkScripts()
 * compares the linked library with the registered classes, so it belongs after loading.
 */
#include "assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tt {

// Splits at the first slash: root "assets" and name "tunnel/plant" give
// "assets/tunnel/art/plant.svg". A name without a slash gives "". The disk is not consulted, so
// the path may not exist.
std::string artFile(const std::string& root, const std::string& name) {
  auto slash = name.find('/');
  if (slash == std::string::npos) return "";
  return root + "/" + name.substr(0, slash) + "/art/" + name.substr(slash + 1) + ".svg";
}
std::string soundFile(const std::string& root, const std::string& name) {
  auto slash = name.find('/');
  if (slash == std::string::npos) return "";
  return root + "/" + name.substr(0, slash) + "/sounds/" + name.substr(slash + 1) + ".wav";
}

namespace {

// Binary mode keeps the bytes as they are on disk, which the offsets in wavSeconds() depend on.
// When the file cannot be opened, out keeps its old value.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Names are plain: letters, digits, _ - and one slash between area and name. No way out of assets/.
bool plainName(const std::string& n) {
  // regex_match has to fit the whole string, so "a/b/c" and "../b" both fail. The pattern is
  // static because building it is slow and each asset name passes through here.
  static const std::regex re("[A-Za-z0-9_\\-]+/[A-Za-z0-9_\\-]+");
  return std::regex_match(n, re);
}

}  // namespace

// Length of a PCM WAV in seconds; -1 for anything else (not RIFF/WAVE, not PCM, no data).
double wavSeconds(const std::string& data) {
  // compare() gives 0 for a match, so a true value here means that the tag differs.
  if (data.size() < 12 || data.compare(0, 4, "RIFF") || data.compare(8, 4, "WAVE")) return -1;
  uint64_t p = 12;  // 64 bits: a chunk length near 4 GB must not wrap round to an earlier chunk
  unsigned rate = 0, block = 0;
  bool pcm = false;
  while (p + 8 <= data.size()) {
    std::string id = data.substr(size_t(p), 4);
    uint32_t len;
    std::memcpy(&len, data.data() + p + 4, 4);
    // Past the 8-byte chunk header lie the format tag (offset 8), the sample rate (12) and the
    // bytes of one sample across all channels (20). They are copied with memcpy because a chunk
    // may start at an unaligned address, and as they stand, so this relies on a little-endian
    // machine.
    if (id == "fmt " && p + 8 + 16 <= data.size()) {
      uint16_t tag, b;
      std::memcpy(&tag, data.data() + p + 8, 2);
      std::memcpy(&rate, data.data() + p + 12, 4);
      std::memcpy(&b, data.data() + p + 20, 2);
      pcm = tag == 1;
      block = b;
    } else if (id == "data") {
      // The format must come before the data, since the length cannot be worked out without it;
      // this also keeps zero out of the divisions below.
      if (!pcm || !rate || !block) return -1;
      // A length that runs past the end of the file is cut to the bytes present. At 44100 Hz,
      // 16-bit stereo, block is 4, so 176400 bytes are 44100 samples, or 1.0 s.
      uint64_t n = std::min<uint64_t>(len, data.size() - p - 8);
      return double(n / block) / rate;
    }
    // Chunks are padded to an even length: a len of 5 moves p on by 8 + 5 + 1 = 14.
    p += 8 + uint64_t(len) + (len & 1);
  }
  return -1;
}

namespace {

// What the bundled SVG rasteriser cannot take safely, found before it ever sees the file: a gradient
// with fewer than two stops, numbers far outside any picture, stroke work past what a picture needs.
std::string svgHazard(const std::string& svg) {
  // The scan works on raw text, not on parsed XML, so digits inside names and comments are counted
  // too, such as the 1 of "x1".
  size_t numbers = 0;
  for (size_t i = 0; i < svg.size(); ++i) {
    char c = svg[i];
    // Without this skip a colour such as "#1e9000" would be read as the number 1e9000, which
    // overflows to infinity, and a good picture would be refused.
    if (c == '#') {  // a colour ("#f3e8d0") or a link ("#g1"): not numbers
      while (i + 1 < svg.size() && std::isalnum(static_cast<unsigned char>(svg[i + 1]))) ++i;
      continue;
    }
    // A sign or a dot starts a number only when a digit follows. In "-.5" the scan therefore
    // starts at the dot and reads 0.5; the lost sign makes no difference, as only the size is
    // tested.
    bool starts = (c >= '0' && c <= '9') || ((c == '.' || c == '-' || c == '+') && i + 1 < svg.size() &&
                                             std::isdigit(static_cast<unsigned char>(svg[i + 1])));
    if (!starts) continue;
    // a number after a letter is still a number: path data writes "Q63.5" and "1e8"
    char* end = nullptr;
    double v = std::strtod(svg.c_str() + i, &end);
    if (end == svg.c_str() + i) continue;
    if (!std::isfinite(v) || std::fabs(v) > 1e5) return "holds a number out of range (" + svg.substr(i, std::min<size_t>(12, size_t(end - svg.c_str()) - i)) + ")";
    ++numbers;
    // Steps back to the last character of the number, so that the loop's ++i carries on right
    // after it.
    i = size_t(end - svg.c_str()) - 1;
  }
  if (numbers > 200000) return "has too many numbers for one picture";
  for (const char* g : {"<linearGradient", "<radialGradient"}) {
    for (size_t at = svg.find(g); at != std::string::npos; at = svg.find(g, at + 1)) {
      size_t close = svg.find('>', at);
      if (close == std::string::npos) return "has an unfinished gradient";
      if (svg[close - 1] == '/') continue;  // takes its stops from another gradient
      // g + 1 drops the '<', so this looks for "</linearGradient" or "</radialGradient". If there
      // is no closing tag, the rest of the file counts as the body.
      size_t end = svg.find(std::string("</") + (g + 1), close);
      std::string body = svg.substr(close, end == std::string::npos ? std::string::npos : end - close);
      size_t stops = 0;
      for (size_t k = body.find("<stop"); k != std::string::npos; k = body.find("<stop", k + 1)) ++stops;
      if (stops < 2) return "has a gradient with fewer than two stops";
    }
  }
  return "";
}

// The cast matters: isalnum() is undefined for a negative char, which bytes above 127 can be.
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'; }

// Reads the picture's XML through: every tag finished, every attribute quoted, every element closed
// in order, and one <svg> root whose width and height (when given) are not negative. That is what a
// cut-off or garbled file breaks, and finding it needs no rasterising.
std::string svgStructure(const std::string& s) {
  const size_t n = s.size();
  // The elements still open, innermost last. The views point into s, so no text is copied.
  std::vector<std::string_view> open;
  bool root = false;
  auto starts = [&](size_t p, std::string_view w) { return s.compare(p, w.size(), w) == 0; };
  auto skipSpace = [&](size_t& p) {
    while (p < n && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
  };
  for (size_t i = 0;;) {
    const size_t lt = s.find('<', i);
    if (lt == std::string::npos) break;
    // comments, CDATA, <?xml ...?> and declarations hold no elements
    for (auto [from, to, what] : {std::tuple<std::string_view, std::string_view, const char*>{"<!--", "-->", "comment"},
                                  {"<![CDATA[", "]]>", "CDATA section"}, {"<?", "?>", "processing instruction"}})
      if (starts(lt, from)) {
        size_t e = s.find(to, lt + from.size());
        if (e == std::string::npos) return std::string("ends inside a ") + what;
        i = e + to.size();
        break;
      }
    // i has passed lt only when the loop above skipped a comment, a CDATA section or an
    // instruction. Its break left just that inner loop, so the search for the next '<' is
    // restarted here.
    if (i > lt) continue;
    if (starts(lt, "<!")) {  // <!DOCTYPE ...>, perhaps with [ ... ] inside
      size_t e = lt + 2;
      // A '>' inside brackets does not end the declaration: in <!DOCTYPE svg [<!ENTITY a "b">]>
      // the first '>' is met at depth 1 and passed over, and the last one, at depth 0, ends it.
      for (int depth = 0; e < n && !(s[e] == '>' && depth <= 0); ++e) depth += s[e] == '[' ? 1 : s[e] == ']' ? -1 : 0;
      if (e >= n) return "ends inside a declaration";
      i = e + 1;
      continue;
    }
    const bool closing = lt + 1 < n && s[lt + 1] == '/';
    // closing adds 0 or 1, which steps over the '/' of an end tag.
    size_t p = lt + 1 + closing;
    const size_t nb = p;
    while (p < n && nameChar(s[p])) ++p;
    if (p == nb) return "has a '<' that starts no tag (byte " + std::to_string(lt) + ")";
    const std::string_view name(s.data() + nb, p - nb);
    const std::string tag = "<" + std::string(closing ? "/" : "") + std::string(name) + ">";
    if (closing) {
      skipSpace(p);
      if (p >= n || s[p] != '>') return "has an unfinished " + tag;
      // Only the innermost element may be closed, so <g><path></g> is refused: open.back() is
      // still "path" when </g> arrives.
      if (open.empty() || open.back() != name) return "closes " + tag + " where it is not open";
      open.pop_back();
      i = p + 1;
      continue;
    }
    // An element met while nothing is open is a root, and a second one means two documents run
    // together.
    const bool isRoot = open.empty();
    if (isRoot && root) return "has a second root element " + tag;
    // A namespace prefix is allowed, as in <s:svg>; the size test makes sure that the prefix is
    // not empty.
    if (isRoot && name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg"))
      return "starts with " + tag + ", not <svg>";
    root = root || isRoot;
    bool selfClosed = false;
    for (;;) {
      skipSpace(p);
      if (p >= n) return "ends inside " + tag;
      if (s[p] == '>') break;
      if (s[p] == '/') {
        if (p + 1 >= n || s[p + 1] != '>') return "has a stray '/' in " + tag;
        selfClosed = true;
        // Leaves p on the '>', just as the plain ending does, so that i = p + 1 after the loop
        // fits both.
        ++p;
        break;
      }
      const size_t ab = p;
      while (p < n && nameChar(s[p])) ++p;
      if (p == ab) return "has a stray '" + std::string(1, s[p]) + "' in " + tag;
      const std::string_view attr(s.data() + ab, p - ab);
      skipSpace(p);
      if (p >= n || s[p] != '=') return "has an attribute without a value (" + std::string(attr) + ") in " + tag;
      ++p;
      skipSpace(p);
      if (p >= n || (s[p] != '"' && s[p] != '\'')) return "has an unquoted attribute (" + std::string(attr) + ") in " + tag;
      // Looks for the same quote that opened the value, so a '>' or the other kind of quote inside
      // it is passed over.
      const size_t e = s.find(s[p], p + 1);
      if (e == std::string::npos) return "ends inside the attribute " + std::string(attr) + " of " + tag;
      if (isRoot && (attr == "width" || attr == "height")) {
        // strtod stops at a unit, so "24px" gives 24. The test is written as !(v >= 0) because NaN
        // fails every comparison and is refused that way too.
        double v = std::strtod(s.c_str() + p + 1, nullptr);
        if (!(v >= 0) || !std::isfinite(v)) return "has a negative or unreadable " + std::string(attr) + " on <svg>";
      }
      p = e + 1;
    }
    // A self-closed element has no end tag to wait for, so it is not put on the stack.
    if (!selfClosed) open.push_back(name);
    i = p + 1;
  }
  if (!open.empty()) return "ends inside <" + std::string(open.back()) + ">";
  if (!root) return "has no <svg> element";
  return "";
}

}  // namespace

// --- art ---

SDL_Surface* Art::rasterize(float scale) const {
  // The caller owns the surface returned and must free it; null means failure. Sizes round up, so
  // 100.2 units at scale 1.5 give 151 pixels. They stay double until the limit is tested, because
  // a huge value would not fit an int, and the negated test refuses NaN as well.
  double fw = std::ceil(double(vw) * scale), fh = std::ceil(double(vh) * scale);
  if (!(fw <= kMaxTexture && fh <= kMaxTexture)) return nullptr;  // never a texture past what a GPU takes
  int w = std::max(1, int(fw)), h = std::max(1, int(fh));
  // The stream reads data in place, so data must not change until it is closed.
  // IMG_LoadSizedSVG_RW leaves the stream open, hence the close on success and failure alike.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  // buildMask() reads each pixel as a 32-bit word with alpha in the top byte, which only this
  // format promises. If the conversion fails, c is null and so is the result.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

// Does nothing once a mask exists or when s is null, so it can be handed any surface of this
// picture; the caller keeps ownership of s.
void Art::buildMask(SDL_Surface* s) {
  if (maskBuilt || !s) return;
  maskBuilt = true;
  // one cell per stage unit at most: fine enough for a finger, small enough to keep
  float step = std::max(1.f, std::max(s->w / vw, s->h / vh));
  // For a view 100 units wide drawn at 200 pixels, step is 2 and the mask has 100 columns; drawn
  // at 50 pixels, step stays 1 and it has 50.
  mw = std::max(1, int(s->w / step));
  mh = std::max(1, int(s->h / step));
  mask.assign(size_t(mw) * mh, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < mh; ++y) {
    // pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before it is read as pixels.
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + int(y * step) * s->pitch);
    // The shift leaves alpha, 0..255. Pixels at 16 or below count as empty, so a faint edge does
    // not answer a touch.
    for (int x = 0; x < mw; ++x) mask[size_t(y) * mw + x] = (row[int(x * step)] >> 24) > 16;
  }
  SDL_UnlockSurface(s);
}

// Hit test in viewBox units: the bounding box first, then the alpha mask, which is built on the
// first call that needs it.
bool Art::contains(float lx, float ly) {
  if (lx < vx || ly < vy || lx >= vx + vw || ly >= vy + vh) return false;
  if (!maskBuilt) {
    // The mask needs little detail, so the longer side is held to 512 pixels: a picture 2048 wide
    // is drawn at 0.25, while one under 512 is not enlarged.
    SDL_Surface* s = rasterize(std::min(1.f, 512.f / std::max(vw, vh)));
    buildMask(s);
    if (s) SDL_FreeSurface(s);
    // Set even when drawing failed, so a picture that cannot be drawn is not tried again on each
    // call. Its mask stays empty, and then the whole box counts as a hit.
    maskBuilt = true;
  }
  if (mask.empty()) return true;
  // Scales the position to a cell: 25 units into a view 100 wide with 50 columns is column 12. The
  // clamp catches a result rounded up to mw at the far edge.
  int mx = std::clamp(int((lx - vx) / vw * mw), 0, mw - 1);
  int my = std::clamp(int((ly - vy) / vh * mh), 0, mh - 1);
  return mask[size_t(my) * mw + mx] != 0;
}

// Reads the viewBox and refuses what the rasteriser must never see; "" when the picture may be drawn.
std::string Art::check() {
  static const std::regex vb("viewBox\\s*=\\s*[\"']\\s*([-0-9.eE]+)[ ,]+([-0-9.eE]+)[ ,]+([-0-9.eE]+)[ ,]+([-0-9.eE]+)");
  std::smatch m;
  bool vbOk = false;
  if (std::regex_search(data, m, vb)) {
    double v[4];
    vbOk = true;
    for (int i = 0; i < 4; ++i) {
      std::string t = m[i + 1];
      char* end = nullptr;
      v[i] = std::strtod(t.c_str(), &end);
      // The pattern also lets through pieces such as "1-2" or "e"; requiring strtod to reach the
      // end of the text refuses them.
      vbOk = vbOk && !t.empty() && *end == 0 && std::isfinite(v[i]);
    }
    // a picture is at most a few stage widths; beyond that it is a broken file, not art
    vbOk = vbOk && std::fabs(v[0]) <= kMaxArtSize && std::fabs(v[1]) <= kMaxArtSize && v[2] > 0 && v[3] > 0 &&
           v[2] <= kMaxArtSize && v[3] <= kMaxArtSize;
    // The four fields are written together or not at all, so a refused viewBox leaves no mix of
    // old and new values.
    if (vbOk) vx = float(v[0]), vy = float(v[1]), vw = float(v[2]), vh = float(v[3]);
  }
  if (!vbOk) return "has no usable viewBox (4 numbers, sizes 0.." + std::to_string(int(kMaxArtSize)) + ")";
  if (std::string why = svgHazard(data); !why.empty()) return why;
  return svgStructure(data);
}

// Loads a picture once and hands out the same pointer afterwards; the library keeps ownership. A
// failure is not remembered, so a bad name used in two places is reported for each, with its own
// where.
Art* Library::loadArt(const std::string& name, const std::string& where) {
  auto it = arts_.find(name);
  if (it != arts_.end()) return it->second.get();
  if (!plainName(name)) {
    error(where + ": art \"" + name + "\" is not a plain area/name");
    return nullptr;
  }
  std::string path = findFile(artFile, name);
  if (path.empty()) {
    // Each folder was searched, but the message names only the last one, which is looked in first.
    // roots_ must not be empty here.
    error(where + ": art \"" + name + "\" not found (" + artFile(roots_.back(), name) + ")");
    return nullptr;
  }
  auto a = std::make_unique<Art>();
  a->name = name;
  a->path = path;
  if (!readFile(path, a->data) || a->data.find("<svg") == std::string::npos) {
    error(where + ": art \"" + name + "\": " + path + " is not an SVG file");
    return nullptr;
  }
  if (std::string why = a->check(); !why.empty()) {
    error(where + ": art \"" + name + "\": " + path + " " + why);
    return nullptr;
  }
  // Taken before the move, after which a is null.
  Art* raw = a.get();
  arts_[name] = std::move(a);
  return raw;
}

// The file of a name in the last asset folder that has it ("" when none does).
std::string Library::findFile(std::string (*fileOf)(const std::string&, const std::string&), const std::string& name) const {
  // Walked backwards so that a later folder overrides an earlier one: loaded as {base, extra}, a
  // picture present in both comes from extra.
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    if (fs::exists(fileOf(*r, name))) return fileOf(*r, name);
  return "";
}

// For names chosen while the game runs. A name that is malformed or has no file gives null without
// an error; a file that exists but is refused is still reported, through loadArt().
Art* Library::loadArtByName(const std::string& name) {
  if (Art* a = art(name)) return a;
  if (!plainName(name) || findFile(artFile, name).empty()) return nullptr;
  return loadArt(name, "runtime");
}

// Looks only among the pictures already loaded and does not touch the disk; null when the name is
// not there.
Art* Library::art(const std::string& name) {
  auto it = arts_.find(name);
  return it == arts_.end() ? nullptr : it->second.get();
}

// Follows loadArt(): one load per name, and failures are reported but not remembered. Only the
// path and the length are kept; the samples are dropped on return.
Sound* Library::loadSound(const std::string& name, const std::string& where) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second.get();
  if (!plainName(name)) {
    error(where + ": sound \"" + name + "\" is not a plain area/name");
    return nullptr;
  }
  std::string path = findFile(soundFile, name);
  std::string data;
  if (path.empty() || !readFile(path, data)) {
    error(where + ": sound \"" + name + "\" not found (" + soundFile(roots_.back(), name) + ")");
    return nullptr;
  }
  double secs = wavSeconds(data);
  // Only the -1 is refused, so a WAV with an empty data chunk loads with a length of 0 seconds.
  if (secs < 0) {
    error(where + ": sound \"" + name + "\": " + path + " is not a PCM WAV file");
    return nullptr;
  }
  auto s = std::make_unique<Sound>();
  s->name = name;
  s->path = path;
  s->seconds = secs;
  Sound* raw = s.get();
  sounds_[name] = std::move(s);
  return raw;
}

Sound* Library::sound(const std::string& name) {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second.get();
}

// Asset folders come before fontDirs. The folders are tried last to first, like art, but fontDirs
// in the order given, and in each place .ttf is tried before .otf.
std::string Library::fontPath(const std::string& font) const {
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    for (const char* ext : {".ttf", ".otf"}) {
      std::string p = *r + "/fonts/" + font + ext;
      if (fs::exists(p)) return p;
    }
  for (auto& d : fontDirs)
    for (const char* ext : {".ttf", ".otf"})
      if (fs::exists(d + "/" + font + ext)) return d + "/" + font + ext;
  return "";
}

const Symbol* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

// --- symbols ---

namespace {

// Gathers the faults of one symbol under a common prefix. fail() does not throw, so parsing goes
// on and a single load can report several faults.
struct Ctx {
  std::string where;
  std::vector<std::string>& errors;
  bool ok = true;
  void fail(const std::string& field, const std::string& msg) {
    errors.push_back(where + ": " + field + ": " + msg);
    ok = false;
  }
};

// Returns true only when out was written. A missing or bad value leaves it alone, so callers put
// their default there first.
bool getInt(Ctx& c, const json& j, const char* key, const std::string& field, int& out, bool required) {
  if (!j.contains(key)) {
    if (required) c.fail(field + key, "missing");
    return false;
  }
  const json& v = j[key];
  // Unsigned values are compared as uint64_t, because one above the int64_t range could come out
  // negative and slip past the limit. A value written as 3.0 is refused too, since the parser
  // keeps it as a float.
  if (!v.is_number_integer() || (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT32_MAX)
                                                          : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)) {
    c.fail(field + key, "must be a whole number");
    return false;
  }
  out = int(v.get<int64_t>());
  return true;
}

bool getFloat(Ctx& c, const json& j, const char* key, const std::string& field, float& out) {
  if (!j.contains(key)) return false;
  if (!j[key].is_number()) {
    c.fail(field + key, "must be a number");
    return false;
  }
  out = j[key].get<float>();
  // Tested after narrowing, so it also catches a number such as 1e300, which fits a double but not
  // a float.
  if (!std::isfinite(out)) c.fail(field + key, "must be finite");
  return true;
}

// Packs a colour as 0xRRGGBBAA. "#102030" gives 0x102030ff, opaque, and "#10203080" gives
// 0x10203080. On bad input ok is false and the result is 0.
unsigned parseColor(const std::string& s, bool& ok) {
  ok = false;
  if (s.size() != 7 && s.size() != 9) return 0;
  if (s[0] != '#') return 0;
  for (size_t i = 1; i < s.size(); ++i)
    if (!isxdigit(static_cast<unsigned char>(s[i]))) return 0;
  // stoul cannot throw here: the characters are known to be hex digits, and at most eight of them
  // fit 32 bits.
  unsigned v = std::stoul(s.substr(1), nullptr, 16);
  ok = true;
  return s.size() == 7 ? (v << 8 | 0xff) : v;
}

void parseKeys(Ctx& c, const json& arr, Span& span, const std::string& field) {
  if (!arr.is_array()) return c.fail(field, "must be a list of keys");
  if (arr.size() > 65535) return c.fail(field, "at most 65535 keys in a span");  // a clip counts them in 16 bits
  Key prev;
  prev.f = span.from;
  static const std::set<std::string> known = {"f", "x", "y", "sx", "sy", "r", "a", "ease", "s"};
  for (size_t i = 0; i < arr.size(); ++i) {
    std::string kf = field + "[" + std::to_string(i) + "].";
    const json& k = arr[i];
    if (!k.is_object()) {
      c.fail(kf, "a key must be an object");
      continue;
    }
    for (auto& [name, v] : k.items())
      if (!known.count(name)) c.fail(kf + name, "unknown field");
    // A key starts as a copy of the one before, so a field left out keeps its value:
    // {"f":1,"x":10} then {"f":5,"y":3} puts x at 10 on frame 5 as well. ease alone is reset, so
    // it must be given on each key that wants it.
    Key key = prev;
    key.ease = 0;
    // A key without a usable frame is dropped, and prev stays as it was for the next one. The
    // later faults only report, and the key is still stored.
    if (!getInt(c, k, "f", kf, key.f, true)) continue;
    if (key.f < span.from || key.f > span.to)
      c.fail(kf + "f", "key frame " + std::to_string(key.f) + " is outside its span " + std::to_string(span.from) +
                           ".." + std::to_string(span.to));
    if (!span.keys.empty() && key.f <= span.keys.back().f) c.fail(kf + "f", "key frames must increase");
    getFloat(c, k, "x", kf, key.x);
    getFloat(c, k, "y", kf, key.y);
    float s;
    // "s" sets both scales and is read before "sx" and "sy", so either can override it:
    // {"s":2,"sy":1} gives sx 2 and sy 1.
    if (getFloat(c, k, "s", kf, s)) key.sx = key.sy = s;
    getFloat(c, k, "sx", kf, key.sx);
    getFloat(c, k, "sy", kf, key.sy);
    getFloat(c, k, "r", kf, key.r);
    getFloat(c, k, "a", kf, key.a);
    if (getInt(c, k, "ease", kf, key.ease, false) && (key.ease < -100 || key.ease > 100)) {
      c.fail(kf + "ease", "must be -100..100 (percent)");
      key.ease = 0;
    }
    span.keys.push_back(key);
    prev = key;
  }
}

void parseHit(Ctx& c, const json& h, HitShape& hit) {
  if (!h.is_object() || h.size() != 1) return c.fail("hit", "must be one of {rect|ellipse|polygon: [numbers]}");
  // The size test above makes begin() valid. The one key names the kind of shape and its value
  // holds the numbers.
  auto [kind, v] = *h.items().begin();
  if (!v.is_array()) return c.fail("hit." + kind, "must be a list of numbers");
  for (auto& n : v) {
    if (!n.is_number()) return c.fail("hit." + kind, "must be a list of numbers");
    hit.v.push_back(n.get<float>());
  }
  // The kind is set only once the count and the sizes fit, so a faulty shape keeps its numbers but
  // not a kind to read them by.
  if (kind == "rect" && hit.v.size() == 4 && hit.v[2] > 0 && hit.v[3] > 0) hit.kind = HitShape::Rect;
  else if (kind == "ellipse" && hit.v.size() == 4 && hit.v[2] > 0 && hit.v[3] > 0) hit.kind = HitShape::Ellipse;
  else if (kind == "polygon" && hit.v.size() >= 6 && hit.v.size() % 2 == 0) hit.kind = HitShape::Polygon;
  else c.fail("hit." + kind, "rect and ellipse take 4 numbers (sizes > 0), polygon at least 3 points");
}

}  // namespace

void Library::loadFile(const std::string& root, const std::string& file) {
  std::string text;
  if (!readFile(file, text)) return error(fs::relative(file, root).string() + ": cannot be read");
  loadText(root, file, text);
}

void Library::loadText(const std::string& root, const std::string& file, const std::string& text) {
  // Works on the text of the paths alone, so it also serves loadString(), whose file need not
  // exist.
  std::string rel = fs::path(file).lexically_relative(root).string();
  try {
    loadSymbols(rel, text);
  } catch (const std::exception& e) {  // a number past double range, say: the file is broken, not the game
    // Symbols stored before the exception stay in the library; the rest of the file is lost.
    error(rel + ": malformed JSON: " + e.what());
  }
}

void Library::loadSymbols(const std::string& rel, const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    // say where: parse again with exceptions for the position
    try {
      json again = json::parse(text);
      (void)again;
    } catch (const json::exception& e) {
      return error(rel + ": malformed JSON: " + e.what());
    }
    return error(rel + ": malformed JSON");
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    return error(rel + ": must be an object with \"symbols\": {name: symbol}");
  static const std::set<std::string> knownSym = {"frames", "labels", "layers", "sounds", "hit", "text", "doc"};
  for (auto& [name, j] : doc["symbols"].items()) {
    Ctx c{rel + ": symbol \"" + name + "\"", errors_};
    // The first definition stays. Unlike art and sound files, a symbol cannot be overridden from a
    // later folder.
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
    if (s->frames < 1 || s->frames > 100000) {
      c.fail("frames", "must be 1..100000");
      // Gives the label, span and sound checks below a valid range to test against.
      s->frames = 1;
    }
    if (j.contains("labels")) {
      if (!j["labels"].is_object()) c.fail("labels", "must be an object {label: frame}");
      else
        for (auto& [l, f] : j["labels"].items()) {
          if (!f.is_number_integer()) c.fail("labels." + l, "must be a frame number");
          else if (f.get<int>() < 1 || f.get<int>() > s->frames)
            c.fail("labels." + l, "frame " + std::to_string(f.get<int>()) + " is past the last frame " +
                                      std::to_string(s->frames));
          else s->labels[l] = f.get<int>();
        }
    }
    if (j.contains("layers")) {
      if (!j["layers"].is_array()) c.fail("layers", "must be a list of layers");
      else
        for (size_t li = 0; li < j["layers"].size(); ++li) {
          const json& lj = j["layers"][li];
          std::string lf = "layers[" + std::to_string(li) + "]";
          // Added before the layer is checked, so that a bad one still takes its place and layer
          // numbers in later messages match the JSON.
          s->layers.emplace_back();
          if (!lj.is_array()) {
            c.fail(lf, "a layer must be a list of spans");
            continue;
          }
          for (size_t si = 0; si < lj.size(); ++si) {
            const json& sj = lj[si];
            std::string sf = lf + "[" + std::to_string(si) + "].";
            static const std::set<std::string> knownSpan = {"from", "to", "child", "symbol", "art", "keys"};
            if (!sj.is_object()) {
              c.fail(sf, "a span must be an object");
              continue;
            }
            for (auto& [k, v] : sj.items())
              if (!knownSpan.count(k)) c.fail(sf + k, "unknown field");
            Span sp;
            getInt(c, sj, "from", sf, sp.from, true);
            // A span without "to" lasts one frame.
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
            // The flags are equal when both are given or neither is, so one test covers both
            // mistakes.
            if (hasSym == hasArt) {
              c.fail(sf + "symbol", "a span has exactly one of \"symbol\" or \"art\" (a text)");
              continue;
            }
            // A symbol is kept as a name for resolve() to link. Art loads at once and may be null;
            // the error is then already recorded, and resolve() leaves the span out of its frame
            // tables.
            if (hasSym) sp.symbolName = sj["symbol"];
            else sp.art = loadArt(sj["art"], c.where + ": " + sf + "art");
            if (sj.contains("keys")) parseKeys(c, sj["keys"], sp, sf + "keys");
            // Makes sure that a stored span has at least one key, at its start with default
            // values, so keys.front() is valid.
            if (sp.keys.empty()) {
              Key k;
              k.f = sp.from;
              sp.keys.push_back(k);
            }
            // Both ends belong to a span, so 1..5 and 5..8 clash on frame 5 while 1..5 and 6..8 do
            // not. A clash is reported once and the span is still stored.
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
          int fr = std::atoi(f.c_str());
          // Turning the number back into text refuses keys that atoi accepts in part: "3a" and
          // "03" both read as 3, but neither equals "3".
          if (fr < 1 || fr > s->frames || std::to_string(fr) != f) {
            c.fail("sounds." + f, "not a frame of the symbol");
            continue;
          }
          std::vector<std::string> names;
          if (v.is_string()) names.push_back(v);
          else if (v.is_array())
            for (auto& n : v)
              if (n.is_string()) names.push_back(n);
          if (names.empty()) c.fail("sounds." + f, "must name a sound");
          // soundNames lists what the JSON asked for, even where loading failed; sounds holds only
          // what loaded.
          for (auto& n : names) {
            Sound* snd = loadSound(n, c.where + ": sounds." + f);
            if (snd) s->sounds[fr].push_back(snd);
            s->soundNames[fr].push_back(n);
          }
        }
    }
    if (j.contains("hit")) parseHit(c, j["hit"], s->hit);
    if (j.contains("text")) {
      const json& t = j["text"];
      TextSpec ts;
      if (!t.is_object()) c.fail("text", "must be an object");
      else {
        // Returns true only when out was written, so fields left out keep the defaults of
        // TextSpec.
        auto text = [&](const char* key, std::string& out) {
          if (!t.contains(key)) return false;
          if (!t[key].is_string()) return c.fail(std::string("text.") + key, "must be a text"), false;
          out = t[key].get<std::string>();
          return true;
        };
        text("font", ts.font);
        getFloat(c, t, "size", "text.", ts.size);
        getFloat(c, t, "w", "text.", ts.w);
        text("value", ts.value);
        text("align", ts.align);
        std::string color;
        if (text("color", color)) {
          bool ok;
          ts.color = parseColor(color, ok);
          if (!ok) c.fail("text.color", "must be #rrggbb or #rrggbbaa");
        }
        // Tested whether or not the JSON names a font, so the default font has to be present too.
        if (fontPath(ts.font).empty()) c.fail("text.font", "font \"" + ts.font + "\" not found in fonts/");
      }
      s->text = ts;
    }
    // Stored even with faults, so that spans naming this symbol do not add "unknown symbol" errors
    // that would hide the real one.
    symbols_[name] = std::move(s);
  }
}

// Links the spans, builds the per-frame tables, then looks for loops. The tables are assigned
// afresh, so it can run again after more symbols are loaded, as loadString() does.
void Library::resolve() {
  for (auto& [name, s] : symbols_) {
    for (size_t li = 0; li < s->layers.size(); ++li)
      for (size_t si = 0; si < s->layers[li].size(); ++si) {
        Span& sp = s->layers[li][si];
        if (sp.symbolName.empty()) continue;
        sp.symbol = symbol(sp.symbolName);
        if (!sp.symbol)
          error(s->file + ": symbol \"" + name + "\": layers[" + std::to_string(li) + "][" + std::to_string(si) +
                "].symbol: unknown symbol \"" + sp.symbolName + "\"");
      }
    // Frames count from 1, so entry 0 of active is unused. changes has one entry more, because a
    // span marks the frame after its end: with 10 frames, span 3..10 marks 3 and 11.
    s->active.assign(s->frames + 1, {});
    s->changes.assign(s->frames + 2, 0);
    for (size_t li = 0; li < s->layers.size(); ++li)
      for (size_t si = 0; si < s->layers[li].size(); ++si) {
        const Span& sp = s->layers[li][si];
        // Leaves out spans whose art failed to load or whose symbol is unknown, so those reading
        // active need not test for null.
        if (sp.symbolName.empty() ? !sp.art : !sp.symbol) continue;
        // Stores layer and span numbers. Layers are the outer loop, so each frame lists its spans
        // in layer order.
        for (int f = sp.from; f <= sp.to; ++f) s->active[f].emplace_back(int(li), int(si));
        s->changes[sp.from] = 1;
        s->changes[sp.to + 1] = 1;
      }
    s->maxChildren = 0;
    // The largest number of spans present on any one frame.
    for (auto& a : s->active) s->maxChildren = std::max(s->maxChildren, a.size());
  }
  // a symbol that contains itself would never finish building
  std::map<const Symbol*, int> state;
  // A depth-first walk in which state 0 is unseen, 1 is on the current path and 2 is finished
  // without a loop. Meeting a 1 means the path has come back on itself. The trail is then left as
  // it is for the message: if a holds b and b holds a, it reads "a > b > a".
  std::function<bool(const Symbol*, std::vector<std::string>&)> visit = [&](const Symbol* s, std::vector<std::string>& trail) {
    // The reference stays valid while deeper calls add entries, because a std::map does not move
    // its elements.
    int& st = state[s];
    if (st == 2) return false;
    trail.push_back(s->name);
    if (st == 1) return true;
    st = 1;
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (sp.symbol && visit(sp.symbol, trail)) return true;
    st = 2;
    trail.pop_back();
    return false;
  };
  for (auto& [name, s] : symbols_) {
    std::vector<std::string> trail;
    if (visit(s.get(), trail)) {
      std::string t;
      for (auto& n : trail) t += (t.empty() ? "" : " > ") + n;
      error(s->file + ": symbol \"" + name + "\": layers: contains itself (" + t + ")");
      for (auto& layer : s->layers)
        for (auto& sp : layer) sp.symbol = nullptr;  // break the loop so nothing builds forever
      // The tables were built before the links were cut, so they are patched: each frame is marked
      // as a change, and only spans with art stay in active. maxChildren is left alone and remains
      // an upper bound.
      std::fill(s->changes.begin(), s->changes.end(), 1);
      Symbol* sym = s.get();  // a lambda may not capture a structured binding (clang)
      for (auto& a : sym->active) a.erase(std::remove_if(a.begin(), a.end(), [sym](auto p) {
        return !sym->layers[p.first][p.second].art; }), a.end());
    }
  }
}

bool Library::loadString(const std::string& text, const std::string& fileName, const std::string& root) {
  // Repeated calls with the same root do not pile up entries. The folder is still needed for any
  // art, sounds or fonts the text names.
  if (roots_.empty() || roots_.back() != root) roots_.push_back(root);
  std::string path = root + "/" + fileName;
  loadText(root, path, text);
  resolve();
  // Covers all errors held, so a fault from an earlier load makes this false as well.
  return errors_.empty();
}

// A missing folder is reported and skipped, so the others still load, but the result is then
// false.
bool Library::load(const std::vector<std::string>& folders) {
  for (auto& f : folders) {
    std::error_code ec;
    if (!fs::is_directory(f, ec)) {
      error(f + ": asset folder not found");
      continue;
    }
    roots_.push_back(fs::canonical(f).string());
  }
  if (roots_.empty()) return false;
  // The roots are complete before any JSON is read, so a symbol in the first folder can already
  // take its art from the last.
  for (auto& root : roots_) {
    std::vector<std::string> files;
    std::error_code ec;
    // With error codes instead of exceptions, an unreadable folder ends the walk, and the files
    // found up to then are still loaded. last remembers the latest path for the message.
    fs::recursive_directory_iterator it(root, ec), end;
    std::string last = root;
    while (!ec && it != end) {
      std::error_code fe;
      last = it->path().string();
      if (it->is_regular_file(fe) && it->path().extension() == ".json") files.push_back(last);
      it.increment(ec);
    }
    if (ec) error(last + ": an asset folder cannot be read: " + ec.message());
    // Directory order differs between systems. Sorting fixes the load order, and with it the order
    // of errors and which of two equal names counts as the first.
    std::sort(files.begin(), files.end());
    for (auto& f : files) loadFile(root, f);
  }
  resolve();
  return errors_.empty();
}

// Returns its findings instead of adding them to the library's errors, so the result of load() is
// not affected. It needs resolve() to have run, because it follows the links between symbols.
std::vector<std::string> Library::checkScripts() const {
  std::vector<std::string> out;
  for (auto& [name, info] : classRegistry()) {
    const Symbol* s = symbol(name);
    if (!s) {
      out.push_back("class " + name + ": no symbol \"" + name + "\" in the assets");
      continue;
    }
    for (auto& l : info.needs.labels)
      if (!s->label(l)) out.push_back(s->file + ": symbol \"" + name + "\": labels: script needs label \"" + l + "\"");
    if (info.needs.minFrames > s->frames)
      out.push_back(s->file + ": symbol \"" + name + "\": frames: script has a cue on frame " +
                    std::to_string(info.needs.minFrames) + " but the symbol has " + std::to_string(s->frames));
    for (auto& path : info.needs.children) {
      const Symbol* cur = s;
      size_t i = 0;
      bool ok = true;
      // Walks a dotted path one symbol deeper at each part. For "door.knob", i = 0 and j = 4 give
      // "door", then i = 5 and j = 9 give "knob"; i becomes 10, past the length of 9, and the loop
      // ends.
      while (ok && i <= path.size()) {
        size_t j = path.find('.', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        // A child counts on whatever frame it appears, but only if it is a linked symbol, not art.
        // When several spans share the name, the last one found is followed.
        const Symbol* next = nullptr;
        for (auto& layer : cur->layers)
          for (auto& sp : layer)
            if (sp.child == part && sp.symbol) next = sp.symbol;
        if (!next) ok = false;
        else cur = next;
        i = j + 1;
      }
      if (!ok) out.push_back(s->file + ": symbol \"" + name + "\": layers: script needs child \"" + path + "\"");
    }
  }
  return out;
}

}  // namespace tt
