#pragma once
// The asset library: symbols from JSON, SVG art, sounds, fonts. Loading checks everything it can
// and names the file, the symbol and the field of every fault.
#include <functional>
#include <map>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "services.h"
#include "symbol.h"

struct SDL_Surface;

namespace tt {

class JsonDoc;
class ReadAhead;

// Bounds of a picture: its viewBox in stage units, and the texture it may become.
inline constexpr float kMaxArtSize = 4096, kMinArtSize = 0.01f;
// Numbers in a picture, and how far its transforms together may stretch it: the rasteriser works in 32-bit
// fixed point and overflows on drawings far outside their picture.
inline constexpr double kMaxSvgNumber = 20000, kMaxSvgStretch = 64;
inline constexpr double kMaxTexture = 8192;

// Bounds of what the loader builds, far above what the game ships (docs/asset-format.md lists both): a
// broken or hostile file is refused at load instead of taking the stack or the memory at launch.
inline constexpr int kMaxFrames = 100000;              // frames of one symbol
inline constexpr int kMaxNesting = 64;                 // symbols inside symbols, the outer one included
inline constexpr uint64_t kMaxClips = 20000;           // clips one instance holds at once, its whole subtree
inline constexpr uint64_t kMaxPlacements = 2000000;    // frames its spans cover, added up (its frame tables)
inline constexpr uint64_t kMaxLibraryFrames = 500000;        // frames of all symbols together
inline constexpr uint64_t kMaxLibraryPlacements = 8000000;   // span frames of all symbols together
// Key values: positions and hit shapes in stage units, scales, rotations in degrees, alpha, text sizes.
inline constexpr double kMaxPosition = 100000, kMaxScale = 1000, kMaxRotation = 1000000, kMaxAlpha = 100,
                        kMaxTextSize = 1000;


// Length in seconds of an Ogg Vorbis file's sound, from its headers and last page (no decoding);
// -1 when it is not one, is cut short or claims an absurd length, with why (after the file's name).
inline constexpr double kMaxSoundSeconds = 600;
double oggSeconds(const std::string& data, std::string* why = nullptr);

struct Art {
  std::string name, path;
  float vx = 0, vy = 0, vw = 1, vh = 1;  // the viewBox: local coordinates of the picture
  std::string data;                      // the SVG text
  std::string check();                   // reads the viewBox from data; why it cannot be drawn, or ""
  // hit mask at one cell per stage unit, made on first use
  std::vector<bool> mask;  // a bit a cell: a level holds hundreds of pictures
  int mw = 0, mh = 0;
  bool maskBuilt = false;
  bool contains(float lx, float ly);
  // The hit mask from a picture of the art (any scale); the first one made is kept.
  void buildMask(SDL_Surface* picture);
  // A picture of the art at `scale` pixels per unit (the caller frees it); nullptr on failure.
  SDL_Surface* rasterize(float scale) const;
  int64_t flat = -1;  // its one flat colour, found at load (art_flat.h); -1 when it has more
};

// Texts the game writes into text fields (the menu's titles in every language): registered by the code that
// writes them, and every font a text field names must draw each letter of them.
std::vector<std::function<std::vector<std::string>()>>& drawnTexts();
struct DrawnTexts {
  explicit DrawnTexts(std::function<std::vector<std::string>()> texts);
};

class Library {
public:
  // Loads every *.json below each folder (later folders may use earlier folders' symbols).
  // Fonts are looked up in <folder>/fonts of every folder given.
  bool load(const std::vector<std::string>& folders);
  // One file's text, as if it stood at root/fileName (tests).
  bool loadString(const std::string& text, const std::string& fileName, const std::string& root = ".");
  std::vector<std::string> fontDirs;  // further folders holding fonts (looked at after the asset folders)
  const std::vector<std::string>& errors() const { return errors_; }
  const Symbol* symbol(const std::string& name) const;
  Art* art(const std::string& name);
  // The art, loaded now if no symbol uses it (the runtime's own pictures: the exit prompt).
  // nullptr, quietly, when there is no such file.
  Art* loadArtByName(const std::string& name);
  Sound* sound(const std::string& name);
  std::string fontPath(const std::string& font) const;
  const std::map<std::string, std::unique_ptr<Symbol>>& symbols() const { return symbols_; }
  const std::map<std::string, std::unique_ptr<Art>>& arts() const { return arts_; }
  const std::map<std::string, std::unique_ptr<Sound>>& sounds() const { return sounds_; }
  // Checks the scripted classes' needs against their symbols; returns the mismatches. A class whose
  // symbol is absent is one only when `absent` is set.
  std::vector<std::string> checkScripts(bool absent = true) const;

private:
  void loadFile(const std::string& root, const std::string& file);
  // parsed: the text's JSON when it was read ahead (else it is read here)
  void loadSymbols(const std::string& rel, const std::string& text, const JsonDoc* parsed = nullptr);
  void loadText(const std::string& root, const std::string& file, const std::string& text,
                const JsonDoc* parsed = nullptr);
  void resolve();
  void checkFonts();
  Art* loadArt(const std::string& name, const std::string& where);
  Sound* loadSound(const std::string& name, const std::string& where);
  void error(const std::string& msg) { errors_.push_back(msg); }
  std::string findFile(std::string (*fileOf)(const std::string&, const std::string&), const std::string& name) const;

  std::vector<std::string> roots_;
  std::map<std::string, std::unique_ptr<Symbol>> symbols_;
  std::map<std::string, std::unique_ptr<Art>> arts_;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::vector<std::string> errors_;
  std::shared_ptr<ReadAhead> ahead_;  // during load() only
};

// Reads an art name "area/name" as <root>/area/art/name.svg, a sound "area/name" as
// <root>/area/sounds/name.ogg.
std::string artFile(const std::string& root, const std::string& name);
std::string soundFile(const std::string& root, const std::string& name);

}  // namespace tt
