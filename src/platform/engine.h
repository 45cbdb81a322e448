#pragma once
// The engine: the display list's root, the tick, the cue queue, timers, input and services.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board.h"
#include "clip.h"
#include "services.h"

namespace tt {

class Library;
class Renderer;

// Scripted symbols register a factory by symbol name.
struct ClassInfo {
  std::function<std::shared_ptr<Clip>()> make;
  Needs needs;
};
std::map<std::string, ClassInfo>& classRegistry();
struct Register {
  Register(const char* symbol, std::function<std::shared_ptr<Clip>()> make, Needs needs = {});
};
#define TT_CONCAT2(a, b) a##b
#define TT_CONCAT(a, b) TT_CONCAT2(a, b)
// TT_CLIP(Class, "symbol", {labels}, {children}, lastCueFrame)
#define TT_CLIP(cls, sym, ...) \
  static ::tt::Register TT_CONCAT(reg_, __LINE__)(sym, [] { return ::tt::makeClip<cls>(); }, ::tt::Needs{__VA_ARGS__})

struct Alert {
  std::string title, message, button1, button2;
  std::function<void()> on1, on2;
};

class Engine {
public:
  static constexpr float kStageW = 840, kStageH = 530;
  static constexpr int kFps = 24;

  explicit Engine(Library& lib, uint32_t seed = 1);
  ~Engine();

  Library& library() { return lib_; }
  // Makes the root from a symbol (GameShell in the game) and puts it on the display.
  Clip& start(const std::string& rootSymbol);
  Clip& root() const { return root_ ? *root_ : Clip::absent(); }
  void clear();  // takes everything off the display (shutdown)

  std::shared_ptr<Clip> create(const std::string& symbolName);
  std::shared_ptr<Clip> createFromSpan(const Span& s);

  // One display frame without the render: input, timers, advance, callbacks, cues.
  void tick();
  uint64_t tickCount() const { return tick_; }
  double now() const { return nowMs_; }          // the game clock, ms
  void setPaused(bool p);                        // app sent to the background
  bool paused() const { return paused_; }

  // Input, in stage units. Presses act on the press.
  void press(float x, float y);
  void release(float x, float y);
  void move(float x, float y);
  void backKey();
  void setKeyListener(std::function<bool()> onBack) { onBack_ = std::move(onBack); }
  struct HitResult { Clip* target = nullptr; Clip* object = nullptr; };
  HitResult hitTest(float x, float y) const;
  float pointerX() const { return px_; }
  float pointerY() const { return py_; }
  bool pointerDown() const { return pdown_; }
  std::function<void(float, float)> onPointerMove, onPointerUp;
  // A press that no handler took: nothing was hit, or neither the target nor any ancestor has a
  // handler. Not called while a prompt is up. The game may answer it; it must not take taps itself.
  std::function<void(float, float)> onUnansweredPress;

  // Timers on the game clock. The owner's removal cancels them.
  int setTimer(double ms, bool repeat, std::function<void()> fn, const Clip* owner = nullptr);
  void cancelTimer(int id);
  bool timerPending(int id) const;

  // In-game alert dialogs (the exit prompt): stackable, drawn on top, the game runs on.
  void showAlert(Alert a);
  const std::vector<Alert>& alerts() const { return alerts_; }
  void pressAlertButton(int which);   // 1 or 2, on the topmost

  // Services (owned by the engine; the app sets them before start).
  std::unique_ptr<SoundService> sound;
  std::unique_ptr<AppServices> app;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Memory> memory;
  Renderer* renderer = nullptr;
  std::string storeDir;                          // where the persistent stores live
  // What the game tells the simulator: its running scene, and named values ("progress").
  std::function<Clip&()> sceneOf;
  std::map<std::string, std::function<Value()>> queries;

  double random();
  int randomInt(int lo, int hi);
  std::mt19937& rng() { return rng_; }

  // Content errors (unknown label, goto loop): reported, never fatal.
  void contentError(const std::string& msg);
  const std::vector<std::string>& contentErrors() const { return errors_; }
  std::function<void(const std::string&)> onContentError;
  // A field read or written off its clip's board is a content error, reported once per clip kind and
  // name (a cue that reads it every frame would flood the list). Nothing is checked without boards.
  void checkField(const Clip& c, const std::string& name, bool write);
  const BoardIndex& boards() const { return boards_; }

  // The debug trace (what `log` writes besides the service's log): a ring of the last lines, so a long
  // session does not grow with it. Lines are numbered from 1 since the start, kept or not.
  static constexpr size_t kTraceLines = 2000;
  void trace(const std::string& line);
  const std::deque<std::string>& traceLines() const { return trace_; }  // the last kTraceLines at most
  uint64_t traceCount() const { return traceCount_; }                   // every line written so far
  const std::string* traceLine(uint64_t n) const;                       // line n (from 1), null once dropped

  // --- for clips ---
  void queueCue(Clip& c);
  void drain();
  void bury(std::shared_ptr<Clip> c);
  int addEnterFrame(Clip& c, std::function<void()> fn);
  void removeEnterFrame(int id);
  bool inTick() const { return inTick_; }

private:
  void dispatchPress(float x, float y);
  void runTimers();
  void freeDead();

  Library& lib_;
  std::shared_ptr<Clip> root_;
  uint64_t tick_ = 0;
  double nowMs_ = 0;
  bool paused_ = false;
  std::mt19937 rng_;
  struct QueuedCue { std::weak_ptr<Clip> clip; uint64_t gen; };
  std::deque<QueuedCue> cues_;
  uint64_t cueCounter_ = 0;
  // cue runs this tick of a clip on a frame other than the one it counts itself (goto loops)
  std::map<std::pair<const Clip*, int>, int> cueRunsAside_;
  bool countCueRun(Clip& c);
  bool draining_ = false;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  struct Timer { int id; double due, every; bool repeat; std::function<void()> fn; std::weak_ptr<Clip> owner; bool owned; bool dead = false; };
  std::vector<Timer> timers_;
  int timerIds_ = 0;
  struct EnterFrame { int id; std::weak_ptr<Clip> clip; std::function<void()> fn; };
  std::vector<EnterFrame> enterFrames_;
  int efIds_ = 0;
  struct Input { enum { Press, Release, Move, Back } kind; float x, y; };
  std::vector<Input> input_;
  std::function<bool()> onBack_;
  float px_ = 0, py_ = 0;
  bool pdown_ = false;
  std::vector<Alert> alerts_;
  std::vector<std::string> errors_;
  std::deque<std::string> trace_;
  uint64_t traceCount_ = 0;
  BoardIndex boards_;
  std::set<std::pair<const Symbol*, std::string>> offBoard_;
  bool inTick_ = false;
};

}  // namespace tt
