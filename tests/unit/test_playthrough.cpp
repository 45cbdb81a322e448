// The whole game in one run: a first start on an empty store, the story, every level in the build in
// menu order by its own solution, the ending, and home to a menu with every button open. The progress is on
// disk after each level, and a second start of the game reads it back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "levels.h"
#include "shell/game_shell.h"

using namespace tt;
using namespace tt::test;
namespace fs = std::filesystem;

namespace {

struct Game {
  fs::path dir;
  std::unique_ptr<Sim> sim;
  explicit Game(const std::string& tag, uint32_t seed = 1) {
    dir = fs::temp_directory_path() / ("tt-playthrough-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    restart(seed);
  }
  ~Game() {
    sim.reset();
    fs::remove_all(dir);
  }
  // The game closed and opened again on the same store.
  void restart(uint32_t seed = 1) {
    sim.reset();
    SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    sim = std::make_unique<Sim>(o);
    EXPECT_TRUE(sim->start());
  }
  std::string run(const std::string& script, const std::string& name) {
    for (auto& l : lines(script)) {
      std::string e = step(*sim, name, l);
      if (!e.empty()) return e;
    }
    return "";
  }
  std::string q(const std::string& query) {
    bool ok = false;
    std::string v = sim->query(query, ok);
    return ok ? v : "failed: " + v;
  }
  // Buttons 1..n open (their picture on frame 1), the rest locked.
  std::string buttons() {
    std::string s;
    for (int k = 1; k <= 9; ++k) s += q("frame menu.btns.p" + std::to_string(k) + ".pol.pic1") == "1" ? 'o' : '-';
    return s;
  }
};

std::string openUpTo(int n) { return std::string(size_t(n), 'o') + std::string(size_t(9 - n), '-'); }

// From the menu of a first start through the whole story: the street starts by itself after it.
const char* kStory =
    "until exists dark2 == false within 400\n"
    "expect progress == 1\nexpect stored == 0\n"
    "tap menu.btns.p1.pol\nframes 30\ntap menu.btns.p1.pol\n"
    "expect scene == Intro\n"
    "until frame scene == 577 within 800\n"
    "until scene == Level1 within 200\n"
    "expect visible skip == false\n"
    "frames 1\n";

// The ending from its start, then home by its button.
const char* kEnding =
    "until scene == Ending within 600\n"
    "expect frame scene.rate <= 2\n"
    "expect frame scene.rate.baby <= 3\n"
    "until frame scene.rate == 399 within 500\n"
    "tap scene.back.btn\n"
    "expect scene == none\n"
    "expect visible menu\n";

}  // namespace

TEST(PlayThrough, FirstStartToTheEndingAndASecondRunReadsTheProgressBack) {
  Game g("whole");
  ASSERT_EQ(g.run(kStory, "story"), "");
  int done = 0;          // the last level finished
  bool unbroken = true;  // every level so far, in order, in one run
  std::vector<std::string> missing;
  for (const LevelInfo& l : levels()) {
    SCOPED_TRACE(l.area);
    if (!present(l)) {
      missing.push_back(l.area);
      unbroken = false;
      continue;
    }
    if (done != l.n - 1) {
      // a gap in this build: the game starts again with the progress that opens this level
      g.sim.reset();
      ASSERT_TRUE(GameShell::storeProgress(g.dir.string(), l.n));
      g.restart();
      ASSERT_EQ(g.run("until exists dark2 == false within 400\n", "restart"), "");
    }
    forgetSounds(*g.sim);
    ASSERT_EQ(runSolution(*g.sim, l, l.n == 1 ? afterLaunch(l) : 1, l.n == 9), "");
    done = l.n;
    if (l.n < 9) {
      EXPECT_EQ(g.q("stored"), std::to_string(l.n + 1)) << "progress on disk after " << l.area;
      EXPECT_EQ(g.buttons(), openUpTo(l.n + 1));
    }
    if (l.n == 9) {
      ASSERT_EQ(g.run(kEnding, "ending"), "");
    }
  }
  EXPECT_EQ(g.q("errors"), "0");
  if (!missing.empty()) {
    std::string m;
    for (auto& a : missing) m += " " + a;
    std::cout << "[ play-through ] not in this build:" << m << (unbroken ? "" : "; the levels after a gap ran on a restart") << "\n";
  }
  const int progress = done == 9 ? 9 : done + 1;
  EXPECT_EQ(g.q("progress"), std::to_string(progress));
  EXPECT_EQ(g.buttons(), openUpTo(progress));
  if (done == 9) {
    EXPECT_EQ(g.buttons(), openUpTo(9)) << "home from the ending, every button open";
  }

  // the game closed and opened again: the menu as it was left
  g.restart(2);
  ASSERT_EQ(g.run("until exists dark2 == false within 400\n", "second run"), "");
  EXPECT_EQ(g.q("progress"), std::to_string(progress));
  EXPECT_EQ(g.q("stored"), std::to_string(progress));
  EXPECT_EQ(g.buttons(), openUpTo(progress));
}

// Level 9 finished a second time shows the ending again, from its very start; progress stays 9.
TEST(PlayThrough, FinishingLevel9AgainShowsTheEndingFromItsStart) {
  const LevelInfo& boss = levels().back();
  if (!present(boss)) {
    GTEST_SKIP() << "level 9 is not in this build";
  }
  Game g("boss-again");
  g.sim.reset();
  ASSERT_TRUE(GameShell::storeProgress(g.dir.string(), 9));
  g.restart();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    forgetSounds(*g.sim);
    ASSERT_EQ(runSolution(*g.sim, boss, 1, true), "");
    ASSERT_EQ(g.run(kEnding, "ending"), "");
    EXPECT_EQ(g.q("progress"), "9");
    EXPECT_EQ(g.q("stored"), "9");
    EXPECT_EQ(g.buttons(), openUpTo(9));
  }
}
