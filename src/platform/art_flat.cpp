/*
 * Scans SVG text strictly from front to back with one cursor: an optional XML declaration, an
 * opening svg tag, one self-closed rect and the closing svg tag. The first thing that does not fit
 * gives -1. The tag reader moves the cursor and refills the same name and attribute map, so one
 * tag's values must be checked before the next is read. Painting is separate and needs only a
 * colour and a size.
 */
#include "art_flat.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <string_view>

namespace tt {

namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One tag's name and its attributes; false when the text there is not a plain tag.
bool tag(std::string_view s, size_t& p, std::string& name, std::map<std::string, std::string>& attrs, bool& closed) {
  while (p < s.size() && space(s[p])) ++p;
  if (p >= s.size() || s[p] != '<') return false;
  // The name starts before the slash, so a closing tag comes back as "/svg" and cannot pass for an
  // opening one.
  size_t b = ++p;
  if (p < s.size() && s[p] == '/') ++p;  // a closing tag
  while (p < s.size() && !space(s[p]) && s[p] != '>' && s[p] != '/') ++p;
  name = std::string(s.substr(b, p - b));
  attrs.clear();
  closed = false;
  for (;;) {
    while (p < s.size() && space(s[p])) ++p;
    if (p >= s.size()) return false;
    if (s[p] == '>') return ++p, true;
    if (s[p] == '/') {
      if (p + 1 >= s.size() || s[p + 1] != '>') return false;
      closed = true;
      return p += 2, true;
    }
    size_t ab = p;
    while (p < s.size() && !space(s[p]) && s[p] != '=' && s[p] != '>') ++p;
    std::string key(s.substr(ab, p - ab));
    while (p < s.size() && space(s[p])) ++p;
    if (p >= s.size() || s[p] != '=') return false;
    ++p;
    while (p < s.size() && space(s[p])) ++p;
    if (p >= s.size() || (s[p] != '"' && s[p] != '\'')) return false;
    size_t e = s.find(s[p], p + 1);
    if (e == std::string_view::npos) return false;
    if (attrs.count(key)) return false;
    attrs[key] = std::string(s.substr(p + 1, e - p - 1));
    p = e + 1;
  }
}

bool number(const std::string& t, double& v) {
  // Without this, empty text would pass as a number, since strtod leaves end on the terminator;
  // "5px" fails below because end stops at the p.
  if (t.empty()) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return *end == 0;
}

}  // namespace

int64_t flatColour(const std::string& svg) {
  std::string_view s(svg);
  size_t p = 0;
  while (p < s.size() && space(s[p])) ++p;
  if (s.compare(p, 5, "<?xml") == 0) {
    size_t e = s.find("?>", p);
    if (e == std::string_view::npos) return -1;
    p = e + 2;
  }
  std::string name;
  std::map<std::string, std::string> a;
  bool closed;
  if (!tag(s, p, name, a, closed) || name != "svg" || closed) return -1;
  // Another attribute, such as opacity or transform, could change what is drawn, so one not listed
  // refuses the picture.
  for (auto& [k, v] : a)
    if (k != "xmlns" && k != "version" && k != "width" && k != "height" && k != "viewBox" && k.rfind("xmlns:", 0) != 0)
      return -1;
  double vb[4];
  {
    auto it = a.find("viewBox");
    if (it == a.end()) return -1;
    std::string t = it->second;
    // strtod skips spaces but not commas: "0,0,100,50" becomes four readable numbers, and a fifth
    // would be left at q and refused.
    for (char& c : t)
      if (c == ',') c = ' ';
    const char* q = t.c_str();
    for (double& v : vb) {
      char* end = nullptr;
      v = std::strtod(q, &end);
      if (end == q) return -1;
      q = end;
    }
    while (space(*q)) ++q;
    if (*q) return -1;
  }
  if (!tag(s, p, name, a, closed) || name != "rect" || !closed) return -1;
  for (auto& [k, v] : a)
    if (k != "x" && k != "y" && k != "width" && k != "height" && k != "fill") return -1;
  double x = 0, y = 0, w, h;
  if (a.count("x") && !number(a["x"], x)) return -1;
  if (a.count("y") && !number(a["y"], y)) return -1;
  // [] inserts empty text for a missing width or height, which number() refuses; a missing x or y
  // stays 0.
  if (!number(a["width"], w) || !number(a["height"], h)) return -1;
  // The rect may overhang the viewBox but not fall short: for "0 0 100 50", x -5 with width 105
  // reaches 100 and passes, width 104 does not.
  if (x > vb[0] || y > vb[1] || x + w < vb[0] + vb[2] || y + h < vb[1] + vb[3]) return -1;
  std::string fill = a["fill"];
  if (fill.size() != 7 && fill.size() != 4) return -1;
  if (fill[0] != '#') return -1;
  for (size_t i = 1; i < fill.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(fill[i]))) return -1;
  // Each short digit is doubled: "#0af" becomes "#00aaff".
  if (fill.size() == 4) fill = std::string("#") + fill[1] + fill[1] + fill[2] + fill[2] + fill[3] + fill[3];
  // A second shape or text after the rect ends up here and is refused.
  if (!tag(s, p, name, a, closed) || name != "/svg" || !a.empty()) return -1;
  while (p < s.size() && space(s[p])) ++p;
  if (p != s.size()) return -1;
  // Six hex digits give 0 to 0xffffff, so black (0) stays distinct from -1.
  return int64_t(std::strtoul(fill.c_str() + 1, nullptr, 16));
}

SDL_Surface* flatPicture(uint32_t rgb, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The fill value is already in the surface's ARGB layout; the top byte makes it opaque.
  if (s) SDL_FillRect(s, nullptr, 0xff000000u | rgb);
  return s;
}

}  // namespace tt
