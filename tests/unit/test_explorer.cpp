// No level can strand a child: from each level's start, every state a child can tap their way into still
// leads to the level's end. docs/explorer.md says what a state is, when a scene counts as still, and how a
// state is shown to lead to the end.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <unordered_map>

#include "levels.h"
#include "scene/families.h"
#include "scene/scene.h"
#include "shell/game_shell.h"

using namespace tt;
using namespace tt::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// States per level and seed, and the seeds: a few minutes at most for all nine levels, less under the sanitizers.
constexpr int kStates = kSanitized ? 8 : 40;
const std::vector<uint32_t> kSeeds = kSanitized ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{1, 2, 3};
constexpr double kSeconds = kSanitized ? 15 : 6;  // and at most this long per level and seed
constexpr int kStillFor = 12;     // frames the picture of the scene must hold
constexpr int kHeldStill = 120;   // ... while the lock is held (the garden's cab holds it, and nothing moves)
constexpr int kWaitLimit = 2400;  // frames a tap may keep the scene busy (100 s)

bool ambient(const Clip& c) {
  return dynamic_cast<const IdleRestarter*>(&c) || dynamic_cast<const RandomStart*>(&c) ||
         dynamic_cast<const RandomIdle*>(&c);
}

// What a child can do in a state: tap a clip that answers taps, or drag as the level's solution does.
struct Action {
  std::string tap;           // a path to tap, or
  std::vector<Line> script;  // the solution's lines of a drag
  std::string text() const {
    if (!tap.empty()) return "tap " + tap;
    std::string s;
    for (auto& l : script) s += (s.empty() ? "" : " / ") + l.text;
    return "[" + s + "]";
  }
};

// The level's solution's other gestures, offered in every state beside the taps: its drags (press / move /
// release) and the taps it makes while the scene still moves (between "# timed taps begin" and "# timed
// taps end": the sea's jump while the stars shine), which a tap after a still wait never makes.
std::vector<Action> gestures(const LevelInfo& l) {
  std::vector<Action> out;
  std::vector<Line> cur, timed;
  bool inTimed = false;
  for (auto& x : lines(scenarioText(std::string(l.area) + "_solution.tts"))) {
    auto head = x.text.substr(0, x.text.find(' '));
    if (x.text == "# timed taps begin") inTimed = true;
    if (x.text == "# timed taps end") {
      inTimed = false;
      if (!timed.empty()) out.push_back({"", timed});
      timed.clear();
    }
    if (inTimed && (head == "tap" || head == "until" || head == "frames")) timed.push_back(x);
    if (head == "press" || head == "move") cur.push_back(x);
    else if (head == "release" && !cur.empty()) {
      cur.push_back(x);
      out.push_back({"", cur});
      cur.clear();
    } else cur.clear();
  }
  EXPECT_FALSE(inTimed) << l.area << "_solution.tts: \"# timed taps begin\" without its end";
  return out;
}

struct State {
  std::string key;
  std::vector<int> path;  // actions taken from the start, by index into `acts`
  int parent = -1;
  bool expanded = false;
  std::vector<int> next;  // states reached, by index; -1 the end of the level
};

class Explorer {
public:
  Explorer(const LevelInfo& l, uint32_t seed) : l_(l), seed_(seed) {
    SimOptions o;
    o.seed = seed;
    sim_ = std::make_unique<Sim>(o);
    GameShell::storeProgress(sim_->options().store, l.n);
    sim_->start();
    gestures_ = gestures(l);
  }

  // Back to the level's start, the same way every time: a fresh shell on the same draws, the level's button
  // twice (the street through the story's skip button).
  bool relaunch() {
    Engine& e = sim_->engine();
    if (won_) {  // the store as the level found it
      sim_->engine().clear();
      GameShell::storeProgress(sim_->options().store, l_.n);
      won_ = false;
    }
    e.rng().seed(seed_);
    if (!sim_->start()) return fail("the shell did not start");
    std::string why;
    std::ostringstream out;
    if (!sim_->command("until exists dark2 == false within 400", why, out)) return fail(why);
    std::string b = "menu.btns.p" + std::to_string(l_.n) + ".pol";
    if (!sim_->tap(b, why)) return fail(why);
    sim_->frames(30);
    if (!sim_->tap(b, why)) return fail(why);
    if (l_.n == 1) {
      sim_->frames(10);
      if (!sim_->tap("skip", why)) return fail(why);
    }
    sim_->frames(1);
    if (scene().symbolName() != l_.scene) return fail("the level did not start");
    return waitStill();
  }

  // The level's solution from here, forgiving: a tap that is not on offer or a wait that does not come is
  // passed over, the checks are left out, the tunnel's pipe is turned from where it stands.
  bool solveFromHere() {
    auto ls = lines(scenarioText(std::string(l_.area) + "_solution.tts"));
    if (std::string(l_.area) == "boss") fitBossSolution(ls);
    bool inPipe = false, doorSeen = false;
    std::ostringstream out;
    for (size_t i = size_t(afterLaunch(l_) - 1); i < ls.size() && !finished(); ++i) {
      const std::string& t = ls[i].text;
      if (t == "# pipe begin") inPipe = true;
      if (t == "# pipe end") {
        inPipe = false;
        turnPipe(*sim_, std::vector<Line>(ls.begin() + long(i) + 1, ls.end()));
      }
      if (inPipe) continue;
      auto head = t.substr(0, t.find(' '));
      if (head == "expect") setLever(t);
      if (head == "expect" || head == "print" || head == "dump" || head == "shot") continue;
      std::string why;
      if (t.rfind("tap scene.panel.y", 0) == 0 && i + 1 < ls.size() && moveLever(t, ls[i + 1].text)) {
        ++i;
        continue;
      }
      if (t == "tap scene.kvisa.b2.btnSS" && !doorSeen) {
        doorSeen = true;
        closeGlassDoor();
      }
      if (!sim_->command(t, why, out) && t == "tap scene.room.baby.shatiachbut")
        sim_->tap("scene.room.baby.keyflore.btn", why);  // the key given already, and thrown down
    }
    for (int f = 0; f < 1200 && !finished(); ++f) sim_->frames(1);
    return finished();
  }

  // The garden's levers go round their four resting frames (1, 10, 20, 30), each with its own button; the
  // solution's taps move them from frame 1. A lever moved before is moved on, by the button of the frame it
  // rests on, until it shows the frame the solution waits for next ("until frame scene.panel.y2 == 10").
  bool moveLever(const std::string& tap, const std::string& wait) {
    const std::string lever = tap.substr(4, tap.rfind('.') - 4);
    const std::string pre = "until frame " + lever + " == ";
    if (wait.rfind(pre, 0) != 0) return false;
    turnLever(lever, "frame " + lever, wait.substr(pre.size(), wait.find(' ', pre.size()) - pre.size()));
    return true;
  }
  // The levers the solution reads as it enters the cab ("expect field scene.panel.y1 positio == 2") are set
  // so first: the solution moves only the ones it needs moved.
  void setLever(const std::string& expect) {
    const std::string pre = "expect field scene.panel.y", mid = " positio == ";
    auto at = expect.find(mid);
    if (expect.rfind(pre, 0) != 0 || at == std::string::npos) return;
    const std::string lever = expect.substr(13, at - 13);
    turnLever(lever, "field " + lever + " positio", expect.substr(at + mid.size()));
  }
  void turnLever(const std::string& lever, const std::string& query, const std::string& want) {
    bool ok = false;
    for (int taps = 0; taps < 4; ++taps) {
      std::string now = sim_->query(query, ok);
      if (!ok || now == want) break;
      std::string frame = sim_->query("frame " + lever, ok);
      const char* button = frame == "1" ? "b1" : frame == "10" ? "b2" : frame == "20" ? "b3" : "b4";
      std::string why;
      if (!sim_->tap(lever + "." + button, why)) break;
      for (int f = 0; f < 20 && sim_->query("playing " + lever, ok) == "true"; ++f) sim_->frames(1);
    }
  }

  // The bridge's glass door opens and closes by the same button: the solution opens it from shut, so before
  // its first tap on the button a door left open is shut.
  void closeGlassDoor() {
    bool ok = false;
    if (sim_->query("frame scene.kvisa.glassDoor", ok) != "27" || !ok) return;
    std::string why;
    if (sim_->tap("scene.kvisa.b2.btnSS", why)) waitStill();
  }

  // The boss's slots take any rock, and its solution's hands are empty: the rock in the hand goes into a
  // free slot, the key is thrown down (the solution picks it up from the floor where the dog has given it
  // already), the cheese goes to the hole; the solution's slots follow the rocks where they lie.
  void fitBossSolution(std::vector<Line>& ls) {
    bool ok = false;
    auto q = [&](const std::string& what) { return sim_->query(what, ok); };
    auto holds = [&](const char* f) { return q("field? scene.room " + std::string(f)) == "true"; };
    auto slotName = [](int n) { return "scene.room.game.s" + std::to_string(n); };
    int slotOf[5] = {}, colourIn[5] = {};  // the solution's slot n is for colour n
    for (int n = 1; n <= 4; ++n) {
      std::string f = q("frame " + slotName(n) + ".stone");
      if (!ok) return;
      colourIn[n] = std::stoi(f) - 1;
      if (colourIn[n] >= 1 && colourIn[n] <= 4) slotOf[colourIn[n]] = n;
    }
    int inHand = 0;
    const char* rocks[] = {"", "holdRedrock", "holdYellowrock", "holdBluerock", "holdWhiterock"};
    for (int c = 1; c <= 4; ++c)
      if (holds(rocks[c])) inHand = c;
    auto freeSlot = [&](int prefer) {
      auto taken = [&](int n) {
        if (colourIn[n] > 0) return true;
        for (int c = 1; c <= 4; ++c)
          if (slotOf[c] == n) return true;
        return false;
      };
      if (!taken(prefer)) return prefer;
      for (int n = 1; n <= 4; ++n)
        if (!taken(n)) return n;
      return prefer;
    };
    if (inHand && !slotOf[inHand]) slotOf[inHand] = freeSlot(inHand);
    for (int c = 1; c <= 4; ++c)
      if (!slotOf[c]) slotOf[c] = freeSlot(c);
    auto settle = [&](const std::string& tap) {
      std::string why;
      if (sim_->tap(tap, why)) waitStill();
    };
    if (inHand) settle(slotName(slotOf[inHand]) + ".btn1");
    if (holds("holdKey")) settle("scene.room.baby.lockbtn");
    if (holds("holdCheese")) settle("scene.room.baby.holebut");
    // a rock already in its slot is not put in again: the solution's tap that would, would switch it on
    for (int c = 1; c <= 4; ++c) {
      if (colourIn[slotOf[c]] != c && inHand != c) continue;
      const std::string put = "tap " + slotName(c) + ".btn1";
      for (auto& l : ls)
        if (l.text == put) {
          l.text = "# " + l.text;
          break;
        }
    }
    for (auto& l : ls)
      for (size_t at = 0; (at = l.text.find("game.s", at)) != std::string::npos; at += 7) {
        char& d = l.text[at + 6];
        if (d >= '1' && d <= '4') d = char('0' + slotOf[d - '0']);
      }
  }

  // The level is over: its finisher handed back to the shell (we never leave by the return button).
  bool finished() {
    if (scene().alive() && scene().symbolName() != "Ending") return false;
    return won_ = true;
  }

  // A tap or a step, then the wait for the still scene.
  bool act(const Action& a) {
    std::string why;
    std::ostringstream out;
    if (!a.tap.empty()) {
      if (!sim_->tap(a.tap, why)) return false;
    } else {
      for (auto& l : a.script)
        if (!sim_->command(l.text, why, out)) return false;
    }
    waitStill();
    return true;
  }

  // The taps on offer now: every clip of the scene that answers taps and that a tap reaches.
  std::vector<std::string> taps() {
    std::vector<std::string> out;
    std::function<void(const Clip&, const std::string&)> rec = [&](const Clip& c, const std::string& p) {
      if (!c.visible() || c.isArt()) return;
      if (c.hasHandlers()) out.push_back(p);
      for (auto& k : c.children())
        if (!k->name().empty()) rec(*k, p + "." + k->name());
    };
    if (scene().alive()) rec(scene(), "scene");
    return out;
  }

  // The scene as the explorer tells states apart: every clip that is not ambient, by path, with its frame
  // (or "playing"), its visibility and its fields; clips that loop and ambient clips go with their insides.
  std::string key() {
    std::string s;
    // inLoop: inside a clip that loops, where only named clips count, by their visibility and fields
    std::function<void(const Clip&, const std::string&, bool)> rec = [&](const Clip& c, const std::string& p, bool inLoop) {
      if (c.isArt() || ambient(c)) return;
      const bool loops = looping_.count(p) > 0;
      std::string entry = p;
      if (loops) entry += " L:" + stretch(c);  // which loop it is in: the label it last passed
      else if (inLoop || restless_.count(p + "#frame")) entry += c.isPlaying() ? " P" : " S";
      else entry += c.isPlaying() ? " P" : " " + std::to_string(c.currentFrame());
      s += entry + (c.visible() ? "" : " h");
      std::map<std::string, std::string> f;
      for (auto& [n, v] : c.fields())
        if (!restless_.count(p + "#" + n)) f[n] = v.text();
      for (auto& [n, v] : f) s += " " + n + "=" + v;
      s += "\n";
      int i = 0;
      for (auto& k : c.children()) {
        ++i;
        if ((inLoop || loops) && k->name().empty()) continue;
        rec(*k, p + "." + (k->name().empty() ? "#" + std::to_string(i) + k->symbolName() : k->name()), inLoop || loops);
      }
    };
    if (scene().alive()) rec(scene(), "scene", false);
    else s = "off";
    return s;
  }

  // Still: no clip of the scene playing but ambient ones and loops (a playing clip that showed a frame again
  // during the wait, on a stretch it loops in), and the key the same for kStillFor frames, or for
  // kHeldStill while the lock is held. Values that keep changing (a ring turning) are set aside as restless.
  // Gives up after kWaitLimit frames.
  bool waitStill() {
    std::map<std::string, std::set<int>> seen;
    std::map<std::string, std::pair<std::string, int>> last;  // value, changes
    std::string prev;
    int same = 0;
    for (int f = 0; f < kWaitLimit; ++f) {
      sim_->frames(1);
      if (!scene().alive()) return true;
      bool busy = false, held = lockHeld(lockOwner(scene()));
      std::function<void(const Clip&, const std::string&)> rec = [&](const Clip& c, const std::string& p) {
        if (c.isArt() || ambient(c)) return;
        // a clip that loops is busy on a stretch it has not looped in (a refusal that returns into the
        // holding loop)
        if (c.isPlaying()) {
          if (!seen[p].insert(c.currentFrame()).second) {
            looping_.insert(p);
            loopsIn_[p].insert(stretch(c));
          } else if (!looping_.count(p) || !loopsIn_[p].count(stretch(c))) {
            busy = true;
          }
        }
        auto note = [&](const std::string& k, const std::string& v) {
          auto& [val, n] = last[k];
          if (val != v && !val.empty() && ++n >= 3) restless_.insert(k);
          val = v;
        };
        if (!c.isPlaying()) note(p + "#frame", std::to_string(c.currentFrame()));
        for (auto& [n, v] : c.fields()) note(p + "#" + n, v.text());
        int i = 0;
        for (auto& k : c.children()) {
          ++i;
          rec(*k, p + "." + (k->name().empty() ? "#" + std::to_string(i) + k->symbolName() : k->name()));
        }
      };
      rec(scene(), "scene");
      if (busy) {
        same = 0;
        prev.clear();
        continue;
      }
      std::string k = key();
      same = k == prev ? same + 1 : 0;
      prev = k;
      if (same >= (held ? kHeldStill : kStillFor)) return true;
    }
    ++restlessWaits;
    return true;
  }

  // The label a clip last passed: the stretch of its timeline it is playing.
  static std::string stretch(const Clip& c) {
    std::string best;
    int at = 0;
    if (c.symbol())
      for (auto& [n, f] : c.symbol()->labels)
        if (f <= c.currentFrame() && f >= at) best = n, at = f;
    return best.empty() ? "-" : best;
  }

  // A key line: "PATH FRAME [h] NAME=VALUE ..."; the fields that differ between two keys are set aside.
  static std::map<std::string, std::map<std::string, std::string>> parse(const std::string& k) {
    std::map<std::string, std::map<std::string, std::string>> m;
    for (auto& l : lines(k)) {
      std::istringstream in(l.text);
      std::string path, w;
      in >> path;
      auto& f = m[path];
      while (in >> w) {
        auto eq = w.find('=');
        if (eq == std::string::npos) f["#frame"] += w + " ";
        else f[w.substr(0, eq)] = w.substr(eq + 1);
      }
    }
    return m;
  }
  void setAsideChanges(const std::string& a, const std::string& b) {
    auto ma = parse(a), mb = parse(b);
    for (auto& [path, fa] : ma) {
      auto it = mb.find(path);
      if (it == mb.end()) continue;
      for (auto& [n, v] : fa)
        if (n != "#frame" && it->second.count(n) && it->second.at(n) != v) restless_.insert(path + "#" + n);
    }
  }
  std::string strip(const std::string& k) {
    std::string out;
    for (auto& l : lines(k)) {
      std::istringstream in(l.text);
      std::string path, w, line;
      in >> path;
      line = path;
      while (in >> w) {
        auto eq = w.find('=');
        if (eq != std::string::npos && restless_.count(path + "#" + w.substr(0, eq))) continue;
        line += " " + w;
      }
      out += line + "\n";
    }
    return out;
  }

  Clip& scene() { return sim_->engine().sceneOf ? sim_->engine().sceneOf() : Clip::absent(); }
  bool fail(const std::string& why) {
    error = why;
    return false;
  }

  // Replays a path from the start; false when a step of it no longer applies.
  bool replay(const std::vector<int>& path) {
    if (!relaunch()) return false;
    for (int a : path)
      if (!act(acts[size_t(a)])) return false;
    return true;
  }

  int actionId(const Action& a) {
    std::string t = a.text();
    auto it = actIds.find(t);
    if (it != actIds.end()) return it->second;
    acts.push_back(a);
    return actIds[t] = int(acts.size()) - 1;
  }

  const LevelInfo& l_;
  uint32_t seed_;
  std::unique_ptr<Sim> sim_;
  std::vector<Action> gestures_;
  std::set<std::string> looping_, restless_;
  std::map<std::string, std::set<std::string>> loopsIn_;  // the stretches a looping clip was seen looping in
  std::vector<Action> acts;
  std::map<std::string, int> actIds;
  std::string error;
  int restlessWaits = 0, drift = 0;
  bool won_ = false;
};

struct Outcome {
  int states = 0, expanded = 0, proven = 0, edges = 0;
  std::vector<std::string> strands;  // taps that led to a state the end cannot be reached from
  std::vector<std::string> open;     // taps that led to a state not shown either way within the bounds
};

std::string pathText(Explorer& x, const std::vector<int>& path) {
  std::string s;
  for (int a : path) s += (s.empty() ? "" : ", ") + x.acts[size_t(a)].text();
  return s.empty() ? "(the start)" : s;
}

// Breadth first from the level's start. Every state is tried on the spot: the level's solution, forgiving,
// from that state (then the state is replayed to go on). A state that fails it still leads to the end when
// one of its own taps leads to a state that does. One whose every reachable state was followed without
// reaching the end is a strand; the rest are open (not shown either way within the bounds).
Outcome explore(const LevelInfo& l, uint32_t seed, int budget, double seconds) {
  Outcome o;
  Explorer x(l, seed);
  std::vector<State> st;
  std::vector<char> good;
  std::unordered_map<std::string, int> index;
  std::map<std::string, int> helped;
  auto discover = [&](std::vector<int> path, int parent) {
    std::string k = x.key();
    auto it = index.find(k);
    if (it != index.end()) return it->second;
    int id = int(st.size());
    st.push_back({k, std::move(path), parent});
    index[k] = id;
    good.push_back(x.solveFromHere());
    return id;
  };
  if (!x.relaunch()) {
    o.strands.push_back("cannot start: " + x.error);
    return o;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  auto late = [&] { return std::chrono::steady_clock::now() > deadline; };
  discover({}, -1);
  // Expands state s: every tap and drag on offer, each from a fresh replay. `proving` stops at the first
  // one that leads to the end or to a good state (the state is then good too).
  auto expand = [&](int s, bool proving, std::deque<int>* found) {
    if (!x.replay(st[size_t(s)].path)) return;
    if (std::string now = x.key(); now != st[size_t(s)].key) {
      // the same taps, another state: what differs is a clock of the scene, not the child's doing
      ++x.drift;
      x.setAsideChanges(now, st[size_t(s)].key);
      index.clear();
      for (size_t i = 0; i < st.size(); ++i) index.emplace(st[i].key = x.strip(st[i].key), int(i));
    }
    std::vector<Action> here;
    for (auto& t : x.taps()) here.push_back({t, {}});
    for (auto& g : x.gestures_) here.push_back(g);
    // the taps that showed other states good are tried first
    if (proving)
      std::stable_sort(here.begin(), here.end(), [&](const Action& a, const Action& b) {
        return helped[a.text()] > helped[b.text()];
      });
    bool dirty = false;
    for (auto& a : here) {
      if ((!proving && int(st.size()) >= budget) || late()) return;
      if (dirty && !x.replay(st[size_t(s)].path)) return;
      dirty = !a.script.empty();  // a gesture moves the pointer or the clock even when nothing answers
      if (!x.act(a)) continue;
      dirty = true;
      ++o.edges;
      int id = x.actionId(a);
      int to = -1;
      if (!x.finished()) {
        auto p = st[size_t(s)].path;
        p.push_back(id);
        size_t before = st.size();
        to = discover(p, s);
        if (st.size() > before && found) found->push_back(to);
      }
      st[size_t(s)].next.push_back(to);
      if (proving && (to < 0 || good[size_t(to)])) {
        good[size_t(s)] = 1;
        ++helped[a.text()];
        return;
      }
    }
    st[size_t(s)].expanded = true;
  };
  // first breadth first over everything, up to the budget of states
  std::deque<int> queue{0};
  while (!queue.empty() && int(st.size()) < budget && !late()) {
    int s = queue.front();
    queue.pop_front();
    expand(s, false, &queue);
    ++o.expanded;
  }
  // then every state the solution did not finish from is followed until it reaches a good state or the end
  // (the states met on the way are followed in turn, up to a bound)
  for (size_t i = 0, followed = 0; i < st.size() && followed < size_t(budget) * 4 && !late(); ++i) {
    if (good[i] || st[i].expanded) continue;
    std::deque<int> more;
    expand(int(i), true, &more);
    ++followed;
    ++o.expanded;
  }
  // a state leads to the end when one of its taps leads to a state that does
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < st.size(); ++i)
      if (!good[i])
        for (int n : st[i].next)
          if (n < 0 || good[size_t(n)]) {
            good[i] = 1;
            grew = true;
            break;
          }
  }
  o.states = int(st.size());
  for (size_t i = 0; i < st.size(); ++i) {
    if (good[i]) {
      ++o.proven;
      continue;
    }
    // every state it can reach was followed and none leads to the end: a strand; else not shown either way
    std::vector<char> seen(st.size(), 0);
    std::vector<int> stack{int(i)};
    bool closed = true;
    while (!stack.empty() && closed) {
      int s = stack.back();
      stack.pop_back();
      if (seen[size_t(s)]++) continue;
      closed = st[size_t(s)].expanded;
      for (int n : st[size_t(s)].next)
        if (n >= 0) stack.push_back(n);
    }
    (closed ? o.strands : o.open).push_back(pathText(x, st[i].path));
  }
  std::cout << "[ explorer ] " << l.area << " seed " << seed << ": " << o.states << " states, " << o.expanded
            << " expanded, " << o.edges << " taps and gestures, " << o.proven << " lead to the end, " << o.open.size() << " open, " << x.drift
            << " replays drifted, " << x.restlessWaits << " waits without a still scene\n";
  return o;
}

}  // namespace

// TT_EXPLORE=AREA[:STATES[:SEEDS[:SECONDS]]] explores one level only, with that budget, on seeds 1..SEEDS (or
// A-B), at most SECONDS per seed (a developer's aid; a budget of its own lifts the time bound unless SECONDS is
// given).
TEST(Explorer, NoLevelStrandsAChild) {
  auto t0 = std::chrono::steady_clock::now();
  std::string only = getenv("TT_EXPLORE") ? getenv("TT_EXPLORE") : "";
  int budget = kStates;
  std::vector<uint32_t> seeds = kSeeds;
  double seconds = kSeconds;
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    size_t c = only.find(':', from);
    parts.push_back(only.substr(from, c == std::string::npos ? c : c - from));
    if (c == std::string::npos) break;
    from = c + 1;
  }
  only = parts[0];
  if (parts.size() > 1) {
    budget = std::stoi(parts[1]);
    seconds = 1e9;
  }
  if (parts.size() > 2) {
    seeds.clear();
    auto dash = parts[2].find('-');
    uint32_t from = dash == std::string::npos ? 1 : uint32_t(std::stoul(parts[2])),
             to = uint32_t(std::stoul(parts[2].substr(dash == std::string::npos ? 0 : dash + 1)));
    for (uint32_t n = from; n <= to; ++n) seeds.push_back(n);
  }
  if (parts.size() > 3) seconds = std::stod(parts[3]);
  int levelsIn = 0;
  for (const LevelInfo& l : levels()) {
    if (!present(l) || (!only.empty() && only != l.area)) continue;
    ++levelsIn;
    for (uint32_t seed : seeds) {
      SCOPED_TRACE(std::string(l.area) + " seed " + std::to_string(seed));
      Outcome o = explore(l, seed, budget, seconds);
      for (auto& s : o.strands) ADD_FAILURE() << l.area << " strands the child after: " << s;
      for (auto& s : o.open) std::cout << "[ explorer ]   open after: " << s << "\n";
    }
  }
  std::cout << "[ explorer ] " << levelsIn << " levels in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s\n";
}
