// Pictures: the guards that keep the rasteriser safe, the hit mask, and loading an art by name.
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

#include "art_flat.h"
#include "assets_ahead.h"
#include "assets_io.h"
#include "engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tt {

namespace {

// A gradient of a single stop makes the bundled rasteriser read past its stop list. Which stops belong
// to which gradient is counted the way that rasteriser reads the file, not as XML would: a tag runs from
// '<' to the next '>' (comments and quotes included), its name from the '<' (and a '/', blanks) to the
// next blank, and every <stop> joins the gradient started last, wherever it stands. A comment hiding a
// stop, an element named "stopx" or a "<stop/>" with no blank (named "stop/") thus count as they would
// there. A gradient without stops of its own takes them from the one it links to, or is not drawn. A
// shape is painted with the gradient as far as it is read by then, so no shape may come while the gradient
// being read has one stop (its second could still follow).
std::string gradientStops(const std::string& s) {
  if (s.find('\0') != std::string::npos) return "holds a zero byte";  // the rasteriser would stop there
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  bool any = false;
  size_t stops = 0;
  for (size_t lt = s.find('<'); lt != std::string::npos;) {
    size_t gt = s.find('>', lt + 1);
    if (gt == std::string::npos) break;  // an unfinished tag is not read
    size_t p = lt + 1;
    while (p < gt && blank(s[p])) ++p;
    bool end = p < gt && s[p] == '/';
    if (!end) {
      size_t b = p;
      while (p < gt && !blank(s[p])) ++p;
      std::string_view name(s.data() + b, p - b);
      if (name == "linearGradient" || name == "radialGradient") {
        if (any && stops == 1) return "has a gradient with a single stop";
        any = true;
        stops = 0;
      } else if (name == "stop" && any) {
        ++stops;
      } else if (any && stops == 1 && (name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
                                       name == "line" || name == "polyline" || name == "polygon")) {
        // a shape takes its gradient as it stands when the shape is read: one stop so far is one too few
        return "has a gradient with a single stop where a shape is drawn";
      }
    }
    lt = s.find('<', gt + 1);
  }
  if (any && stops == 1) return "has a gradient with a single stop";
  return "";
}

// What the bundled SVG rasteriser cannot take safely, found before it ever sees the file: a gradient
// with fewer than two stops, numbers far outside any picture, stroke work past what a picture needs.
std::string svgHazard(const std::string& svg) {
  size_t numbers = 0;
  for (size_t i = 0; i < svg.size(); ++i) {
    char c = svg[i];
    if (c == '#') {  // a colour ("#f3e8d0") or a link ("#g1"): not numbers
      while (i + 1 < svg.size() && std::isalnum(static_cast<unsigned char>(svg[i + 1]))) ++i;
      continue;
    }
    bool starts = (c >= '0' && c <= '9') || ((c == '.' || c == '-' || c == '+') && i + 1 < svg.size() &&
                                             std::isdigit(static_cast<unsigned char>(svg[i + 1])));
    if (!starts) continue;
    // a number after a letter is still a number: path data writes "Q63.5" and "1e8"
    char* end = nullptr;
    double v = std::strtod(svg.c_str() + i, &end);
    if (end == svg.c_str() + i) continue;
    if (!std::isfinite(v) || std::fabs(v) > kMaxSvgNumber) return "holds a number out of range (" + svg.substr(i, std::min<size_t>(12, size_t(end - svg.c_str()) - i)) + ")";
    ++numbers;
    i = size_t(end - svg.c_str()) - 1;
  }
  if (numbers > 200000) return "has too many numbers for one picture";
  // a transform in a style (an attribute or a <style>) would escape the bound on transforms
  for (size_t at = svg.find("transform"); at != std::string::npos; at = svg.find("transform", at + 1)) {
    size_t q = at + 9;
    while (q < svg.size() && std::isspace(static_cast<unsigned char>(svg[q]))) ++q;
    if (at == 0 || !std::isspace(static_cast<unsigned char>(svg[at - 1])) || q >= svg.size() || svg[q] != '=')
      return "has a transform outside a transform attribute";
  }
  return gradientStops(svg);
}

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':'; }

// Reads the picture's XML through: every tag finished, every attribute quoted, every element closed
// in order, and one <svg> root whose width and height (when given) are not negative. That is what a
// cut-off or garbled file breaks, and finding it needs no rasterising.
// How far a transform list can stretch a drawing (a bound on its largest scale) and move it (a bound on its
// offset), or false when it is not one the rasteriser reads as we do.
bool transformBound(const std::string& t, double& stretch, double& shift) {
  stretch = 1, shift = 0;
  size_t p = 0;
  auto blank = [&] { while (p < t.size() && (std::isspace(static_cast<unsigned char>(t[p])) || t[p] == ',')) ++p; };
  for (blank(); p < t.size(); blank()) {
    size_t b = p;
    while (p < t.size() && std::isalpha(static_cast<unsigned char>(t[p]))) ++p;
    std::string name = t.substr(b, p - b);
    while (p < t.size() && std::isspace(static_cast<unsigned char>(t[p]))) ++p;
    if (p >= t.size() || t[p] != '(') return false;
    size_t close = t.find(')', p);
    if (close == std::string::npos) return false;
    std::vector<double> a;
    for (size_t q = p + 1; q < close;) {
      char* end = nullptr;
      double v = std::strtod(t.c_str() + q, &end);
      size_t used = size_t(end - t.c_str());
      if (used == q) {
        if (!std::isspace(static_cast<unsigned char>(t[q])) && t[q] != ',') return false;
        ++q;
        continue;
      }
      if (!std::isfinite(v) || used > close) return false;
      a.push_back(v);
      q = used;
    }
    p = close + 1;
    double st = 1, sh = 0;
    auto n = a.size();
    if (name == "matrix" && n == 6) {
      st = std::max(std::fabs(a[0]) + std::fabs(a[2]), std::fabs(a[1]) + std::fabs(a[3]));
      sh = std::fabs(a[4]) + std::fabs(a[5]);
    } else if (name == "translate" && (n == 1 || n == 2)) {
      sh = std::fabs(a[0]) + (n == 2 ? std::fabs(a[1]) : 0);
    } else if (name == "scale" && (n == 1 || n == 2)) {
      st = std::max(std::fabs(a[0]), n == 2 ? std::fabs(a[1]) : 0);
    } else if (name == "rotate" && (n == 1 || n == 3)) {
      sh = n == 3 ? 2 * (std::fabs(a[1]) + std::fabs(a[2])) : 0;
    } else if ((name == "skewX" || name == "skewY") && n == 1) {
      st = 1 + std::fabs(std::tan(a[0] * 3.14159265358979 / 180));
    } else {
      return false;
    }
    // applied after what came before in the list: the offset is stretched by what follows it too
    shift = shift * st + sh;
    stretch *= st;
    if (!(stretch <= 1e9 && shift <= 1e12)) return false;
  }
  return true;
}

struct RootSize {
  std::string viewBox, width, height;  // the <svg> element's own attributes, as written
};

std::string svgStructure(const std::string& s, RootSize& size) {
  const size_t n = s.size();
  std::vector<std::string_view> open;
  // what the transforms of the open elements do together: the drawing may not be stretched or moved far
  struct Place {
    double stretch = 1, shift = 0;
  };
  std::vector<Place> places{Place{}};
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
    if (i > lt) continue;
    if (starts(lt, "<!")) {  // <!DOCTYPE ...>, perhaps with [ ... ] inside
      size_t e = lt + 2;
      for (int depth = 0; e < n && !(s[e] == '>' && depth <= 0); ++e) depth += s[e] == '[' ? 1 : s[e] == ']' ? -1 : 0;
      if (e >= n) return "ends inside a declaration";
      i = e + 1;
      continue;
    }
    const bool closing = lt + 1 < n && s[lt + 1] == '/';
    size_t p = lt + 1 + closing;
    const size_t nb = p;
    while (p < n && nameChar(s[p])) ++p;
    if (p == nb) return "has a '<' that starts no tag (byte " + std::to_string(lt) + ")";
    const std::string_view name(s.data() + nb, p - nb);
    const std::string tag = "<" + std::string(closing ? "/" : "") + std::string(name) + ">";
    if (closing) {
      skipSpace(p);
      if (p >= n || s[p] != '>') return "has an unfinished " + tag;
      if (open.empty() || open.back() != name) return "closes " + tag + " where it is not open";
      open.pop_back();
      places.pop_back();
      i = p + 1;
      continue;
    }
    const bool isRoot = open.empty();
    if (isRoot && root) return "has a second root element " + tag;
    // the rasteriser takes its size from an element named exactly svg, and from every one it meets
    if (isRoot && name != "svg") return "starts with " + tag + ", not <svg>";
    if (!isRoot && name == "svg") return "has an <svg> inside the picture";
    root = root || isRoot;
    bool selfClosed = false;
    std::vector<std::string_view> seen;  // this element's attributes: each once
    Place here = places.back();
    for (;;) {
      const size_t blank = p;
      skipSpace(p);
      if (p >= n) return "ends inside " + tag;
      if (s[p] == '>') break;
      if (s[p] == '/') {
        if (p + 1 >= n || s[p + 1] != '>') return "has a stray '/' in " + tag;
        selfClosed = true;
        ++p;
        break;
      }
      const size_t ab = p;
      while (p < n && nameChar(s[p])) ++p;
      if (p == ab) return "has a stray '" + std::string(1, s[p]) + "' in " + tag;
      const std::string_view attr(s.data() + ab, p - ab);
      if (ab == blank) return "has no blank before the attribute " + std::string(attr) + " in " + tag;
      if (std::find(seen.begin(), seen.end(), attr) != seen.end())
        return "repeats the attribute " + std::string(attr) + " in " + tag;
      seen.push_back(attr);
      skipSpace(p);
      if (p >= n || s[p] != '=') return "has an attribute without a value (" + std::string(attr) + ") in " + tag;
      ++p;
      skipSpace(p);
      if (p >= n || (s[p] != '"' && s[p] != '\'')) return "has an unquoted attribute (" + std::string(attr) + ") in " + tag;
      const size_t e = s.find(s[p], p + 1);
      if (e == std::string::npos) return "ends inside the attribute " + std::string(attr) + " of " + tag;
      if (isRoot && (attr == "width" || attr == "height")) {
        double v = std::strtod(s.c_str() + p + 1, nullptr);
        if (!(v >= 0) || !std::isfinite(v)) return "has a negative or unreadable " + std::string(attr) + " on <svg>";
      }
      if (attr == "transform") {
        double st, sh;
        if (!transformBound(s.substr(p + 1, e - p - 1), st, sh)) return "has a transform it cannot read in " + tag;
        const Place& outer = places.back();
        here.stretch = outer.stretch * st;
        here.shift = outer.shift + outer.stretch * sh;
        if (!(here.stretch <= kMaxSvgStretch && here.shift <= kMaxSvgNumber))
          return "has transforms that stretch or move the drawing far past its picture in " + tag;
      }
      if (isRoot && (attr == "viewBox" || attr == "width" || attr == "height"))
        (attr == "viewBox" ? size.viewBox : attr == "width" ? size.width : size.height) = s.substr(p + 1, e - p - 1);
      p = e + 1;
    }
    if (!selfClosed) open.push_back(name), places.push_back(here);
    i = p + 1;
  }
  if (!open.empty()) return "ends inside <" + std::string(open.back()) + ">";
  if (!root) return "has no <svg> element";
  return "";
}

}  // namespace

// --- art ---

SDL_Surface* Art::rasterize(float scale) const {
  double fw = std::ceil(double(vw) * scale), fh = std::ceil(double(vh) * scale);
  if (!(fw <= kMaxTexture && fh <= kMaxTexture)) return nullptr;  // never a texture past what a GPU takes
  int w = std::max(1, int(fw)), h = std::max(1, int(fh));
  // a flat picture that fills whole pixels to every edge; at a size between pixels the rasteriser's
  // part-covered last row or column is what it looks like
  if (flat >= 0 && double(vw) * scale == fw && double(vh) * scale == fh) return flatPicture(uint32_t(flat), w, h);
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) return nullptr;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

void Art::buildMask(SDL_Surface* s) {
  if (maskBuilt || !s) return;
  maskBuilt = true;
  // one cell per stage unit at most: fine enough for a finger, small enough to keep
  float step = std::max(1.f, std::max(s->w / vw, s->h / vh));
  mw = std::max(1, int(s->w / step));
  mh = std::max(1, int(s->h / step));
  mask.assign(size_t(mw) * mh, false);
  SDL_LockSurface(s);
  for (int y = 0; y < mh; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + int(y * step) * s->pitch);
    for (int x = 0; x < mw; ++x) mask[size_t(y) * mw + x] = (row[int(x * step)] >> 24) > 16;
  }
  SDL_UnlockSurface(s);
}

bool Art::contains(float lx, float ly) {
  if (lx < vx || ly < vy || lx >= vx + vw || ly >= vy + vh) return false;
  if (!maskBuilt) {
    SDL_Surface* s = rasterize(std::min(1.f, 512.f / std::max(vw, vh)));
    buildMask(s);
    if (s) SDL_FreeSurface(s);
    maskBuilt = true;
  }
  if (mask.empty()) return true;
  int mx = std::clamp(int((lx - vx) / vw * mw), 0, mw - 1);
  int my = std::clamp(int((ly - vy) / vh * mh), 0, mh - 1);
  return mask[size_t(my) * mw + mx];
}

// The four numbers of a viewBox (blanks or commas between), read by hand: a regular expression on a long
// number overflows the stack. A number the rasteriser would cut (it reads 63 characters) is refused.
static bool readViewBox(const std::string& s, double v[4]) {
  auto numChar = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E'; };
  size_t p = 0;
  for (int i = 0; i < 4; ++i) {
    size_t sep = p;
    while (p < s.size() && (s[p] == ' ' || s[p] == ',' || std::isspace(static_cast<unsigned char>(s[p])))) ++p;
    if (i > 0 && p == sep) return false;
    size_t b = p;
    while (p < s.size() && numChar(s[p])) ++p;
    if (p == b || p - b > 32) return false;
    std::string t = s.substr(b, p - b);
    char* end = nullptr;
    v[i] = std::strtod(t.c_str(), &end);
    if (*end != 0 || !std::isfinite(v[i])) return false;
  }
  while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p;
  return p == s.size();
}

// Reads the picture through and its viewBox, and refuses what the rasteriser must never see; "" when the
// picture may be drawn.
std::string Art::check() {
  RootSize size;
  if (std::string why = svgStructure(data, size); !why.empty()) return why;
  double v[4];
  // a picture is at most a few stage widths and at least a speck; beyond that it is a broken file, not art
  bool vbOk = readViewBox(size.viewBox, v) && std::fabs(v[0]) <= kMaxArtSize && std::fabs(v[1]) <= kMaxArtSize &&
              v[2] >= kMinArtSize && v[3] >= kMinArtSize && v[2] <= kMaxArtSize && v[3] <= kMaxArtSize;
  if (!vbOk)
    return "has no usable viewBox on <svg> (4 numbers, sizes " + std::to_string(kMinArtSize).substr(0, 4) + ".." +
           std::to_string(int(kMaxArtSize)) + ")";
  // the rasteriser scales the drawing by width / viewBox width: a size far from the viewBox's blows it up
  for (auto [attr, box] : {std::pair{&size.width, v[2]}, {&size.height, v[3]}})
    if (!attr->empty()) {
      double w = std::strtod(attr->c_str(), nullptr);
      if (w != 0 && !(w / box <= 64 && box / w <= 64)) return "has a width or height far from its viewBox";
    }
  vx = float(v[0]), vy = float(v[1]), vw = float(v[2]), vh = float(v[3]);
  return svgHazard(data);
}

Art* Library::loadArt(const std::string& name, const std::string& where) {
  auto it = arts_.find(name);
  if (it != arts_.end()) return it->second.get();
  if (!plainName(name)) {
    error(where + ": art \"" + shownName(name) + "\" is not a plain area/name");
    return nullptr;
  }
  std::string path = findFile(artFile, name);
  if (path.empty()) {
    error(where + ": art \"" + name + "\" not found (" + artFile(roots_.back(), name) + ")");
    return nullptr;
  }
  auto ahead = ahead_ ? ahead_->takeArt(path) : nullptr;  // read and checked at the load's start
  auto a = ahead ? std::move(ahead->art) : std::make_unique<Art>();
  a->name = name;
  a->path = path;
  if (std::string why = ahead ? ahead->readError : readFile(path, a->data, kMaxSvgBytes); !why.empty()) {
    error(where + ": art \"" + name + "\": " + why);
    return nullptr;
  }
  if (a->data.find("<svg") == std::string::npos) {
    error(where + ": art \"" + name + "\": " + path + " is not an SVG file");
    return nullptr;
  }
  if (std::string why = ahead ? ahead->why : a->check(); !why.empty()) {
    error(where + ": art \"" + name + "\": " + path + " " + why);
    return nullptr;
  }
  a->flat = flatColour(a->data);
  Art* raw = a.get();
  arts_[name] = std::move(a);
  return raw;
}

Art* Library::loadArtByName(const std::string& name) {
  if (Art* a = art(name)) return a;
  if (!plainName(name) || findFile(artFile, name).empty()) return nullptr;
  return loadArt(name, "runtime");
}

Art* Library::art(const std::string& name) {
  auto it = arts_.find(name);
  return it == arts_.end() ? nullptr : it->second.get();
}

}  // namespace tt
