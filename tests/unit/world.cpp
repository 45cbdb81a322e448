/*
 * Builds a headless engine from a JSON string and records which frames its scripted clips run.
 * Each such clip adds its key to one shared trace, then runs the action stored under that key.
 * Building a World clears both, so a test must add its actions after that and before the frames
 * play.
 */
#include "world.h"

#include <gtest/gtest.h>

namespace tt::test {

std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

std::string traceText() {
  std::string s;
  for (auto& t : trace()) s += (s.empty() ? "" : " ") + t;
  return s;
}

std::map<std::string, std::function<void(Clip&)>>& actions() {
  static std::map<std::string, std::function<void(Clip&)>> a;
  return a;
}

// Records every cue it runs; symbols named T* become Tracers.
class Tracer : public Clip {
public:
  Tracer() {
    for (int f = 1; f <= 60; ++f)
      cue(f, [this, f] {
        std::string who = name().empty() ? symbolName() : name();
        // A clip named "a" on frame 3 gives "a@3"; an unnamed one uses its symbol name.
        std::string key = who + "@" + std::to_string(f);
        trace().push_back(key);
        auto it = actions().find(key);
        if (it != actions().end()) it->second(*this);
      });
  }
};

World::World(const std::string& json, uint32_t seed) {
  trace().clear();
  actions().clear();
  lib.fontDirs.push_back(std::string(TT_ASSET_DIR) + "/fonts");
  lib.loadString(json, "t.json", TT_FIXTURE_DIR);
  // scripted test symbols: every symbol whose name starts with T
  for (auto& [name, s] : lib.symbols())
    if (name[0] == 'T' && !classRegistry().count(name))
      classRegistry()[name] = ClassInfo{[] { return std::make_shared<Tracer>(); }, {}};
  e = std::make_unique<Engine>(lib, seed);
  auto snd = std::make_unique<HeadlessSound>();
  // The pointer is taken before the move, which leaves snd null; the engine owns the object.
  sound = snd.get();
  e->sound = std::move(snd);
  e->app = std::make_unique<HeadlessApp>(Platform::Other, "en-US");
  e->memory = std::make_unique<HeadlessMemory>();
  e->onContentError = [](const std::string&) {};
}

Clip& World::start(const std::string& root) { return e->start(root); }

}  // namespace tt::test
