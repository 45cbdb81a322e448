/*
 * Runs a tree of clips on a game clock of 24 ticks per second. Input calls only queue events;
 * tick() handles those first, then due timers and adverts, then advances the clips, runs the
 * enter-frame callbacks and updates the sound. Cues queued along the way run in drain(), called
 * between these stages, and a drain() called from within a cue returns at once. Buried clips stay
 * in graveyard_ until freeDead(), which holds back while cues run. Callbacks may change the lists
 * they are called from, so the loops work on copies or search again after a call.
 */
#include "engine.h"

#include <algorithm>
#include <cstdio>

#include "assets.h"
#include "geometry.h"

namespace tt {

// The map is built on the first call, so static Register objects can fill it before main, in
// whatever order their source files initialise.
std::map<std::string, ClassInfo>& classRegistry() {
  static std::map<std::string, ClassInfo> r;
  return r;
}

// A second registration under the same symbol replaces the first.
Register::Register(const char* symbol, std::function<std::shared_ptr<Clip>()> make, Needs needs) {
  classRegistry()[symbol] = ClassInfo{std::move(make), std::move(needs)};
}

Engine::Engine(Library& lib, uint32_t seed) : lib_(lib), rng_(seed) {}

Engine::~Engine() { clear(); }

void Engine::clear() {
  if (root_) {
    root_->markRemoved();
    root_.reset();
  }
  cues_.clear();
  timers_.clear();
  enterFrames_.clear();
  graveyard_.clear();
}

// Arrivals between ticks (start-up, the simulator) belong to the next tick.
static uint64_t arrival(const Engine& e) { return e.inTick() ? e.tickCount() : e.tickCount() + 1; }

// An unknown name is a content error and gives null. The arrival tick is stamped before arrive(1),
// so whatever arriving sets off already sees it.
std::shared_ptr<Clip> Engine::create(const std::string& name) {
  const Symbol* s = lib_.symbol(name);
  if (!s) {
    contentError("no symbol \"" + name + "\" to create");
    return nullptr;
  }
  auto it = classRegistry().find(name);
  auto c = it != classRegistry().end() ? it->second.make() : makeClip<Clip>();
  c->init(this, s);
  c->arrivedTick = arrival(*this);
  c->arrive(1);
  return c;
}

// Unlike create(), this neither stamps the arrival tick nor calls arrive(). A span without art
// must carry a symbol, as it is dereferenced unchecked.
std::shared_ptr<Clip> Engine::createFromSpan(const Span& sp) {
  std::shared_ptr<Clip> c;
  if (sp.art) {
    c = makeClip<Clip>();
    c->initArt(this, sp.art);
  } else {
    auto it = classRegistry().find(sp.symbol->name);
    c = it != classRegistry().end() ? it->second.make() : makeClip<Clip>();
    c->init(this, sp.symbol);
  }
  c->name_ = sp.child;
  return c;
}

// The boards are indexed before the root is made, so fields touched while it arrives are already
// checked. Emptying offBoard_ lets a restarted game report the same fields again.
Clip& Engine::start(const std::string& rootSymbol) {
  clear();
  boards_ = indexBoards(lib_, rootSymbol);
  offBoard_.clear();
  for (auto& f : boards_.faults) contentError(f);
  root_ = create(rootSymbol);
  if (!root_) return Clip::absent();
  drain();
  freeDead();
  return *root_;
}

// While paused, tick() returns before moving the clock, so timers stand still and queued input
// waits for the first tick after resuming.
void Engine::setPaused(bool p) {
  paused_ = p;
  if (sound) sound->pause(p);
}

double Engine::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
// Both ends are included, and lo must not exceed hi.
int Engine::randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

void Engine::contentError(const std::string& msg) {
  errors_.push_back(msg);
  if (onContentError) onContentError(msg);
  else std::fprintf(stderr, "content error: %s\n", msg.c_str());
}

const std::string* Engine::traceLine(uint64_t n) const {
  const uint64_t first = traceCount_ - trace_.size() + 1;
  return n >= first && n <= traceCount_ ? &trace_[size_t(n - first)] : nullptr;
}

void Engine::checkField(const Clip& c, const std::string& name, bool write) {
  if (!boards_.active() || boards_.find(c.symbol(), name)) return;
  // The key holds the symbol, not the clip, so clips of one kind share a single report; a read and
  // a write of the same name are reported separately.
  if (!offBoard_.insert({c.symbol(), (write ? "w:" : "r:") + name}).second) return;
  contentError(std::string(write ? "writes" : "reads") + " flag \"" + name + "\" of " + c.pathName() + " (" +
               (c.symbol() ? c.symbolName() : std::string("a picture")) + "), which is not on its board");
}

void Engine::trace(const std::string& line) {
  trace_.push_back(line);
  ++traceCount_;
  if (trace_.size() > kTraceLines) trace_.pop_front();
  std::fprintf(stderr, "%s\n", line.c_str());
}

// --- the tick ---

void Engine::tick() {
  if (paused_ || !root_) return;
  inTick_ = true;
  ++tick_;
  // Worked out from the tick count instead of summed, so rounding errors do not build up: tick 24
  // is exactly 1000 ms.
  nowMs_ = double(tick_) * 1000.0 / kFps;
  if (!cueRunsAside_.empty()) cueRunsAside_.clear();
  // (a) input, one event at a time, each to its end
  auto input = std::move(input_);
  // Events queued by a handler during the loop land in this emptied list and wait for the next
  // tick.
  input_.clear();
  for (auto& ev : input) {
    switch (ev.kind) {
      case Input::Press: dispatchPress(ev.x, ev.y); break;
      case Input::Release:
        pdown_ = false;
        if (onPointerUp) onPointerUp(ev.x, ev.y);
        break;
      case Input::Move:
        px_ = ev.x;
        py_ = ev.y;
        if (onPointerMove) onPointerMove(ev.x, ev.y);
        break;
      case Input::Back:
        // The app exits when there is no listener or when the listener returns false.
        if (!onBack_ || !onBack_()) {
          if (app) app->exit();
        }
        break;
    }
    // Cues run before the next event, so a second press in the same tick meets the display as the
    // first one left it.
    drain();
    freeDead();
  }
  // (b) due timers, in due order; then the advert service's events
  runTimers();
  if (adverts) {
    adverts->update();
    drain();
  }
  // (c) every playing clip on the display advances one frame
  if (root_) root_->advance(tick_);
  // (d) per-display-frame callbacks, in registration order
  if (!enterFrames_.empty()) {
    // A callback may add or remove entries, so a copy is walked: one added now first runs next
    // tick, and one removed is caught by the id search.
    auto efs = enterFrames_;
    for (auto& ef : efs) {
      auto c = ef.clip.lock();
      if (!c || !c->alive()) continue;
      if (std::find_if(enterFrames_.begin(), enterFrames_.end(), [&](auto& e) { return e.id == ef.id; }) ==
          enterFrames_.end())
        continue;  // removed by an earlier callback
      // A living clip that is off the display is skipped but keeps its registration; only entries
      // of dead clips are erased below.
      if (c->onDisplay()) ef.fn();
    }
    enterFrames_.erase(std::remove_if(enterFrames_.begin(), enterFrames_.end(),
                                      [](auto& e) { auto c = e.clip.lock(); return !c || !c->alive(); }),
                       enterFrames_.end());
  }
  // (e) pending cues
  drain();
  if (sound) sound->update(nowMs_);
  freeDead();
  inTick_ = false;
}

// The newest number wins: a clip queued as 7 and again as 8 has its entry 7 skipped in drain() and
// runs once, for entry 8.
void Engine::queueCue(Clip& c) {
  c.cueGen = ++cueCounter_;
  cues_.push_back({c.weak_from_this(), c.cueGen});
}

void Engine::drain() {
  if (draining_) return;  // cues queued by a cue run in this same drain, in order
  draining_ = true;
  while (!cues_.empty()) {
    QueuedCue q = cues_.front();
    cues_.pop_front();
    auto c = q.clip.lock();
    if (!c || !c->alive() || c->cueGen != q.gen) continue;  // gone, or sent on since: the last start wins
    // Numbers start at 1, so 0 matches no queued entry; a cue that queues its own clip again gets
    // a fresh number.
    c->cueGen = 0;
    if (!countCueRun(*c)) {
      contentError("goto loop: " + c->pathName() + " frame " + std::to_string(c->currentFrame()) +
                   " ran its cue more than 1000 times in one frame");
      // Breaking a loop also drops the waiting cues of other clips.
      cues_.clear();
      break;
    }
    c->runCue();
  }
  draining_ = false;
}

// False once the clip ran its cue on its frame more than 1000 times this tick. A clip counts the
// runs of its first frame of the tick itself; a second frame in one tick (a goto loop, a chain of
// sends) is counted aside.
bool Engine::countCueRun(Clip& c) {
  const int f = c.currentFrame();
  if (c.runsTick_ != tick_ || c.runs_ == 0) {
    c.runsTick_ = tick_;
    c.runsFrame_ = f;
    c.runs_ = 1;
    return true;
  }
  // The 1000th run on a frame still passes and the 1001st is refused. The counts kept aside start
  // at zero, so they meet the same limit.
  if (c.runsFrame_ == f) return ++c.runs_ <= 1000;
  return ++cueRunsAside_[{&c, f}] <= 1000;
}

void Engine::bury(std::shared_ptr<Clip> c) {
  // timers and callbacks of the clip die with it
  graveyard_.push_back(std::move(c));
}

void Engine::freeDead() {
  if (draining_) return;
  while (!graveyard_.empty()) {
    // The list is moved out first, so clips buried by a destructor go into a fresh one, which the
    // loop then takes in turn.
    auto g = std::move(graveyard_);
    graveyard_.clear();
    g.clear();  // destructors may bury more
  }
}

// --- timers ---

int Engine::setTimer(double ms, bool repeat, std::function<void()> fn, const Clip* owner) {
  Timer t;
  t.id = ++timerIds_;
  // At least 1 ms, because a repeating timer with no interval would stay due forever and
  // runTimers() would never finish.
  t.every = std::max(ms, 1.0);
  t.due = nowMs_ + t.every;
  t.repeat = repeat;
  t.fn = std::move(fn);
  // Kept apart from the weak pointer, so a timer given an already dead owner is dropped by
  // runTimers() instead of passing for one without an owner.
  t.owned = owner != nullptr;
  if (owner && owner->alive()) t.owner = const_cast<Clip*>(owner)->weak_from_this();
  timers_.push_back(std::move(t));
  return timers_.back().id;
}

// Only marks the timer, so a callback can cancel any timer, its own included; runTimers() erases
// the marked ones at its end.
void Engine::cancelTimer(int id) {
  for (auto& t : timers_)
    if (t.id == id) t.dead = true;
}

bool Engine::timerPending(int id) const {
  for (auto& t : timers_)
    if (t.id == id && !t.dead) return true;
  return false;
}

// Searches the whole list again after each callback, taking the earliest due time and, on a tie,
// the lower id. A timer set by a callback is due at least 1 ms later, so it cannot fire in the
// same pass.
void Engine::runTimers() {
  const double eps = 1e-6;
  for (;;) {
    Timer* next = nullptr;
    for (auto& t : timers_) {
      if (t.dead) continue;
      if (t.owned) {
        auto o = t.owner.lock();
        if (!o || !o->alive()) { t.dead = true; continue; }
      }
      if (t.due <= nowMs_ + eps && (!next || t.due < next->due || (t.due == next->due && t.id < next->id))) next = &t;
    }
    if (!next) break;
    // Copied because the callback may add timers, which can move the vector's storage and leave
    // next dangling.
    auto fn = next->fn;
    // Steps from the due time, not from now, so missed turns are caught up: a 10 ms timer set at 0
    // fires four times at tick 1 (41.67 ms), for 10, 20, 30 and 40.
    if (next->repeat) next->due += next->every;
    else next->dead = true;
    fn();
    drain();
    freeDead();
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return t.dead; }), timers_.end());
}

// --- enter frame ---

int Engine::addEnterFrame(Clip& c, std::function<void()> fn) {
  enterFrames_.push_back({++efIds_, c.weak_from_this(), std::move(fn)});
  return efIds_;
}

void Engine::removeEnterFrame(int id) {
  enterFrames_.erase(std::remove_if(enterFrames_.begin(), enterFrames_.end(), [&](auto& e) { return e.id == id; }),
                     enterFrames_.end());
}

// --- input ---

void Engine::press(float x, float y) { input_.push_back({Input::Press, x, y}); }
void Engine::release(float x, float y) { input_.push_back({Input::Release, x, y}); }
void Engine::move(float x, float y) { input_.push_back({Input::Move, x, y}); }
void Engine::backKey() { input_.push_back({Input::Back, 0, 0}); }

namespace {

// A picture passes the hit to its parent. If B inside C both have mouseChildren off, a hit below B
// goes to C, whose own mouseEnabled is not consulted. Only when no ancestor claims it does the hit
// climb to the first enabled clip, or to null.
Clip* resolveTarget(Clip* object) {
  Clip* owner = object->isArt() ? object->parentPtr() : object;
  if (!owner) return nullptr;
  Clip* target = owner;
  for (Clip* p = owner->parentPtr(); p; p = p->parentPtr())
    if (!p->mouseChildren()) target = p;  // the outermost wins
  if (target == owner)
    while (target && !target->mouseEnabled()) target = target->parentPtr();
  return target;
}

bool hitRec(Clip* c, const Mat& pm, float x, float y, Engine::HitResult& out) {
  if (!c->visible() || !c->alive()) return false;
  if (!c->mouseEnabled() && !c->mouseChildren() && !c->isArt()) return false;  // transparent
  Mat m = pm * Mat::of(c->transform());
  auto& kids = c->children();
  // Later children are tried first and the first hit ends the search; the clip's own area counts
  // only when no child was hit.
  for (size_t i = kids.size(); i-- > 0;)
    if (hitRec(kids[i].get(), m, x, y, out)) return true;
  Mat inv;
  // A clip scaled to nothing has no inverse matrix and cannot be hit.
  if (!m.invert(inv)) return false;
  float lx, ly;
  inv.apply(x, y, lx, ly);
  bool hit = false;
  if (c->isArt()) hit = c->art()->contains(lx, ly);
  else if (c->symbol() && c->symbol()->hit.kind != HitShape::None) hit = c->symbol()->hit.contains(lx, ly);
  else if (c->isText() && c->symbol() && c->symbol()->text) {
    const TextSpec& t = *c->symbol()->text;
    // The origin is the left edge, right edge or middle of the box by alignment: a centred text
    // 100 wide takes x from -50 up to 50.
    float x0 = t.align == "left" ? 0 : t.align == "right" ? -t.w : -t.w / 2;
    hit = lx >= x0 && lx < x0 + t.w && ly >= 0 && ly < t.size * 1.3f;
  }
  if (!hit) return false;
  out.object = c;
  out.target = resolveTarget(c);
  return true;
}

}  // namespace

Engine::HitResult Engine::hitTest(float x, float y) const {
  HitResult r;
  if (root_) hitRec(root_.get(), Mat{}, x, y, r);
  return r;
}

// The exit prompt's layout, shared with the renderer (stage units).
void alertButtonRect(int which, float& x, float& y, float& w, float& h) {
  // Button 1 spans x 220 to 390 and button 2 spans 450 to 620, both from y 299 to 355.
  w = 170;
  h = 56;
  x = Engine::kStageW / 2 + (which == 1 ? -115 : 115) - w / 2;
  y = Engine::kStageH / 2 + 62 - h / 2;
}

void Engine::dispatchPress(float x, float y) {
  px_ = x;
  py_ = y;
  pdown_ = true;
  if (!alerts_.empty()) {  // the topmost prompt takes every tap while it is up
    for (int b = 1; b <= 2; ++b) {
      float bx, by, bw, bh;
      alertButtonRect(b, bx, by, bw, bh);
      if (x >= bx && x < bx + bw && y >= by && y < by + bh) return pressAlertButton(b);
    }
    return;
  }
  HitResult r = hitTest(x, y);
  bool answered = false;
  // the bubbling path, copied first: handlers may remove clips on it
  std::vector<std::shared_ptr<Clip>> path;
  // The shared pointers keep the clips on the path valid even if a handler removes them; dead ones
  // are then passed over.
  for (Clip* c = r.target; c; c = c->parentPtr()) path.push_back(c->shared_from_this());
  for (auto& c : path) {
    if (!c->alive()) continue;
    // Copied because a handler may change the list. Before each call the entry is looked up again
    // by owner and key, and its owner must still be alive.
    auto hs = c->handlers();
    for (auto& h : hs) {
      if (!c->alive()) break;
      auto& now = c->handlers();  // one removed by an earlier handler does not run
      if (std::none_of(now.begin(), now.end(), [&](auto& x) { return x.ownerPtr == h.ownerPtr && x.key == h.key; }))
        continue;
      if (h.ownerPtr) {
        auto o = h.owner.lock();
        if (!o || !o->alive()) continue;
      }
      answered = true;
      h.fn();
    }
  }
  if (!answered && onUnansweredPress) onUnansweredPress(x, y);
}

void Engine::showAlert(Alert a) { alerts_.push_back(std::move(a)); }

void Engine::pressAlertButton(int which) {
  if (alerts_.empty()) return;
  Alert a = std::move(alerts_.back());
  // Taken off before its callback runs, so the callback can show a new prompt without that one
  // being popped in its place.
  alerts_.pop_back();
  auto& fn = which == 1 ? a.on1 : a.on2;
  if (fn) fn();
  drain();
}

}  // namespace tt
