#pragma once
// The clip runtime: live instances of symbols, their frames, children, cues and handlers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "symbol.h"
#include "value.h"

namespace tt {

class Engine;
class Clip;

// Clips come and go as timelines loop: a child that comes back to its span is a fresh instance, but
// its memory can be the memory of one gone before. The pool cuts clip blocks (object and counts) from
// slabs, one after another, and keeps freed ones for the next clip of their size; its memory stays at
// the most clips there have been at once. A block goes back only once no handle reads it any more,
// so an old Ref never sees the new clip.
namespace clippool {
constexpr size_t kLine = 64;  // blocks start on a cache line, so a clip's hot fields share lines
void* take(size_t bytes);
void give(void* p, size_t bytes);
size_t heldBytes();  // what this thread's pool has taken from the heap, in use or waiting
}  // namespace clippool

template <class T>
struct ClipAllocator {
  using value_type = T;
  ClipAllocator() = default;
  template <class U>
  ClipAllocator(const ClipAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(clippool::take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { clippool::give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const ClipAllocator<U>&) const { return true; }
};

// How the runtime makes clips (scripted classes included, through TT_CLIP).
template <class T, class... A>
std::shared_ptr<T> makeClip(A&&... a) {
  if constexpr (alignof(T) > clippool::kLine) return std::make_shared<T>(std::forward<A>(a)...);
  else return std::allocate_shared<T>(ClipAllocator<T>(), std::forward<A>(a)...);
}

// A handle that reads as absent once its clip is gone (removed or freed).
class Ref {
public:
  Ref() = default;
  Ref(const std::shared_ptr<Clip>& c) : w_(c) {}
  Clip* operator->() const { return &get(); }
  Clip& operator*() const { return get(); }
  Clip& get() const;
  bool alive() const;
  explicit operator bool() const { return alive(); }
  bool operator==(const Ref& o) const { return !w_.owner_before(o.w_) && !o.w_.owner_before(w_); }
  void reset() { w_.reset(); }

private:
  std::weak_ptr<Clip> w_;
};

// What a scripted class needs of its symbol; checked by `tinytrek-sim --check`.
struct Needs {
  std::vector<std::string> labels;
  std::vector<std::string> children;  // dot paths below the clip, e.g. "head.mouth"
  int minFrames = 0;                  // the last frame that carries a cue
};

class alignas(clippool::kLine) Clip : public std::enable_shared_from_this<Clip> {
public:
  Clip();
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // --- timeline ---
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  const std::string& currentLabel() const;  // the label on the current frame or ""
  int labelFrame(const std::string& label) const;  // 0 when unknown
  void play();
  void stop();
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();

  // --- tree ---
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const Symbol* symbol() const { return sym_; }
  const std::string& symbolName() const;
  Clip& child(const std::string& name) const;     // the absent clip when there is none
  Clip& path(const std::string& dotted) const;    // "a.b.c"; "parent" steps up
  Clip& parent() const;
  Clip& ancestor(int levels) const;               // 1 = parent
  Clip& root() const;
  Ref ref() { return alive() ? Ref(shared_from_this()) : Ref(); }
  bool alive() const { return alive_; }           // false: absent, removed, or the absent clip itself
  bool onDisplay() const;                         // reaches the engine's root
  // a clip's lists come from the clip pool too: making a child again takes no heap allocation
  using Children = std::vector<std::shared_ptr<Clip>, ClipAllocator<std::shared_ptr<Clip>>>;
  const Children& children() const { return children_; }
  int numChildren() const { return int(children_.size()); }
  // Adds a clip made by script on top of the others; the timeline never removes it.
  Clip& addChild(const std::shared_ptr<Clip>& c);
  void removeChild(Clip& c);
  void removeSelf();
  void toTop();                                   // moves this clip to the top of its parent
  std::string pathName() const;                   // "scene.baby.babyin" style, for messages
  bool isArt() const { return art_ != nullptr; }
  Art* art() const { return art_; }

  // --- display ---
  float x() const { return t_.x; }
  float y() const { return t_.y; }
  float scaleX() const { return t_.sx; }
  float scaleY() const { return t_.sy; }
  float rotation() const { return t_.r; }
  float alpha() const { return t_.a; }
  void setX(float v);
  void setY(float v);
  void setScaleX(float v);
  void setScaleY(float v);
  void setScale(float v) { setScaleX(v); setScaleY(v); }
  void setRotation(float deg);                    // kept in -180..180
  void setAlpha(float v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool mouseEnabled() const { return mouseEnabled_; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseEnabled(bool v) { if (alive_) mouseEnabled_ = v; }
  void setMouseChildren(bool v) { if (alive_) mouseChildren_ = v; }
  const Transform& transform() const { return t_; }
  bool isText() const { return isText_; }
  const std::string& text() const;
  void setText(const std::string& s);

  // --- flags (fields) ---
  Value get(const std::string& name) const;
  void set(const std::string& name, const Value& v);
  const std::unordered_map<std::string, Value>& fields() const;

  // --- handlers on this clip (mouse-down), identified by owner and a key ---
  template <class T>
  void onPress(T* owner, void (T::*fn)()) {
    addHandler(owner, keyOf(fn), [owner, fn] { (owner->*fn)(); });
  }
  void onPress(Clip* owner, const std::string& key, std::function<void()> fn) {
    addHandler(owner, "s:" + key, std::move(fn));
  }
  template <class T>
  void offPress(T* owner, void (T::*fn)()) { removeHandler(owner, keyOf(fn)); }
  bool hasHandlers() const { return !handlers_.empty(); }

  // A callback once per display frame while this clip is on the display (until removed).
  int onEnterFrame(std::function<void()> fn);
  void offEnterFrame(int id);

  // Creates a clip from a library symbol by name, through the class registry.
  std::shared_ptr<Clip> create(const std::string& symbolName) const;
  Engine& engine() const;
  double random() const;                  // uniform [0, 1)
  int randomInt(int lo, int hi) const;    // uniform whole number lo..hi
  void stopAllSounds() const;

  // --- for the runtime ---
  void init(Engine* e, const Symbol* s);
  void initArt(Engine* e, Art* a);
  void runCue();
  static Clip& absent();
  void setTransformFromTimeline(const Transform& t);
  void advance(uint64_t tick);            // rule (c) of the tick, recursive
  struct Handler { std::weak_ptr<Clip> owner; const Clip* ownerPtr; std::string key; std::function<void()> fn; };
  const std::vector<Handler>& handlers() const { return handlers_; }
  void markRemoved();
  Clip* parentPtr() const { return parent_; }

protected:
  // Frame cues: scripts register them in their constructor, by frame number.
  void cue(int frame, std::function<void()> fn);
  virtual void onRemoved() {}

private:
  template <class F>
  static std::string keyOf(F fn) {
    std::string k(sizeof(fn), '\0');
    std::memcpy(k.data(), &fn, sizeof(fn));
    return "m:" + k;
  }
  void addHandler(Clip* owner, std::string key, std::function<void()> fn);
  void removeHandler(Clip* owner, const std::string& key);
  void gotoFrame(int frame, bool play);
  void arrive(int frame);                  // set frame, rebuild children, queue the cue
  void reconcile();
  void queueCue();
  void playFrameSounds();

  void followSpan(int frame);              // its transform from its span's keys on the parent's frame
  void placeBy(const Span* s);
  void prefetchAhead(size_t i) const;             // becomes the timeline child of span s (null: added by script)

  // What the tick touches every frame comes first, in two cache lines (a clip starts on a line):
  // the first holds all that a tweened picture's step reads and writes, the second what a clip's own
  // advance reads; what scripts use comes after.
  const Key* keys_ = nullptr;             // its span's keys when they tween (more than one), else null
  Transform t_;
  uint16_t nKeys_ = 0, keyCursor_ = 0;    // the key it stood on last (tweenAt)
  uint8_t overridden_ = 0;                // transform properties taken over by script (bits)
  bool picture_ = false;                  // a picture never advances

  const Symbol* sym_ = nullptr;
  Clip* parent_ = nullptr;
  Children children_;
  int frame_ = 1;
  bool playing_ = true;
  bool alive_ = true;
  uint64_t cueMask_ = 0;                  // bit f % 64 set: some cue on a frame f (most frames have none)

public:
  uint64_t arrivedTick = ~0ull;
  const Span* span = nullptr;             // the timeline span that placed it; null for clips added by script
  int spanKey = -1;                       // layer << 16 | span, or -1 for clips added by script

private:
  Art* art_ = nullptr;
  bool visible_ = true, mouseEnabled_ = true, mouseChildren_ = true;
  bool isText_ = false;
  Engine* eng_ = nullptr;
  std::vector<std::pair<int, std::function<void()>>, ClipAllocator<std::pair<int, std::function<void()>>>> cues_;
  // cue runs this tick on one frame, for the goto loop check (other frames are counted by the engine)
  uint64_t runsTick_ = 0;
  int runsFrame_ = 0, runs_ = 0;

public:
  uint64_t cueGen = 0;
  int restOnRemoval = 0;                  // off-stage stopper: the frame it rests on once removed

private:
  std::string name_;
  // what only some clips have, made on first use (most pictures and clips have neither)
  struct Extra {
    std::string text;
    std::unordered_map<std::string, Value> fields;
  };
  std::unique_ptr<Extra> extra_;
  Extra& extra();
  std::vector<Handler> handlers_;
  friend class Engine;
};

}  // namespace tt
