// The tunnel can be finished whatever the random draws: the pipe's starting poses above all, and the
// bubbles, the bat and the mouse. The solution scenario's pipe taps fit seed 1; here each seed gets the taps
// its own poses need, and the rest of the scenario runs as written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/sim.h"
#include "platform/store.h"
#include "shell/game_shell.h"

namespace {

namespace fs = std::filesystem;

// The frame each piece must show, and its number of positions.
const std::map<std::string, std::pair<int, int>> kPipe = {
    {"p2", {3, 4}},  {"p3", {4, 4}},  {"p4", {3, 4}},  {"p5", {4, 4}},  {"p6", {3, 4}},  {"p7", {2, 2}},
    {"p8", {2, 2}},  {"p9", {2, 2}},  {"p10", {2, 2}}, {"p11", {2, 4}}, {"p12", {1, 4}}, {"p13", {2, 2}},
    {"p14", {1, 4}}, {"p15", {2, 2}}, {"p16", {2, 4}}, {"p17", {1, 2}}, {"p18", {2, 2}}};

// A fresh game on a store that opens the tunnel's button.
struct Game {
  explicit Game(uint32_t seed, const std::string& tag) {
    dir = fs::temp_directory_path() / ("tt-tunnel-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (auto so = tt::Store::open(dir.string(), tt::GameShell::kStoreName)) {
      so->set("levelCompleted", 3);
      stored = so->flush();
    }
    tt::SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    sim = std::make_unique<tt::Sim>(o);
  }
  ~Game() {
    sim.reset();
    fs::remove_all(dir);
  }
  // Runs script lines; the first failing one is returned (empty when all pass).
  std::string run(const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    return sim->run(in, "tunnel", out, err) == 0 ? "" : err.str();
  }
  std::string q(const std::string& query) {
    bool ok = false;
    std::string v = sim->query(query, ok);
    return ok ? v : "failed: " + v;
  }
  // Turns a piece from where it stands to `frame`, with taps on its button.
  std::string turnTo(const std::string& piece, int frame) {
    const int positions = kPipe.at(piece).second;
    const int now = std::stoi(q("frame scene.tunnel.pipe." + piece));
    std::string lines;
    for (int n = (frame - now + positions) % positions; n > 0; --n) lines += "tap scene.tunnel.pipe." + piece + ".but\n";
    return run(lines);
  }
  fs::path dir;
  bool stored = false;
  std::unique_ptr<tt::Sim> sim;
};

const char* kLaunch =
    "until exists dark2 == false within 400\n"
    "tap menu.btns.p3.pol\nframes 30\ntap menu.btns.p3.pol\nframes 1\n"
    "expect scene == Level3\nuntil frame scene.tunnel.baby == 1 within 40\n";
// The baby carries the wheel to the hole on the right and stands ready to turn it.
const char* kWheelInHole =
    "tap scene.tunnel.galgal.btn\nuntil field root acting == false within 40\n"
    "tap scene.tunnel.butr\nuntil field root acting == false within 40\n"
    "expect visible scene.tunnel.galgalinhole\n";

struct Script {
  std::string before, after;  // around the pipe's taps
};

Script solution() {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/tunnel_solution.tts");
  Script s;
  if (!in) return s;
  std::string line;
  int part = 0;
  while (std::getline(in, line)) {
    if (line == "# pipe begin") part = 1;
    else if (line == "# pipe end") part = 2;
    else if (part == 0) s.before += line + "\n";
    else if (part == 2) s.after += line + "\n";
  }
  return s;
}

}  // namespace

TEST(Tunnel, TheSolutionFinishesTheLevelWithEverySeed) {
  const Script script = solution();
  ASSERT_FALSE(script.before.empty()) << "tunnel_solution.tts not found";
  ASSERT_FALSE(script.after.empty()) << "tunnel_solution.tts has no '# pipe end' marker";
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path dir = fs::temp_directory_path() / ("tt-tunnel-" + std::to_string(getpid()) + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      auto so = tt::Store::open(dir.string(), tt::GameShell::kStoreName);
      ASSERT_TRUE(so);
      so->set("levelCompleted", 3);
      ASSERT_TRUE(so->flush());
    }
    tt::SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    tt::Sim sim(o);
    ASSERT_TRUE(sim.loaded());
    ASSERT_TRUE(sim.start());
    std::ostringstream out, err;
    std::istringstream before(script.before);
    ASSERT_EQ(sim.run(before, "tunnel_solution.tts", out, err), 0) << err.str();
    int taps = 0;
    for (const auto& [name, tp] : kPipe) {
      const std::string path = "scene.tunnel.pipe." + name;
      bool ok = false;
      const int frame = std::stoi(sim.query("frame " + path, ok));
      ASSERT_TRUE(ok) << path;
      ASSERT_GE(frame, 1);
      ASSERT_LE(frame, tp.second) << path << " starts outside its positions";
      for (int n = (tp.first - frame + tp.second) % tp.second; n > 0; --n, ++taps) {
        std::string why;
        ASSERT_TRUE(sim.command("tap " + path + ".but", why, out)) << why;
      }
    }
    std::istringstream after(script.after);
    EXPECT_EQ(sim.run(after, "tunnel_solution.tts", out, err), 0) << err.str();
    fs::remove_all(dir);
  }
}

// The pipe check as a table: the poses of the pieces -> the check passes (the water flows) or fails (a drip
// falls under the first piece the water cannot pass, and the baby may try again).
TEST(Tunnel, ThePipeCheckPassesOnlyWithEveryPieceInPlace) {
  struct Case {
    const char* what;
    std::map<std::string, int> wrong;  // pieces not on their target frame, and the frame they show
    const char* dripUnder;             // none when the check passes
  };
  const Case cases[] = {
      {"every piece in place", {}, nullptr},
      {"the last upright straight turned across", {{"p17", 2}}, "p17"},
      {"a corner one turn short", {{"p2", 2}}, "p2"},
      {"a corner turned right round", {{"p12", 3}}, "p12"},
      {"a corner one turn past", {{"p16", 3}}, "p16"},
      {"the first straight upright", {{"p7", 1}}, "p7"},
      {"two wrong: the drip is at the first on the water's way", {{"p18", 1}, {"p8", 1}}, "p8"},
      {"a straight in the middle upright", {{"p9", 1}}, "p9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(1, "pipe");
    ASSERT_TRUE(g.stored);
    ASSERT_TRUE(g.sim->loaded() && g.sim->start());
    ASSERT_EQ(g.run(kLaunch), "");
    for (const auto& [name, tp] : kPipe) {
      auto w = c.wrong.find(name);
      ASSERT_EQ(g.turnTo(name, w == c.wrong.end() ? tp.first : w->second), "") << name;
    }
    ASSERT_EQ(g.run(kWheelInHole), "");
    ASSERT_EQ(g.run("tap scene.tunnel.galgalinhole.btn\n"), "");
    if (!c.dripUnder) {
      EXPECT_EQ(g.q("field scene.tunnel.galgalinhole done"), "true");
      EXPECT_EQ(g.q("playing scene.tunnel.floorbg"), "true");
      EXPECT_EQ(g.q("frame scene.tipa"), "1");
      for (const auto& [name, tp] : kPipe) EXPECT_EQ(g.q("visible scene.tunnel.pipe." + name + ".but"), "false") << name;
      EXPECT_EQ(g.run("until field scene waterup == true within 160\nuntil field root acting == false within 40\n"
                      "expect visible scene.tunnel.galgaltake\nexpect visible scene.tunnel.galgalinhole == false\n"),
                "");
      continue;
    }
    // the water does not flow: a drip under the open piece, and the baby turns the wheel in vain
    EXPECT_EQ(g.q("field scene.tunnel.galgalinhole done"), "false");
    EXPECT_EQ(g.q("playing scene.tipa"), "true");
    EXPECT_EQ(g.q("x scene.tipa"), g.q(std::string("x scene.tunnel.pipe.") + c.dripUnder));
    EXPECT_EQ(g.q("y scene.tipa"), g.q(std::string("y scene.tunnel.pipe.") + c.dripUnder));
    EXPECT_EQ(g.q("playing scene.tunnel.floorbg"), "false");
    EXPECT_EQ(g.q("visible scene.tunnel.pipe.p2.but"), "true");
    EXPECT_EQ(g.run("until field root acting == false within 40\nexpect frame scene.tunnel.galgalinhole == 32\n"
                    "expect frame scene.tunnel.floorbg == 1\nexpect field scene waterup == false\n"
                    "expect visible scene.tunnel.galgaltake == false\nframes 2\n"
                    "expect frame scene.tunnel.galgalinhole == 1\nexpect frame scene.tipa == 1\n"),
              "");
    // put right what was wrong, and the next turn of the wheel floods the floor
    for (const auto& [name, frame] : c.wrong) ASSERT_EQ(g.turnTo(name, kPipe.at(name).first), "") << name;
    EXPECT_EQ(g.run("tap scene.tunnel.galgalinhole.btn\nexpect field scene.tunnel.galgalinhole done == true\n"
                    "expect playing scene.tunnel.floorbg\nuntil field scene waterup == true within 160\n"),
              "");
  }
}

// A piece turns a quarter (a straight: from upright to across) on every tap, and from its last position
// back to its first; the frame after its positions is never shown. It turns while the baby is busy too.
TEST(Tunnel, APipePieceTurnsRoundItsPositionsLockOrNoLock) {
  Game g(2, "turn");
  ASSERT_TRUE(g.stored);
  ASSERT_TRUE(g.sim->loaded() && g.sim->start());
  ASSERT_EQ(g.run(kLaunch), "");
  ASSERT_EQ(g.run("tap scene.tunnel.galgal.btn\nexpect field root acting == true\n"), "");
  for (const char* piece : {"p2", "p7"}) {
    SCOPED_TRACE(piece);
    const int positions = kPipe.at(piece).second;
    const std::string path = std::string("scene.tunnel.pipe.") + piece;
    int frame = std::stoi(g.q("frame " + path));
    for (int tap = 0; tap < 2 * positions; ++tap) {
      ASSERT_EQ(g.run("tap " + path + ".but\n"), "");
      frame = frame == positions ? 1 : frame + 1;
      EXPECT_EQ(g.q("frame " + path), std::to_string(frame));
      EXPECT_EQ(g.q("playing " + path), "false");
    }
  }
  EXPECT_EQ(g.q("field root acting"), "true");
  EXPECT_EQ(g.q("started tunnel/click"), std::to_string(2 * (4 + 2)));
}

// A toddler hammering the tunnel: random taps all over it, before and after the flood, and now and then the
// return button and the level again. Nothing may crash, and no script may address what its symbol lacks.
TEST(Tunnel, RandomTapsRaiseNoContentErrors) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g(seed, "monkey");
    ASSERT_TRUE(g.stored);
    ASSERT_TRUE(g.sim->loaded() && g.sim->start());
    ASSERT_EQ(g.run(kLaunch), "");
    // half the runs with the pipe whole and the floor flooded, so the turtle, the left half and the key get taps
    if (seed != 2) {
      for (const auto& [name, tp] : kPipe) ASSERT_EQ(g.turnTo(name, tp.first), "") << name;
      ASSERT_EQ(g.run(kWheelInHole), "");
      ASSERT_EQ(g.run("tap scene.tunnel.galgalinhole.btn\nuntil field scene waterup == true within 160\n"
                      "until field root acting == false within 60\n"
                      "tap scene.tunnel.plant.btn\nuntil field root acting == false within 200\n"
                      "tap scene.tunnel.floorbg.tur.hit.btn\nuntil field scene playonce == true within 100\n"),
                "");
    }
    tt::Engine& e = g.sim->engine();
    std::mt19937 rng(seed * 104729);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(0, tt::Engine::kStageH);
    std::set<std::string> scenes;
    for (int i = 0; i < 5000; ++i) {
      const int r = int(rng() % 200);
      if (r < 60) e.press(x(rng), y(rng));
      else if (r == 60) e.press(48, 48);  // the return button; the menu's taps below may open the level again
      g.sim->frames(1 + int(rng() % 4));
      tt::Clip& scene = e.sceneOf ? e.sceneOf() : tt::Clip::absent();
      if (scene.alive()) scenes.insert(scene.symbolName());
      ASSERT_TRUE(e.root().alive());
    }
    EXPECT_TRUE(scenes.count("Level3"));
    EXPECT_TRUE(e.contentErrors().empty()) << e.contentErrors().front();
  }
}

// The key's bubbles: little groups rise from the bottom of the water to its surface and go; once the level is
// left, the bubble layer and its bubbles are gone with it and no more are made.
TEST(Tunnel, TheKeysBubblesRiseAndGoAndStopWithTheLevel) {
  const Script script = solution();
  const size_t key = script.after.find("# 11.");
  ASSERT_NE(key, std::string::npos);
  Game g(5, "bubbles");
  ASSERT_TRUE(g.stored);
  ASSERT_TRUE(g.sim->loaded() && g.sim->start());
  ASSERT_EQ(g.run(script.before), "");
  for (const auto& [name, tp] : kPipe) ASSERT_EQ(g.turnTo(name, tp.first), "") << name;
  ASSERT_EQ(g.run(script.after.substr(0, key)), "");
  tt::Clip& mc = g.sim->resolve("scene.tunnel.floorbg.key.__mc");
  ASSERT_TRUE(mc.alive());
  tt::Ref layer = mc.ref();
  const int markers = mc.numChildren();  // bbl and rightBorder
  int most = 0, made = 0, before = markers;
  for (int f = 0; f < 600; ++f) {
    g.sim->frames(1);
    const int n = layer->numChildren();
    if (n > before) made += n - before;
    before = n;
    most = std::max(most, n - markers);
    for (auto& c : layer->children())
      if (c->symbolName() == "tunnel_bubble") {
        EXPECT_GE(c->y(), -8.f);
        EXPECT_GE(c->scaleX(), 0.8f);
        EXPECT_LT(c->scaleX(), 1.5f);
      }
  }
  EXPECT_GT(made, 10) << "bubbles are made now and then";
  EXPECT_LT(most, 40) << "risen bubbles go";
  ASSERT_EQ(g.run("tap btn_R\nexpect scene == none\nframes 10\nexpect errors == 0\n"), "");
  EXPECT_FALSE(layer.alive());
}
