#include "clip.h"

#include <algorithm>
#include <cmath>

#include "assets.h"
#include "engine.h"

namespace tt {

using clippool::kLine;

// --- the clip pool ---
// Address sanitizer builds go straight to the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define TT_CLIP_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TT_CLIP_POOL 0
#endif
#endif
#ifndef TT_CLIP_POOL
#define TT_CLIP_POOL 1
#endif

namespace clippool {
namespace {
// Blocks of up to 2 KB, in steps of a cache line, are cut one after another from 64 KB slabs, so
// clips made together (a child and its pictures) lie together; a freed block waits for the next
// clip of its size. Every block starts on a line.
constexpr size_t kStep = kLine, kClasses = 32, kSlab = 64 * 1024;
constexpr std::align_val_t kAlign{kLine};
struct Free { Free* next; };
struct Pool {
  Free* head[kClasses] = {};
  std::vector<void*> slabs;
  char* next = nullptr;  // the untouched rest of the newest slab
  size_t left = 0;
  size_t out = 0;        // blocks handed out and not given back
  ~Pool() {
    if (out) return;     // a clip outlives its thread (a static at exit): its memory stays
    for (void* s : slabs) ::operator delete(s, kAlign);
  }
};
thread_local Pool pool;  // clips live on the game thread; a test's other threads get their own
size_t classOf(size_t bytes) { return (bytes + kStep - 1) / kStep; }
}  // namespace

void* take(size_t bytes) {
  const size_t c = classOf(bytes);
  if (!TT_CLIP_POOL || c >= kClasses) return ::operator new(bytes, kAlign);
  ++pool.out;
  if (Free* f = pool.head[c]) {
    pool.head[c] = f->next;
    return f;
  }
  const size_t size = c * kStep;
  if (pool.left < size) {
    pool.next = static_cast<char*>(::operator new(kSlab, kAlign));
    pool.slabs.push_back(pool.next);
    pool.left = kSlab;
  }
  void* p = pool.next;
  pool.next += size;
  pool.left -= size;
  return p;
}

void give(void* p, size_t bytes) {
  const size_t c = classOf(bytes);
  if (!TT_CLIP_POOL || c >= kClasses) return ::operator delete(p, kAlign);
  auto* f = static_cast<Free*>(p);
  f->next = pool.head[c];
  pool.head[c] = f;
  --pool.out;
}

size_t heldBytes() { return pool.slabs.size() * kSlab; }
}  // namespace clippool

namespace {
enum Prop { PX = 1, PY = 2, PSX = 4, PSY = 8, PR = 16, PA = 32 };
const std::string kEmpty;

float wrapDegrees(float d) {
  if (!std::isfinite(d)) return 0;
  d = std::fmod(d, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

Clip& Ref::get() const {
  auto c = w_.lock();
  return c && c->alive() ? *c : Clip::absent();
}
bool Ref::alive() const {
  auto c = w_.lock();
  return c && c->alive();
}

Clip::Clip() = default;
Clip::~Clip() = default;

Clip& Clip::absent() {
  static Clip* dead = [] {
    auto* c = new Clip();
    c->alive_ = false;
    c->playing_ = false;
    return c;
  }();
  return *dead;
}

void Clip::init(Engine* e, const Symbol* s) {
  eng_ = e;
  sym_ = s;
  if (s && s->maxChildren) children_.reserve(s->maxChildren);  // one allocation for its timeline children
  if (s && s->text) {
    isText_ = true;
    extra().text = s->text->value;
  }
}

void Clip::initArt(Engine* e, Art* a) {
  eng_ = e;
  art_ = a;
  picture_ = true;
  playing_ = false;
}

int Clip::totalFrames() const { return sym_ ? sym_->frames : 1; }

const std::string& Clip::symbolName() const { return sym_ ? sym_->name : kEmpty; }

const std::string& Clip::currentLabel() const {
  if (!sym_) return kEmpty;
  for (auto& [name, f] : sym_->labels)
    if (f == frame_) return name;
  return kEmpty;
}

int Clip::labelFrame(const std::string& label) const { return sym_ ? sym_->label(label) : 0; }

Engine& Clip::engine() const { return *eng_; }

void Clip::cue(int frame, std::function<void()> fn) {
  cueMask_ |= uint64_t(1) << (unsigned(frame) & 63);
  if (cues_.empty()) cues_.reserve(4);  // a script's few cues in one allocation
  cues_.emplace_back(frame, std::move(fn));
}

// --- timeline ---

void Clip::play() {
  if (alive_) playing_ = true;
}
void Clip::stop() {
  if (alive_) playing_ = false;
}

void Clip::gotoFrame(int frame, bool play) {
  if (!alive_) return;
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play;
  if (frame == frame_) return;  // same frame: only the play state changes
  arrive(frame);
  if (eng_) arrivedTick = eng_->tickCount();
}

void Clip::gotoAndPlay(int f) { gotoFrame(f, true); }
void Clip::gotoAndStop(int f) { gotoFrame(f, false); }
void Clip::gotoAndPlay(const std::string& l) {
  if (!alive_) return;
  int f = labelFrame(l);
  if (!f) return eng_->contentError(pathName() + ": unknown label \"" + l + "\"");
  gotoFrame(f, true);
}
void Clip::gotoAndStop(const std::string& l) {
  if (!alive_) return;
  int f = labelFrame(l);
  if (!f) return eng_->contentError(pathName() + ": unknown label \"" + l + "\"");
  gotoFrame(f, false);
}
void Clip::nextFrame() {
  if (alive_) gotoFrame(std::min(frame_ + 1, totalFrames()), false);
}
void Clip::prevFrame() {
  if (alive_) gotoFrame(std::max(frame_ - 1, 1), false);
}

void Clip::arrive(int frame) {
  frame_ = frame;
  reconcile();
  playFrameSounds();
  queueCue();
}

void Clip::queueCue() {
  if (!(cueMask_ >> (unsigned(frame_) & 63) & 1) || !eng_) return;
  for (auto& [f, fn] : cues_)
    if (f == frame_) {
      eng_->queueCue(*this);
      return;
    }
}

void Clip::runCue() {
  // The cue of the frame it arrived on, even if the cue sends it on; it may also remove the clip.
  const int f = frame_;
  for (size_t i = 0; i < cues_.size() && alive_; ++i)
    if (cues_[i].first == f) {
      auto fn = cues_[i].second;
      fn();
    }
}

void Clip::playFrameSounds() {
  if (!sym_ || sym_->sounds.empty() || !eng_ || !eng_->sound) return;  // most frames of most clips: no sound
  auto it = sym_->sounds.find(frame_);
  if (it == sym_->sounds.end()) return;
  for (Sound* s : it->second)
    if (s) eng_->sound->play(*s, this);
}

void Clip::placeBy(const Span* s) {
  span = s;
  const bool tweens = s && s->keys.size() > 1;
  keys_ = tweens ? s->keys.data() : nullptr;
  nKeys_ = tweens ? uint16_t(s->keys.size()) : 0;  // the loader keeps a span within 65535 keys
  keyCursor_ = 0;
}

inline void Clip::followSpan(int frame) {
  const Key* k = keys_ ? keys_ : span->keys.data();
  const unsigned n = keys_ ? nKeys_ : 1;
  if (!overridden_) {
    keyCursor_ = uint16_t(tweenAt(k, n, keyCursor_, frame, t_));  // straight into place
    return;
  }
  Transform t;
  keyCursor_ = uint16_t(tweenAt(k, n, keyCursor_, frame, t));
  setTransformFromTimeline(t);
}

// Children placed on the timeline: one instance for the whole span, made afresh on coming back.
void Clip::reconcile() {
  if (!sym_ || sym_->layers.empty()) return;
  const auto act = sym_->active(frame_);
  // remove timeline children whose span does not hold this frame
  if (!children_.empty()) {
    bool any = false;
    for (auto& c : children_)
      if (const Span* s = c->span; s && (frame_ < s->from || frame_ > s->to)) { any = true; break; }
    if (any) {
      auto copy = children_;
      for (auto& c : copy)
        if (const Span* s = c->span; s && (frame_ < s->from || frame_ > s->to)) removeChild(*c);
    }
  }
  // create the missing ones and move every timeline child to its keyed place
  size_t ci = 0;  // timeline children stay in layer order at the front
  for (auto [layer, span] : act) {
    int key = layer << 16 | span;
    const Span& s = sym_->layers[layer][span];
    // find it among the children (usually exactly at ci)
    Clip* found = nullptr;
    if (ci < children_.size() && children_[ci]->spanKey == key) {
      found = children_[ci].get();
      ++ci;
    } else {
      for (size_t j = 0; j < children_.size(); ++j)
        if (children_[j]->spanKey == key) { found = children_[j].get(); break; }
      if (!found) {
        auto c = eng_->createFromSpan(s);
        if (!c) continue;
        c->spanKey = key;
        c->placeBy(&s);
        c->parent_ = this;
        c->followSpan(frame_);
        // insert after the timeline children below it
        size_t pos = 0;
        for (size_t j = 0; j < children_.size(); ++j)
          if (children_[j]->spanKey >= 0 && children_[j]->spanKey < key) pos = j + 1;
        children_.insert(children_.begin() + pos, c);
        if (pos >= ci) ci = pos + 1;
        c->arrivedTick = eng_->tickCount();
        c->arrive(1);  // builds its own children and queues their cues, then its own
        continue;
      }
    }
    if (s.keys.size() > 1) found->followSpan(frame_);
  }
}

void Clip::setTransformFromTimeline(const Transform& t) {
  if (!overridden_) {
    t_ = t;
    return;
  }
  if (!(overridden_ & PX)) t_.x = t.x;
  if (!(overridden_ & PY)) t_.y = t.y;
  if (!(overridden_ & PSX)) t_.sx = t.sx;
  if (!(overridden_ & PSY)) t_.sy = t.sy;
  if (!(overridden_ & PR)) t_.r = t.r;
  if (!(overridden_ & PA)) t_.a = t.a;
}

void Clip::advance(uint64_t tick) {
  bool moved = false, step = false;
  if (playing_ && arrivedTick != tick && sym_ && sym_->frames > 1) {
    const bool wrap = frame_ == sym_->frames;
    frame_ = wrap ? 1 : frame_ + 1;
    // one step on, and no span starts or ends here: the same children, each keyed into place as the
    // walk below reaches it (no game code runs in this walk, so nobody sees a sibling placed early)
    step = !wrap && !sym_->changes.empty() && !sym_->changes[size_t(frame_)];
    if (!step) reconcile();
    if (!sym_->sounds.empty()) playFrameSounds();
    moved = true;
  }
  // by index into the list as it stands: nothing in this walk adds or takes children of this clip
  for (size_t i = 0; i < children_.size(); ++i) {
    Clip* k = children_[i].get();
    // Big trees outgrow the caches: while one child steps, the memory of the next ones is fetched (the
    // clip two on, the child list of the next one), so the walk does not wait for each in turn. (Here in
    // the loop: in a function of their own the compiler drops them, as they change nothing.)
    if (i + 2 < children_.size()) {
      const char* p = reinterpret_cast<const char*>(children_[i + 2].get());
      __builtin_prefetch(p);
      __builtin_prefetch(p + kLine);
    }
    if (i + 1 < children_.size())
      if (const Clip* c = children_[i + 1].get(); !c->picture_) __builtin_prefetch(c->children_.data());
    if (step && k->keys_) k->followSpan(frame_);
    if (!k->picture_ && k->alive_ && k->parent_ == this) k->advance(tick);
  }
  if (moved && (cueMask_ >> (unsigned(frame_) & 63) & 1)) queueCue();
}

// --- tree ---

Clip& Clip::child(const std::string& name) const {
  if (!alive_) return absent();
  for (auto& c : children_)
    if (c->alive_ && c->name_ == name) return *c;
  return absent();
}

Clip& Clip::path(const std::string& dotted) const {
  const Clip* c = this;
  size_t i = 0;
  while (i <= dotted.size() && c->alive_) {
    size_t j = dotted.find('.', i);
    if (j == std::string::npos) j = dotted.size();
    std::string part = dotted.substr(i, j - i);
    if (part == "parent") c = &c->parent();
    else if (!part.empty()) c = &c->child(part);
    i = j + 1;
  }
  return const_cast<Clip&>(*c);
}

Clip& Clip::parent() const { return alive_ && parent_ ? *parent_ : absent(); }

Clip& Clip::ancestor(int levels) const {
  const Clip* c = this;
  for (int i = 0; i < levels; ++i) c = &c->parent();
  return const_cast<Clip&>(*c);
}

Clip& Clip::root() const { return alive_ && eng_ ? eng_->root() : absent(); }

bool Clip::onDisplay() const {
  if (!alive_ || !eng_) return false;
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c == &eng_->root();
}

Clip& Clip::addChild(const std::shared_ptr<Clip>& c) {
  if (!alive_ || !c || !c->alive_) return absent();
  if (c->parent_) {
    auto keep = c;
    auto& sib = c->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
  }
  c->parent_ = this;
  c->spanKey = -1;
  c->placeBy(nullptr);
  children_.push_back(c);
  return *c;
}

void Clip::markRemoved() {
  if (!alive_) return;
  alive_ = false;
  playing_ = false;
  if (restOnRemoval) frame_ = std::clamp(restOnRemoval, 1, totalFrames());
  if (eng_ && eng_->sound) eng_->sound->stopOwner(this);
  onRemoved();
  for (auto& c : children_) c->markRemoved();
}

void Clip::removeChild(Clip& c) {
  if (!alive_ || c.parent_ != this) return;
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &c; });
  if (it == children_.end()) return;
  auto keep = *it;
  children_.erase(it);
  keep->markRemoved();
  if (eng_) eng_->bury(std::move(keep));  // freed once the outermost script has returned
}

void Clip::removeSelf() {
  if (alive_ && parent_) parent_->removeChild(*this);
}

void Clip::toTop() {
  if (!alive_ || !parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
  if (it == sib.end()) return;
  auto keep = *it;
  sib.erase(it);
  sib.push_back(keep);
}

std::string Clip::pathName() const {
  if (!alive_ && this == &absent()) return "none";
  std::string p;
  for (const Clip* c = this; c && c->parent_; c = c->parent_) {
    std::string n = c->name_.empty() ? "(" + c->symbolName() + ")" : c->name_;
    p = p.empty() ? n : n + "." + p;
  }
  return p.empty() ? (sym_ ? sym_->name : std::string("root")) : p;
}

std::shared_ptr<Clip> Clip::create(const std::string& symbolName) const {
  return eng_ ? eng_->create(symbolName) : nullptr;
}

double Clip::random() const { return eng_ ? eng_->random() : 0; }
int Clip::randomInt(int lo, int hi) const { return eng_ ? eng_->randomInt(lo, hi) : lo; }
void Clip::stopAllSounds() const {
  if (eng_ && eng_->sound) eng_->sound->stopAll();
}

// --- display ---

void Clip::setX(float v) { if (alive_) { t_.x = v; overridden_ |= PX; } }
void Clip::setY(float v) { if (alive_) { t_.y = v; overridden_ |= PY; } }
void Clip::setScaleX(float v) { if (alive_) { t_.sx = v; overridden_ |= PSX; } }
void Clip::setScaleY(float v) { if (alive_) { t_.sy = v; overridden_ |= PSY; } }
void Clip::setRotation(float d) { if (alive_) { t_.r = wrapDegrees(d); overridden_ |= PR; } }
void Clip::setAlpha(float v) { if (alive_) { t_.a = std::clamp(v, 0.f, 1.f); overridden_ |= PA; } }
void Clip::setVisible(bool v) { if (alive_) visible_ = v; }
void Clip::setText(const std::string& s) {
  if (!alive_ || s == text()) return;
  extra().text = s;
  isText_ = true;
}

// --- flags ---

Value Clip::get(const std::string& name) const {
  if (alive_ && eng_) eng_->checkField(*this, name, false);
  if (!extra_) return Value();
  auto it = extra_->fields.find(name);
  return it == extra_->fields.end() ? Value() : it->second;
}
void Clip::set(const std::string& name, const Value& v) {
  if (!alive_) return;
  if (eng_) eng_->checkField(*this, name, true);
  extra().fields[name] = v;
}

Clip::Extra& Clip::extra() {
  if (!extra_) extra_ = std::make_unique<Extra>();
  return *extra_;
}

const std::string& Clip::text() const { return extra_ ? extra_->text : kEmpty; }

const std::unordered_map<std::string, Value>& Clip::fields() const {
  static const std::unordered_map<std::string, Value> none;
  return extra_ ? extra_->fields : none;
}

// --- handlers ---

void Clip::addHandler(Clip* owner, std::string key, std::function<void()> fn) {
  if (!alive_) return;
  for (auto& h : handlers_)
    if (h.ownerPtr == owner && h.key == key) return;  // registering twice has no further effect
  Handler h;
  if (owner && owner->alive_) h.owner = owner->weak_from_this();
  h.ownerPtr = owner;
  h.key = std::move(key);
  h.fn = std::move(fn);
  handlers_.push_back(std::move(h));
}

void Clip::removeHandler(Clip* owner, const std::string& key) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [&](auto& h) { return h.ownerPtr == owner && h.key == key; }),
                  handlers_.end());
}

int Clip::onEnterFrame(std::function<void()> fn) {
  return alive_ && eng_ ? eng_->addEnterFrame(*this, std::move(fn)) : 0;
}
void Clip::offEnterFrame(int id) {
  if (eng_) eng_->removeEnterFrame(id);
}

}  // namespace tt
