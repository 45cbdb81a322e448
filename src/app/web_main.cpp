// The main loop in the browser: the game steps on the page's frame callback, the store is copied to the
// browser's storage after each save, the page's back is the back key, and a read-only hook tells the page
// (and its test) what the game shows.
#include "web_main.h"

#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "aim.h"
#include "platform/assets.h"
#include "platform/clip.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/symbol.h"

namespace tt {
namespace {

Engine* game = nullptr;
std::function<void()> stepFn;
std::string saved;              // the store as last copied to the browser's storage
std::vector<float> workMs;      // each drawn frame's cost, until the page reads them
std::string reply;              // the hook's answer stays valid until its next call

// names, sizes and times of the store's files: a change means a save to copy out
std::string storeStamp() {
  std::string s;
  std::error_code ec;
  for (auto& f : std::filesystem::directory_iterator(game->storeDir, ec)) {
    auto t = std::filesystem::last_write_time(f.path(), ec).time_since_epoch().count();
    s += f.path().filename().string() + ":" + std::to_string((long long)f.file_size(ec)) + ":" + std::to_string((long long)t) + ";";
  }
  return s;
}

void frame() {
  double before = game->now();
  auto t0 = std::chrono::steady_clock::now();
  stepFn();
  if (game->now() != before && workMs.size() < 100000)
    workMs.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count());
  static unsigned calls = 0;
  if (++calls % 15 == 0 && !game->storeDir.empty()) {  // four looks a second
    std::string now = storeStamp();
    if (now != saved) {
      saved = now;
      EM_ASM({ if (Module.saveStore) Module.saveStore(); });
    }
  }
  if (game->app->exited()) {
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.onGameExit) Module.onGameExit(); });
  }
}

std::string quoted(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) r += c;
  }
  return r + "\"";
}

Clip& resolve(const std::string& path) {
  Clip* c = &game->root();
  std::string rest = path == "root" ? "" : path.rfind("root.", 0) == 0 ? path.substr(5) : path;
  if (path == "scene" || path.rfind("scene.", 0) == 0) {
    c = game->sceneOf ? &game->sceneOf() : &Clip::absent();
    rest = path.size() > 5 ? path.substr(6) : "";
  }
  for (size_t i = 0; c->alive() && i < rest.size();) {
    size_t j = std::min(rest.find('.', i), rest.size());
    std::string part = rest.substr(i, j - i);
    c = part == "parent" ? &c->parent() : &c->child(part);
    i = j + 1;
  }
  return *c;
}

}  // namespace

bool webTurnsUpright() { return EM_ASM_INT({ return Module.turnUpright ? 1 : 0; }) != 0; }

[[noreturn]] void runInBrowser(Engine& engine, std::function<void()> step) {
  game = &engine;
  stepFn = std::move(step);
  saved = engine.storeDir.empty() ? "" : storeStamp();
  // the page's frame callback; the step itself keeps the game's 24 frames a second
  emscripten_set_main_loop(frame, 0, 1);
  __builtin_unreachable();
}

}  // namespace tt

using namespace tt;

extern "C" {

// {"scene": "Level1", "progress": 2, "stored": 1, "time": ms, "frames": n, "prompts": n, "turned": bool}
EMSCRIPTEN_KEEPALIVE const char* tt_web_state() {
  if (!game) return "{}";
  Clip& s = game->sceneOf ? game->sceneOf() : Clip::absent();
  auto num = [](const char* q) {
    auto it = game->queries.find(q);
    return it == game->queries.end() ? std::string("null") : std::to_string(it->second().integer());
  };
  reply = "{\"scene\":" + quoted(s.alive() ? s.symbolName() : "none") + ",\"progress\":" + num("progress") +
          ",\"stored\":" + num("stored") + ",\"time\":" + std::to_string(game->now()) +
          ",\"frames\":" + std::to_string(game->tickCount()) + ",\"prompts\":" + std::to_string(game->alerts().size()) +
          ",\"turned\":" + (game->renderer && game->renderer->fit().turned ? "true" : "false") + "}";
  return reply.c_str();
}

// A clip by its path from the root ("menu.btns.p1.pol", "scene.tree"): {"exists", "visible" (it and every
// ancestor), "frame", "label", "text" (a text field's), "tap": [x, y] in stage units where a tap reaches it, or null}.
EMSCRIPTEN_KEEPALIVE const char* tt_web_clip(const char* path) {
  if (!game) return "{}";
  Clip& c = resolve(path ? path : "");
  if (!c.alive()) return reply = "{\"exists\":false}", reply.c_str();
  bool shown = c.onDisplay();
  for (const Clip* p = &c; p && shown; p = p->parentPtr()) shown = p->visible();
  Aim aim;
  if (shown && game->alerts().empty()) aim = aimAt(*game, c);
  const bool reach = aim.reaches;
  const float x = aim.x, y = aim.y;
  reply = "{\"exists\":true,\"visible\":" + std::string(shown ? "true" : "false") +
          ",\"frame\":" + std::to_string(c.currentFrame()) + ",\"label\":" + quoted(c.currentLabel()) +
          (c.isText() ? ",\"text\":" + quoted(c.text()) : std::string()) + ",\"tap\":" +
          (reach ? "[" + std::to_string(x) + "," + std::to_string(y) + "]" : std::string("null")) + "}";
  return reply.c_str();
}

// A flag or field of the clip at `path` as the simulator prints it ("true", "4", ""); null when unset.
EMSCRIPTEN_KEEPALIVE const char* tt_web_field(const char* path, const char* name) {
  if (!game) return "null";
  Value v = resolve(path ? path : "").get(name ? name : "");
  reply = v.isSet() ? quoted(v.text()) : "null";
  return reply.c_str();
}

// The cost in ms of each frame drawn since the last call, as a JSON list.
EMSCRIPTEN_KEEPALIVE const char* tt_web_frame_costs() {
  reply = "[";
  for (size_t i = 0; i < workMs.size(); ++i) reply += (i ? "," : "") + std::to_string(workMs[i]);
  reply += "]";
  workMs.clear();
  return reply.c_str();
}

// The page's back (a history step back): the game's back key.
EMSCRIPTEN_KEEPALIVE void tt_web_back() {
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  ev.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&ev);
}
}
