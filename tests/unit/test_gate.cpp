// The grown-ups' gate before a store page, and the soft answer to a touch that nothing takes: on the
// real shell, through real hit testing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "app/sim.h"
#include "shell/game_shell.h"
#include "shell/gate.h"

using namespace tt;

namespace {

// A shell past its loading screen, with `level` open; `scene` launched from its button when given
// (the street through the story's skip button).
struct Shell {
  Sim sim;
  explicit Shell(uint32_t seed = 1, int level = 1, const std::string& launch = "") : sim(options(seed)) {
    if (level > 1) {
      EXPECT_TRUE(GameShell::storeProgress(sim.options().store, level));
    }
    EXPECT_TRUE(sim.start());
    std::string script = "until exists dark2 == false within 400\n";
    if (!launch.empty()) {
      int k = launch == "Level1" ? 1 : launch.back() - '0';
      std::string b = "menu.btns.p" + std::to_string(k) + ".pol";
      script += "tap " + b + "\nframes 20\ntap " + b + "\nframes 30\n";
      if (k == 1) script += "tap skip\nframes 30\n";
    }
    run(script);
  }
  static SimOptions options(uint32_t seed) {
    SimOptions o;
    o.seed = seed;
    return o;
  }
  void run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(sim.run(in, "script", out, err), 0) << err.str();
  }
  std::string q(const std::string& query) {
    bool ok;
    return sim.query(query, ok);
  }
  Clip& at(const std::string& p) { return sim.resolve(p); }
  Clip& gate() { return at("gate"); }
  void tapKey(int k) {
    std::string why;
    ASSERT_TRUE(sim.tap("gate.panel.k" + std::to_string(k), why)) << why;
  }
  int die(int d) { return at("gate.panel.d" + std::to_string(d)).currentFrame(); }
  void passGate() {
    for (int d = 1; d <= gate::kDice; ++d) tapKey(die(d));
  }
  const std::vector<std::string>& links() { return sim.engine().app->linksOpened(); }
};

// Everything a tap could change: every clip's frame, play state, visibility and every flag, by place
// in the tree; the touch answers themselves left out.
std::vector<std::string> snapshot(const Clip& root) {
  std::vector<std::string> out;
  std::function<void(const Clip&, const std::string&)> rec = [&](const Clip& c, const std::string& at) {
    if (c.isArt() || c.symbolName() == "shell_touch") return;
    std::string line = at + " " + c.symbolName() + " " + std::to_string(c.currentFrame()) +
                       (c.isPlaying() ? " playing" : " stopped") + (c.visible() ? "" : " hidden");
    std::vector<std::string> fields;
    for (auto& [k, v] : c.fields()) fields.push_back(k + "=" + v.text());
    std::sort(fields.begin(), fields.end());
    for (auto& f : fields) line += " " + f;
    out.push_back(line);
    int i = 0;
    for (auto& k : c.children()) rec(*k, at + "/" + (k->name().empty() ? "#" + std::to_string(i) : k->name())), ++i;
  };
  rec(root, "root");
  return out;
}

// Stage points where a press reaches no handler, as the runtime decides it: up to `most`, spread
// over the stage.
std::vector<std::pair<float, float>> pointsOnNothing(Engine& e, size_t most) {
  std::vector<std::pair<float, float>> all;
  for (float y = 15; y < Engine::kStageH; y += 30)
    for (float x = 15; x < Engine::kStageW; x += 30) {
      bool handled = false;
      for (Clip* c = e.hitTest(x, y).target; c && !handled; c = c->parentPtr()) handled = c->hasHandlers();
      if (!handled) all.push_back({x, y});
    }
  std::vector<std::pair<float, float>> some;
  for (size_t i = 0; i < all.size() && some.size() < most; i += std::max<size_t>(1, all.size() / most))
    some.push_back(all[i]);
  return some;
}

}  // namespace

TEST(Gate, AGrownUpPassesItAndThePageOpensEachTime) {
  Shell s;
  for (int pass = 1; pass <= 2; ++pass) {
    gate::ask(s.sim.engine().root(), "store://review");
    s.sim.frames(6);
    ASSERT_TRUE(s.gate().alive());
    EXPECT_EQ(s.links().size(), size_t(pass - 1)) << "nothing opens before the gate is passed";
    gate::ask(s.sim.engine().root(), "store://other");  // a second ask while it is up changes nothing
    for (int d = 1; d <= gate::kDice; ++d) {
      EXPECT_GE(s.die(d), 1);
      EXPECT_LE(s.die(d), 6);
    }
    s.passGate();
    EXPECT_FALSE(s.gate().alive());
    ASSERT_EQ(s.links().size(), size_t(pass));
    EXPECT_EQ(s.links().back(), "store://review");
  }
  EXPECT_EQ(s.q("stopall"), "0") << "the gate stops no sound";
  EXPECT_EQ(s.q("exists touch"), "false") << "touches on the gate get no star";
}

// Every way that closes the gate opens nothing.
TEST(Gate, EveryOtherWayClosesItAndOpensNothing) {
  struct Case { const char* why; std::function<void(Shell&)> act; };
  std::vector<Case> cases = {
      {"a wrong first key", [](Shell& s) { s.tapKey(s.die(1) % 9 + 1); }},
      {"a wrong key after three right ones", [](Shell& s) {
         for (int d = 1; d <= 3; ++d) s.tapKey(s.die(d));
         s.tapKey(9);  // no die shows 9
       }},
      {"a tap beside the panel", [](Shell& s) { s.run("press 20 20\nframes 1\n"); }},
      {"the back key", [](Shell& s) {
         s.run("key back\n");
         EXPECT_EQ(s.q("prompts"), "0") << "the back key only closes the gate";
       }},
      {"15 s without a touch", [](Shell& s) {
         s.run("ms 14500\n");  // opened 250 ms ago
         EXPECT_TRUE(s.gate().alive());
         s.run("ms 400\n");
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    Shell s;
    gate::ask(s.sim.engine().root(), "store://review");
    s.sim.frames(6);
    ASSERT_TRUE(s.gate().alive());
    c.act(s);
    EXPECT_FALSE(s.gate().alive());
    EXPECT_TRUE(s.links().empty());
    EXPECT_EQ(s.q("exists touch"), "false");
  }
}

// The keys trade places: over a few gates, every key stands in more than one place, and the places
// are always the nine of the grid.
TEST(Gate, KeysArePlacedAtRandomOnTheGrid) {
  Shell s;
  std::set<std::pair<float, float>> grid;
  std::vector<std::set<std::pair<float, float>>> seen(10);
  for (int g = 0; g < 6; ++g) {
    gate::ask(s.sim.engine().root(), "");
    s.sim.frames(6);
    std::set<std::pair<float, float>> now;
    for (int k = 1; k <= 9; ++k) {
      Clip& key = s.at("gate.panel.k" + std::to_string(k));
      EXPECT_EQ(key.child("n").text(), std::to_string(k));
      now.insert({key.x(), key.y()});
      seen[size_t(k)].insert({key.x(), key.y()});
    }
    EXPECT_EQ(now.size(), 9u) << "one key a place";
    if (grid.empty()) grid = now;
    EXPECT_EQ(now, grid);
    s.run("key back\n");
  }
  for (int k = 1; k <= 9; ++k) EXPECT_GT(seen[size_t(k)].size(), 1u) << "key " << k << " never moved";
}

// A touch on nothing, on the menu and in every level: the star shows where the finger landed, and
// nothing else differs from a twin run without the touch (frames, play states, visibility, flags,
// progress).
TEST(TouchAnswer, ATouchOnNothingShowsAStarAndChangesNothingElse) {
  std::vector<std::pair<std::string, int>> where = {{"", 1}, {"Level1", 1}};
  for (int level = 2; level <= 9; ++level) where.push_back({"Level" + std::to_string(level), level});
  int places = 0;
  for (auto& [scene, level] : where) {
    if (!scene.empty() && !classRegistry().count(scene)) continue;
    SCOPED_TRACE(scene.empty() ? "menu" : scene);
    ++places;
    Shell touched(3, level, scene), twin(3, level, scene);
    ASSERT_EQ(touched.q("scene"), scene.empty() ? "none" : scene);
    ASSERT_EQ(snapshot(touched.sim.engine().root()), snapshot(twin.sim.engine().root()));
    auto points = pointsOnNothing(touched.sim.engine(), 4);
    ASSERT_FALSE(points.empty()) << "somewhere to touch on nothing";
    for (auto [x, y] : points) {
      touched.sim.engine().press(x, y);
      touched.sim.engine().release(x, y);
      touched.sim.frames(1);
      twin.sim.frames(1);
      Clip& star = *touched.sim.engine().root().children().back();
      ASSERT_EQ(star.symbolName(), "shell_touch") << "at " << x << ", " << y;
      EXPECT_EQ(star.x(), x);
      EXPECT_EQ(star.y(), y);
      EXPECT_TRUE(star.visible());
      EXPECT_GT(std::stof(touched.q("alpha touch")), 0.f);
    }
    touched.sim.frames(10);
    twin.sim.frames(10);
    EXPECT_EQ(touched.q("exists touch"), "false") << "gone after a third of a second";
    EXPECT_EQ(snapshot(touched.sim.engine().root()), snapshot(twin.sim.engine().root()));
    EXPECT_EQ(touched.q("progress"), twin.q("progress"));
    EXPECT_EQ(touched.q("advert"), twin.q("advert"));
  }
  EXPECT_GE(places, 2);
}

// Hammering one spot: a few stars at most, and never one the next touch lands on.
TEST(TouchAnswer, AFewStarsAtMostAndNoneTakesATouch) {
  Shell s;
  auto points = pointsOnNothing(s.sim.engine(), 1);
  ASSERT_FALSE(points.empty());
  auto [x, y] = points[0];
  for (int i = 0; i < 6; ++i) {
    s.sim.engine().press(x, y);
    s.sim.engine().press(x, y);
    s.sim.frames(1);
    const Clip* t = s.sim.engine().hitTest(x, y).target;
    EXPECT_TRUE(!t || t->symbolName() != "shell_touch");
  }
  int stars = 0;
  for (auto& c : s.sim.engine().root().children()) stars += c->symbolName() == "shell_touch";
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);
}

// A locked level button: its padlock shakes once and settles; nothing else happens.
TEST(TouchAnswer, ALockedButtonShakesItsPadlockOnly) {
  Shell touched, twin;
  touched.run("tap menu.btns.p2.pol\n");
  twin.run("frames 1\n");
  Clip& lock = touched.at("menu.btns.p2.pol.pic1.lock");
  EXPECT_EQ(lock.currentLabel(), "shake");
  EXPECT_TRUE(lock.isPlaying());
  EXPECT_EQ(touched.q("exists touch"), "false") << "the button took the touch";
  touched.sim.frames(12);
  twin.sim.frames(12);
  EXPECT_EQ(lock.currentFrame(), 1);
  EXPECT_FALSE(lock.isPlaying());
  EXPECT_EQ(lock.rotation(), 0.f);
  EXPECT_EQ(snapshot(touched.sim.engine().root()), snapshot(twin.sim.engine().root()));
  EXPECT_EQ(touched.q("stopall"), "0");
}

// The toddler of the monkey tests, twice with the same seed: once with the touch answer, once
// without. Both runs are the same game at every step and after a long rest, so the answer can
// neither make nor hide a soft lock. (A held lock at rest is no sign of one by itself: the bridge
// keeps it while its locks board waits for taps.)
TEST(TouchAnswer, AMonkeyPlaysTheSameGameWithTheAnswerOnOrOff) {
  int levels = 0;
  for (int level = 1; level <= 9; ++level) {
    std::string scene = "Level" + std::to_string(level);
    if (!classRegistry().count(scene)) continue;
    ++levels;
    SCOPED_TRACE(scene);
    Shell on(5, level, scene), off(5, level, scene);
    off.sim.engine().onUnansweredPress = nullptr;
    std::mt19937 rng(4099u + unsigned(level));
    std::uniform_real_distribution<float> x(0, Engine::kStageW), y(0, Engine::kStageH);
    int stars = 0;
    for (int i = 0; i < 1500 && on.q("scene") == scene; ++i) {
      int r = int(rng() % 100);
      int wait = 1 + int(rng() % 3);
      if (r < 30) {
        float px = x(rng), py = y(rng);
        if (std::hypot(px - 48, py - 46) < 45) px += 90;  // not the way home: it stays in the level
        for (Shell* s : {&on, &off}) {
          s->sim.engine().press(px, py);
          s->sim.engine().release(px, py);
        }
      }
      on.sim.frames(wait);
      off.sim.frames(wait);
      stars += on.q("exists touch") == "true";
      if (i % 50 == 0) {
        ASSERT_EQ(snapshot(on.sim.engine().root()), snapshot(off.sim.engine().root())) << "step " << i;
      }
    }
    EXPECT_GT(stars, 0) << "the monkey found nothing to touch";
    EXPECT_EQ(on.q("scene"), off.q("scene"));
    EXPECT_EQ(on.q("progress"), off.q("progress"));
    // and after a long rest
    on.sim.frames(1200);
    off.sim.frames(1200);
    EXPECT_EQ(snapshot(on.sim.engine().root()), snapshot(off.sim.engine().root()));
  }
  EXPECT_GT(levels, 0);
}
