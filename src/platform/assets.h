#pragma once
// The asset library: symbols from JSON, SVG art, sounds, fonts. Loading checks everything it can
// and names the file, the symbol and the field of every fault.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services.h"
#include "symbol.h"

struct SDL_Surface;

namespace tt {

// Bounds of a picture: its viewBox in stage units, and the texture it may become.
inline constexpr float kMaxArtSize = 4096;
inline constexpr double kMaxTexture = 8192;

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
  std::vector<unsigned char> mask;
  int mw = 0, mh = 0;
  bool maskBuilt = false;
  bool contains(float lx, float ly);
  // The hit mask from a picture of the art (any scale); the first one made is kept.
  void buildMask(SDL_Surface* picture);
  // A picture of the art at `scale` pixels per unit (the caller frees it); nullptr on failure.
  SDL_Surface* rasterize(float scale) const;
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
  // Checks the scripted classes' needs against their symbols; returns the mismatches.
  std::vector<std::string> checkScripts() const;

private:
  void loadFile(const std::string& root, const std::string& file);
  void loadSymbols(const std::string& rel, const std::string& text);
  void loadText(const std::string& root, const std::string& file, const std::string& text);
  void resolve();
  Art* loadArt(const std::string& name, const std::string& where);
  Sound* loadSound(const std::string& name, const std::string& where);
  void error(const std::string& msg) { errors_.push_back(msg); }
  std::string findFile(std::string (*fileOf)(const std::string&, const std::string&), const std::string& name) const;

  std::vector<std::string> roots_;
  std::map<std::string, std::unique_ptr<Symbol>> symbols_;
  std::map<std::string, std::unique_ptr<Art>> arts_;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::vector<std::string> errors_;
};

// Reads an art name "area/name" as <root>/area/art/name.svg, a sound "area/name" as
// <root>/area/sounds/name.ogg.
std::string artFile(const std::string& root, const std::string& name);
std::string soundFile(const std::string& root, const std::string& name);

}  // namespace tt
