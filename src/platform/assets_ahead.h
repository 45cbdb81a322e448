#pragma once
// Reading ahead: at a load's start every symbol file is read and its JSON parsed, every picture under
// an area's art/ read and checked and every sound under its sounds/ read and timed, spread over the cores. The loader then builds the symbols in
// file order as before, and takes each picture's read from here instead of reading it again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets.h"
#include "json_reader.h"

namespace tt {

struct JsonAhead {
  std::string readError;  // why the file could not be read ("" when it was)
  std::string text;
  JsonDoc doc;
  bool parsed = false;  // the text is well-formed JSON (else the loader words the fault)
  std::string why;
};

struct ArtAhead {
  std::string readError;  // why the file could not be read ("" when it was)
  std::unique_ptr<Art> art;
  std::string why;  // what Art::check found ("" when it may be drawn)
};

struct SoundAhead {
  std::string readError;  // why the file could not be read ("" when it was)
  double seconds = -1;    // its length, as oggSeconds gives it
  std::string why;        // what oggSeconds found when it is not a sound
};

class ReadAhead {
public:
  // reads and parses `jsonFiles`, every <root>/<area>/art/*.svg and <root>/<area>/sounds/*.ogg of
  // `roots`, on up to `threads` cores
  ReadAhead(const std::vector<std::string>& jsonFiles, const std::vector<std::string>& roots, unsigned threads);
  JsonAhead* json(const std::string& path);
  // the picture read ahead at this path, taken (each once); nullptr when it was not read ahead
  std::unique_ptr<ArtAhead> takeArt(const std::string& path);
  // the same for a sound
  std::unique_ptr<SoundAhead> takeSound(const std::string& path);

private:
  std::map<std::string, std::unique_ptr<JsonAhead>> json_;
  std::map<std::string, std::unique_ptr<ArtAhead>> art_;
  std::map<std::string, std::unique_ptr<SoundAhead>> sound_;
};

}  // namespace tt
