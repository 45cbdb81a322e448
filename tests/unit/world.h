#pragma once
// A small world for runtime tests: symbols from inline JSON, headless services, and a trace that
// scripted test clips write to.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/services.h"

namespace tt::test {

// What the Tracer clips did, as "name@frame" in the order their cues ran.
std::vector<std::string>& trace();
std::string traceText();
// Extra behaviour for a Tracer's cue: key "name@frame" (instance name, or symbol name when unnamed).
std::map<std::string, std::function<void(Clip&)>>& actions();

struct World {
  Library lib;
  std::unique_ptr<Engine> e;
  HeadlessSound* sound = nullptr;
  explicit World(const std::string& json, uint32_t seed = 1);
  Clip& start(const std::string& root);
  void frames(int n) { for (int i = 0; i < n; ++i) e->tick(); }
};

}  // namespace tt::test
