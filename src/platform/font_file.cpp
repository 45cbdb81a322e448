// Fonts: each one the assets hold or name is opened by the font library at load, and the texts the game
// writes into text fields are checked letter by letter, so a broken font is a named fault, not a menu
// without titles.
#include <SDL_ttf.h>

#include <filesystem>
#include <set>

#include "assets.h"
#include "assets_io.h"

namespace fs = std::filesystem;

namespace tt {

std::vector<std::function<std::vector<std::string>()>>& drawnTexts() {
  static std::vector<std::function<std::vector<std::string>()>> texts;
  return texts;
}

DrawnTexts::DrawnTexts(std::function<std::vector<std::string>()> texts) { drawnTexts().push_back(std::move(texts)); }

namespace {

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> codePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1f) : n == 2 ? (c & 0x0f) : (c & 0x07);
    bool ok = n >= 0 && i + size_t(n) < s.size() + (n == 0);
    for (int k = 1; ok && k <= n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
      ok = (d >> 6) == 2;
      cp = cp << 6 | (d & 0x3f);
    }
    out.push_back(ok ? cp : 0xfffd);
    i += ok ? size_t(n) + 1 : 1;
  }
  return out;
}

std::string hexCode(uint32_t cp) {
  char b[16];
  std::snprintf(b, sizeof b, "U+%04X", unsigned(cp));
  return b;
}

}  // namespace

void Library::checkFonts() {
  // every font file in the folders' fonts/, and the fonts text fields name (wherever they are found)
  std::map<std::string, std::string> files;  // path -> font name
  std::set<std::string> named;
  for (auto& [name, s] : symbols_)
    if (s->text) named.insert(s->text->font);
  for (auto& r : roots_) {
    std::error_code ec;
    for (fs::directory_iterator it(r + "/fonts", ec), end; !ec && it != end; it.increment(ec)) {
      auto ext = it->path().extension();
      if (ext == ".ttf" || ext == ".otf") files[it->path().string()] = it->path().stem().string();
    }
  }
  for (auto& n : named)
    if (std::string p = fontPath(n); !p.empty()) files[p] = n;
  if (files.empty()) return;
  if (!TTF_WasInit() && TTF_Init() != 0) return error(std::string("fonts cannot be checked: ") + TTF_GetError());
  std::vector<std::string> texts;
  if (!named.empty())
    for (auto& f : drawnTexts())
      for (auto& t : f()) texts.push_back(t);
  for (auto& [path, name] : files) {
    std::string data;
    if (std::string why = readFile(path, data, kMaxFontBytes); !why.empty()) {
      error("font \"" + name + "\": " + why);
      continue;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, 24) : nullptr;
    if (!f) {
      error("font \"" + name + "\": " + path + " is not a font the game can open (" + TTF_GetError() + ")");
      continue;
    }
    // the game's texts where this font draws them, a plain letter elsewhere; loading each glyph finds a
    // file cut short behind a good header
    std::set<uint32_t> seen;
    std::string fault;
    for (const std::string& t : named.count(name) ? texts : std::vector<std::string>{"A"}) {
      for (uint32_t cp : codePoints(t)) {
        if (cp == ' ' || !seen.insert(cp).second) continue;
        int minx, maxx, miny, maxy, adv;
        if (!TTF_GlyphIsProvided32(f, cp)) fault = "has no " + hexCode(cp) + " for \"" + t + "\"";
        else if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0)
          fault = "cannot draw " + hexCode(cp) + " of \"" + t + "\" (" + TTF_GetError() + ")";
        if (!fault.empty()) break;
      }
      if (!fault.empty()) break;
    }
    if (!fault.empty()) error("font \"" + name + "\": " + path + " " + fault);
    TTF_CloseFont(f);
  }
}

}  // namespace tt
