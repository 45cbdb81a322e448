/*
 * Plays the game without a window, driven by lines of text. Setting up loads the assets and gives
 * the engine headless services and a software renderer that draws into one surface. A script then
 * goes line by line through command, which acts on the engine and usually ticks it; queries read
 * the state back as text, and eval compares that text for expect and until. Clips are named by
 * dotted paths that resolve walks from the root or the running scene. A failure comes back as
 * false with a reason in words, and run stops at the first one.
 */
#include "sim.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "aim.h"
#include "platform/geometry.h"
#include "platform/headless/services.h"
#include "platform/render.h"

namespace fs = std::filesystem;

namespace tt {

namespace {

// An all-blank string has no first character to find, so it gives the empty text instead of a
// substr from npos.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The whole string must be a number: "3px" fails because strtod stops at the p, and "inf" and
// "nan" fail the finite test. Empty text is refused first, since strtod would stop at once on the
// closing zero and it would pass as 0.
bool number(const std::string& s, double& v) {
  if (s.empty()) return false;
  char* end;
  v = std::strtod(s.c_str(), &end);
  return *end == 0 && std::isfinite(v);
}

// A count of frames or milliseconds: a finite whole number a script could mean (at most a day of play).
bool count(const std::string& s, double& v) {
  // So "-1" and "1.5" are refused. The top, 86,400,000, also fits an int, which the casts in
  // command rely on.
  return number(s, v) && v >= 0 && v <= 24.0 * 3600 * 1000 && v == std::floor(v);
}

// The rest of a line after an inline comment goes (a '#' at the start or after a blank).
std::string uncomment(const std::string& line) {
  // A '#' inside a word stays: "tap a#1 # note" becomes "tap a#1 ", and the caller trims the
  // blank.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

// An empty list reads "none", so a script can write "sounds == none".
std::string join(const std::vector<std::string>& v) {
  if (v.empty()) return "none";
  std::string s;
  for (auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

}  // namespace

// The engine is made even when the assets have faults, so the other methods may use it without
// asking; only start refuses to go on.
Sim::Sim(SimOptions o) : o_(std::move(o)) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (o_.assets.empty()) o_.assets.push_back(TT_ASSET_DIR);
  lib_.fontDirs.push_back(std::string(TT_ASSET_DIR) + "/fonts");
  lib_.load(o_.assets);
  // what --check finds stops the start too; classes of another symbol set (tests link several) are not asked
  startFaults_ = lib_.errors();
  for (auto& m : lib_.checkScripts(false)) startFaults_.push_back(m);
  loaded_ = startFaults_.empty();
  engine_ = std::make_unique<Engine>(lib_, o_.seed);
  auto snd = std::make_unique<HeadlessSound>();
  engine_->sound = std::move(snd);
  engine_->app = std::make_unique<HeadlessApp>(o_.os, o_.lang);
  engine_->adverts = o_.fakeAds ? makeFakeAdverts() : makeNoAdverts();
  engine_->memory = std::make_unique<HeadlessMemory>();
  engine_->onContentError = [](const std::string& m) { std::cerr << "content error: " << m << "\n"; };
  if (o_.store.empty()) {
    static int made = 0;  // several simulators may live in one process (tests)
    // The process id and the counter keep simulators apart: the first in process 4321 gets
    // "tinytrek-sim-4321-1", the next "-2".
    tmpStore_ = (fs::temp_directory_path() / ("tinytrek-sim-" + std::to_string(getpid()) + "-" + std::to_string(++made))).string();
    // Process ids come round again, so a folder left by an earlier run must go, or its saved
    // progress would leak into this one.
    fs::remove_all(tmpStore_);
    // The options carry the folder too, so a caller that reads the store from them finds the one
    // in use.
    o_.store = tmpStore_;
  }
  engine_->storeDir = o_.store;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, o_.shotW, o_.shotH, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without a surface or a renderer the game still plays; shot then returns false and texbytes
  // reads "0".
  sdlr_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (sdlr_) {
    renderer_ = std::make_unique<Renderer>(sdlr_, lib_);
    renderer_->setOutputSize(o_.shotW, o_.shotH);
    renderer_->drawInto(surface_);
    engine_->renderer = renderer_.get();
  }
}

// Taken down in the reverse order of making: the engine lets go of its clips while the renderer it
// points to still exists, the Renderer goes before the SDL renderer it was built on, and that one
// before the surface it draws into.
Sim::~Sim() {
  engine_->clear();
  renderer_.reset();
  if (sdlr_) SDL_DestroyRenderer(sdlr_);
  if (surface_) SDL_FreeSurface(surface_);
  // tmpStore_ is set only when the constructor chose the folder, so a store the caller named is
  // left in place.
  if (!tmpStore_.empty()) fs::remove_all(tmpStore_);
}

// Reads the library afresh instead of returning startFaults_, and adds the faults of the boards,
// which do not hold start back.
std::vector<std::string> Sim::check() const {
  auto out = lib_.errors();
  for (auto& m : lib_.checkScripts()) out.push_back(m);
  for (auto& m : indexBoards(lib_, o_.root).faults) out.push_back(m);
  return out;
}

// False when the assets had faults or the root clip did not come alive.
bool Sim::start() {
  if (!loaded_) return false;
  return engine_->start(o_.root).alive();
}

void Sim::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->tick();
}

Clip& Sim::resolve(const std::string& path) {
  std::string why;
  return resolve(path, why);
}

// Walks the path one name at a time and returns the absent clip, with the reason in why, at the
// first step that fails. An empty path or "root" is the root itself. On success why is left as it
// was, so callers must test alive() and not why.
Clip& Sim::resolve(const std::string& path, std::string& why) {
  std::string p = trim(path);
  Clip* c = &engine_->root();
  if (p == "root" || p.empty()) return *c;
  std::string rest = p, walked;
  if (p == "scene" || p.rfind("scene.", 0) == 0) {
    c = engine_->sceneOf ? &engine_->sceneOf() : &Clip::absent();
    if (!c->alive()) return why = "no clip at " + p + ": no scene is running", Clip::absent();
    // "scene" is 5 letters, so 6 skips the dot as well: "scene.tree.leaf" leaves "tree.leaf", and
    // "scene" alone leaves nothing to walk.
    rest = p.size() > 5 ? p.substr(6) : "";
    walked = "scene";
  }
  for (size_t i = 0; i < rest.size();) {
    size_t j = rest.find('.', i);
    if (j == std::string::npos) j = rest.size();
    std::string part = rest.substr(i, j - i);
    // "parent" always climbs, so a child of that name cannot be reached by a path. An empty name,
    // as in "a..b", fails.
    Clip* next = part == "parent" ? &c->parent() : part.empty() ? nullptr : &c->child(part);
    if (!next || !next->alive())
      return why = "no clip at " + p + ": " + (walked.empty() ? "the root" : walked) + " has no \"" + part + "\"",
             Clip::absent();
    c = next;
    // Kept only for the message: it names the last clip that was found, so the reader sees where
    // the path broke.
    walked += (walked.empty() ? "" : ".") + part;
    i = j + 1;
  }
  return *c;
}

// Taps as a finger would: the press goes through the engine at a point, never straight to the
// clip. The checks run from the plainest cause to the subtlest, so why gives the most useful one.
// No frame passes when the tap is refused.
bool Sim::tap(const std::string& path, std::string& why) {
  Clip& c = resolve(path, why);
  if (!c.alive()) return false;
  if (!engine_->alerts().empty()) return why = "tap " + path + ": swallowed by the prompt", false;
  if (!c.onDisplay()) return why = path + " is not on the display", false;
  // A clip can be visible itself and still not be seen because an ancestor is hidden, so the whole
  // chain is asked.
  for (const Clip* p = &c; p; p = p->parentPtr())
    if (!p->visible()) return why = path + " is hidden", false;
  const Aim aim = aimAt(*engine_, c);
  if (aim.reaches) {
    // Press and release fall in the same frame, then one tick lets the game act on them. The
    // separate press and release commands have a frame between them.
    engine_->press(aim.x, aim.y);
    engine_->release(aim.x, aim.y);
    frames(1);
    return true;
  }
  if (!aim.onStage) return why = path + " has nothing on the stage that can be tapped", false;
  // Asks the engine what does take a tap there, so the message can name the clip in the way.
  const Clip* t = engine_->hitTest(aim.x, aim.y).target;
  why = "no point of " + path + " reaches it: " + (t ? t->pathName() : "nothing") + " takes the tap at (" +
        std::to_string(std::lround(aim.x)) + ", " + std::to_string(std::lround(aim.y)) +
        "), the point nearest its middle";
  return false;
}

// Splits at the first blank into a query name and its argument. When ok comes back false, the
// returned text is the reason and not a value.
std::string Sim::query(const std::string& qin, bool& ok) {
  ok = true;
  std::string q = trim(qin), head = q, arg;
  auto sp = q.find(' ');
  if (sp != std::string::npos) {
    head = q.substr(0, sp);
    arg = trim(q.substr(sp + 1));
  }
  Engine& e = *engine_;
  if (head == "scene") {
    Clip& s = e.sceneOf ? e.sceneOf() : Clip::absent();
    return s.alive() ? s.symbolName() : "none";
  }
  // queries on a clip: the path must name one
  static const std::set<std::string> onClip = {"frame", "label", "playing", "visible", "field", "field?",
                                               "alpha", "x", "y", "text", "depth"};
  if (onClip.count(head)) {
    std::string path = arg, name;
    if (head == "field" || head == "field?") {
      // Split at the last blank: "field scene.gate open" is the path "scene.gate" and the field
      // "open".
      auto s2 = arg.rfind(' ');
      if (s2 == std::string::npos) return ok = false, head + " needs PATH NAME";
      path = arg.substr(0, s2);
      name = arg.substr(s2 + 1);
    }
    std::string why;
    Clip& c = resolve(path, why);
    if (!c.alive()) return ok = false, why;
    if (head == "frame") return std::to_string(c.currentFrame());
    if (head == "label") return c.currentLabel();
    if (head == "playing") return c.isPlaying() ? "true" : "false";
    // The clip's own flag only; unlike alpha and tap, it does not look at the ancestors.
    if (head == "visible") return c.visible() ? "true" : "false";
    if (head == "field" || head == "field?") {
      // While boards are active, a name that is not on the clip's board is an error even for
      // "field?", so a misspelt flag cannot pass as an unset one.
      if (e.boards().active() && !e.boards().find(c.symbol(), name))
        return ok = false, path + " has no flag \"" + name + "\" on its board";
      auto it = c.fields().find(name);
      if (it != c.fields().end()) return it->second.text();
      if (head == "field?") return "none";
      return ok = false, path + " has no field \"" + name + "\" (field? asks whether it is unset)";
    }
    if (head == "alpha") {  // as drawn: its own and every ancestor's
      // A clip at 0.5 inside a parent at 0.5 gives 0.25.
      double a = 1;
      for (const Clip* k = &c; k; k = k->parentPtr()) a *= k->alpha();
      return Value(a).text();
    }
    if (head == "x" || head == "y") {
      float wx, wy;
      // The clip's own origin carried through worldOf, not its offset within its parent.
      worldOf(c).apply(0, 0, wx, wy);
      return Value(head == "x" ? wx : wy).text();
    }
    if (head == "text") {
      if (!c.isText()) return ok = false, path + " is not a text field";
      return c.text();
    }
    const Clip& up = c.parent();  // depth: stacking index among its siblings, 0 at the bottom
    // Matched by address, since siblings may share a name.
    for (int i = 0; i < up.numChildren(); ++i)
      if (up.children()[i].get() == &c) return std::to_string(i);
    return ok = false, path + " has no parent";
  }
  // A path that leads nowhere is an answer here, not an error, so this is the query to wait on for
  // a clip that has yet to appear.
  if (head == "exists") return resolve(arg).alive() ? "true" : "false";
  if (head == "prompt") {
    double n;
    // Prompts count from 1, hence the minus one at the index below.
    if (!number(arg, n) || n < 1 || n != std::floor(n)) return ok = false, "prompt needs a number from 1";
    if (n > e.alerts().size()) return ok = false, "prompt " + arg + ": only " + std::to_string(e.alerts().size()) + " open";
    const Alert& a = e.alerts()[size_t(n) - 1];
    return a.title + " | " + a.message + " | " + a.button1 + " | " + a.button2;
  }
  if (head == "sounds") return join(e.sound->playing());
  if (head == "started") {  // how many times a sound was started
    auto* hs = dynamic_cast<HeadlessSound*>(e.sound.get());
    if (!hs) return "0";
    auto it = hs->started.find(arg);
    return std::to_string(it == hs->started.end() ? 0 : it->second);
  }
  if (head == "stopall") {
    auto* hs = dynamic_cast<HeadlessSound*>(e.sound.get());
    return std::to_string(hs ? hs->stopAllCount : 0);
  }
  if (head == "log") {
    double n;
    if (!count(arg, n) || n > 1e9) return ok = false, "log needs a line number";
    long long i = (long long)n;
    const std::string* line = i >= 1 ? e.traceLine(uint64_t(i)) : nullptr;  // none once out of the ring
    return line ? *line : "none";
  }
  if (head == "loglines") return std::to_string(e.traceCount());
  if (head == "prompts") return std::to_string(e.alerts().size());
  if (head == "advert") return e.adverts && e.adverts->showing() ? "true" : "false";
  if (head == "exited") return e.app->exited() ? "true" : "false";
  if (head == "links") return join(e.app->linksOpened());
  if (head == "errors") return std::to_string(e.contentErrors().size());
  if (head == "time") return Value(e.now()).text();
  if (head == "collections") return std::to_string(e.memory->collections);
  if (head == "texbytes") {  // the pictures rasterised once this frame is drawn
    if (!renderer_) return "0";
    // Draws first, because pictures are rasterised by drawing and the figure would otherwise miss
    // those of the current frame.
    renderer_->draw(e);
    return std::to_string(renderer_->textureBytes(arg));
  }
  // Last come the queries the game registered, so a built-in name wins over one of the same name.
  // They take no argument; whatever followed the name is dropped.
  auto it = e.queries.find(head);
  if (it != e.queries.end()) {
    try {
      return it->second().text();
    } catch (const std::exception& x) {  // the game cannot answer: the line fails and says why
      return ok = false, head + ": " + x.what();
    }
  }
  ok = false;
  return "unknown query \"" + head + "\"";
}

// Returns whether the expression holds. A false result with ok true means "not now", one with ok
// false means it can never be judged as written or the query failed, with the reason in actual;
// until depends on that difference.
bool Sim::eval(const std::string& expr, std::string& actual, bool& ok) {
  static const char* ops[] = {"==", "!=", "<=", ">=", "<", ">"};
  std::string x = trim(expr);
  size_t best = std::string::npos;
  std::string op;
  x += " ";  // "label PATH ==" with nothing after compares with the empty text
  for (const char* o : ops) {
    // Blanks are required on both sides, and the leftmost operator splits the line, so one further
    // right belongs to the expected text.
    size_t p = x.find(std::string(" ") + o + " ");
    if (p != std::string::npos && (best == std::string::npos || p < best || (p == best && std::string(o).size() > op.size()))) {
      best = p;
      op = o;
    }
  }
  if (best == std::string::npos) {  // a bare query must read true
    actual = query(trim(x), ok);
    return ok && actual == "true";
  }
  // The 2 is for the blanks around the operator: in "frame a >= 3" the split is at 7, so the right
  // side starts at 7 + 2 + 2 = 11, the 3.
  std::string lhs = x.substr(0, best), rhs = trim(x.substr(best + op.size() + 2));
  if (rhs == "\"\"") rhs.clear();  // "" is the empty text (a frame between labels, say)
  actual = query(lhs, ok);
  if (!ok) return false;
  double a, b;
  // Numbers are compared by value when both sides are numbers, so "1.0" equals "1"; otherwise only
  // equality of text makes sense.
  if (number(actual, a) && number(rhs, b)) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
  }
  if (op == "==") return actual == rhs;
  if (op == "!=") return actual != rhs;
  ok = false;
  actual = "cannot order \"" + actual + "\" and \"" + rhs + "\"";
  return false;
}

bool Sim::shot(const std::string& file) { return shot(file, nullptr); }

// The callback paints on the finished picture before it is saved, so marks such as the audit's
// reach the file without being part of the game.
bool Sim::shot(const std::string& file, const std::function<void(SDL_Surface*)>& over) {
  if (!renderer_) return false;
  renderer_->draw(*engine_);
  if (over) over(surface_);
  return IMG_SavePNG(surface_, file.c_str()) == 0;
}

void Sim::dump(std::ostream& out) {
  std::function<void(const Clip&, int)> rec = [&](const Clip& c, int depth) {
    // Art is skipped along with everything beneath it.
    if (c.isArt()) return;
    out << std::string(depth * 2, ' ') << (c.name().empty() ? "-" : c.name()) << " [" << c.symbolName() << "] "
        << c.currentFrame() << "/" << c.totalFrames() << (c.isPlaying() ? " playing" : " stopped")
        << (c.visible() ? "" : " hidden") << "\n";
    for (auto& k : c.children()) rec(*k, depth + 1);
  };
  rec(engine_->root(), 0);
}

// Runs one line: true when it did what it says, otherwise false with the reason in why. Blank and
// comment lines succeed and let no time pass.
bool Sim::command(const std::string& raw, std::string& why, std::ostream& out) {
  std::string line = trim(uncomment(raw));
  if (line.empty()) return true;
  // $(QUERY) reads a value into the line first: "tap gate.panel.k$(frame gate.panel.d1)"
  for (size_t at, from = 0; (at = line.find("$(", from)) != std::string::npos;) {
    // The first ")" closes the query, so one $( ) cannot hold another.
    size_t end = line.find(')', at);
    if (end == std::string::npos) return why = "$( without its )", false;
    bool ok;
    std::string v = query(line.substr(at + 2, end - at - 2), ok);
    if (!ok) return why = line.substr(at, end - at + 1) + ": " + v, false;
    // With d1 at frame 3 the example becomes "tap gate.panel.k3". This happens once, before the
    // command starts, so a $( ) inside until keeps its first value for the whole wait.
    line.replace(at, end - at + 1, v);
    from = at + v.size();  // a value is never read again as a query
  }
  std::string cmd = line, arg;
  auto sp = line.find(' ');
  if (sp != std::string::npos) {
    cmd = line.substr(0, sp);
    arg = trim(line.substr(sp + 1));
  }
  double n;
  if (cmd == "frames") {
    if (!count(arg, n)) return why = "frames needs a whole count", false;
    frames(int(n));
    return true;
  }
  if (cmd == "ms") {
    if (!count(arg, n)) return why = "ms needs a whole number of milliseconds", false;
    // Ticks whole frames until the clock has reached the target, so a part of a frame rounds up.
    // The tiny slack in the loop keeps a rounding error from costing one more tick.
    double target = engine_->now() + n;
    while (engine_->now() + 1e-6 < target) engine_->tick();
    return true;
  }
  if (cmd == "until") {
    std::string expr = arg;
    int limit = 2000;
    // The last " within " counts, and 8 is its length with both blanks.
    auto w = arg.rfind(" within ");
    if (w != std::string::npos) {
      if (!count(trim(arg.substr(w + 8)), n) || n > 1e7) return why = "within needs a whole count of frames", false;
      limit = int(n);
      expr = arg.substr(0, w);
    }
    std::string actual;
    bool ok;
    // Looks before the first tick and after each one: "within 2" means at most two ticks and three
    // looks, and "within 0" is a single look.
    for (int i = 0; i <= limit; ++i) {
      if (eval(expr, actual, ok)) return true;
      // A query that fails ends the wait at once, so waiting on the frame of a clip that does not
      // exist yet fails; wait with exists first.
      if (!ok) return why = expr + ": " + actual, false;
      if (i < limit) engine_->tick();
    }
    return why = "until " + expr + ": still " + actual + " after " + std::to_string(limit) + " frames", false;
  }
  if (cmd == "tap") return tap(arg, why);
  if (cmd == "goto") {  // a developer's aid: send a clip to a frame or label (play unless "stop")
    std::istringstream ss(arg);
    std::string path, where, mode;
    ss >> path >> where >> mode;
    Clip& c = resolve(path, why);
    if (!c.alive()) return false;
    bool play = mode != "stop";
    // Anything that reads as a number is taken as a frame, so "-1" is refused here and not looked
    // up as a label.
    if (number(where, n)) {
      if (!count(where, n) || n > 1e6) return why = "goto needs a frame number or a label", false;
      play ? c.gotoAndPlay(int(n)) : c.gotoAndStop(int(n));
    }
    else play ? c.gotoAndPlay(where) : c.gotoAndStop(where);
    // No tick follows, unlike after a tap: the clip stands where it was sent when the next line
    // runs.
    engine_->drain();
    return true;
  }
  if (cmd == "press" || cmd == "move" || cmd == "release") {
    std::istringstream ss(arg);
    std::string xs, ys;
    double x, y;
    if (!(ss >> xs >> ys) || !number(xs, x) || !number(ys, y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
      return why = cmd + " needs X Y (finite stage units)", false;
    if (cmd == "press") engine_->press(float(x), float(y));
    else if (cmd == "move") engine_->move(float(x), float(y));
    else engine_->release(float(x), float(y));
    frames(1);
    return true;
  }
  if (cmd == "key") {
    // "other" presses nothing; it only lets the frame pass.
    if (arg == "back") engine_->backKey();
    else if (arg != "other") return why = "key back | key other", false;
    frames(1);
    return true;
  }
  if (cmd == "dialog") {
    if (engine_->alerts().empty()) return why = "no prompt is open", false;
    if (arg != "1" && arg != "2") return why = "dialog 1 | dialog 2", false;
    engine_->pressAlertButton(arg == "1" ? 1 : 2);
    frames(1);
    return true;
  }
  if (cmd == "ad") {
    if (!o_.fakeAds) return why = "ad needs --ads fake", false;
    if (arg == "close") {
      if (!engine_->adverts->showing()) return why = "no advert is showing", false;
      engine_->adverts->close();
    } else if (arg == "fail") engine_->adverts->failNext();
    else return why = "ad close | ad fail", false;
    frames(1);
    return true;
  }
  if (cmd == "expect") {
    std::string actual;
    bool ok;
    if (eval(arg, actual, ok)) return true;
    // When the query itself failed, actual holds its reason, so the message still explains the
    // failure.
    return why = "expect " + arg + ": actual " + actual, false;
  }
  if (cmd == "print") {
    bool ok;
    std::string v = query(arg, ok);
    if (!ok) return why = v, false;
    out << v << "\n";
    return true;
  }
  if (cmd == "dump") {
    dump(out);
    return true;
  }
  if (cmd == "shot") {
    if (arg.empty()) return why = "shot needs a file name", false;
    fs::path file = arg;
    // A relative name goes under the output folder, or beside the script when none was given; run
    // must have set scriptDir_ for that.
    if (file.is_relative()) file = fs::path(o_.outDir.empty() ? scriptDir_ : o_.outDir) / file;
    if (!shot(file.string())) return why = "cannot write " + file.string(), false;
    return true;
  }
  return why = "unknown command \"" + cmd + "\"", false;
}

// Returns 0 when every line passed and 1 at the first failure, leaving the rest unread, since
// later lines count on the state the earlier ones made.
int Sim::run(std::istream& in, const std::string& name, std::ostream& out, std::ostream& err) {
  // shots go beside the script (or into --out); a script on stdin writes them to the temp folder
  scriptDir_ = name == "stdin" || (fs::path(name).parent_path().empty() && !fs::exists(name))
                   ? fs::temp_directory_path().string()
                   : fs::absolute(fs::path(name)).parent_path().string();
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    std::string why;
    if (beforeTap) {
      std::string l = trim(uncomment(line));
      if (l.rfind("tap ", 0) == 0) beforeTap(fs::path(name).stem().string() + ":" + std::to_string(no));
    }
    if (!command(line, why, out)) {
      err << name << ":" << no << ": " << trim(line) << "\n  " << why << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace tt
