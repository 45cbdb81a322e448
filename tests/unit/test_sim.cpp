// The simulator: failing lines say where and what, and a run is the same every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim.h"

using namespace tt;

namespace {

SimOptions fixture(uint32_t seed = 1) {
  SimOptions o;
  o.assets = {TT_FIXTURE_DIR};
  o.root = "FixtureRoot";
  o.seed = seed;
  return o;
}

int runScript(Sim& sim, const std::string& script, std::string& out, std::string& err) {
  std::istringstream in(script);
  std::ostringstream o, e;
  int rc = sim.run(in, "t.tts", o, e);
  out = o.str();
  err = e.str();
  return rc;
}

std::string slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST(Sim, AFailingLineReportsTheLineTheExpressionAndTheActualValue) {
  struct Case { const char* script; const char* want; };
  std::vector<Case> cases = {
      {"frames 2\nexpect frame anim == 3\n", "t.tts:2: expect frame anim == 3\n  expect frame anim == 3: actual 1"},
      {"until frame anim == 5 within 10\n", "t.tts:1: until frame anim == 5 within 10\n  until frame anim == 5: still 1 after 10 frames"},
      {"# comment\n\ntap anim.nothing\n", "t.tts:3: tap anim.nothing\n  no clip at anim.nothing"},
      {"bogus 1\n", "unknown command \"bogus\""},
      {"expect nosuchquery\n", "unknown query"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.script);
    Sim sim(fixture());
    ASSERT_TRUE(sim.start());
    std::string out, err;
    int rc = runScript(sim, c.script, out, err);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find(c.want), std::string::npos) << err;
  }
}

TEST(Sim, TapFailsWhenSomethingAboveTakesIt) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  // move the star over the button: the tap on the button is taken by the star above it
  Clip& star = sim.resolve("star");
  Clip& btn = sim.resolve("btn");
  star.setX(btn.x());
  star.setY(btn.y());
  star.setScale(4);  // its inner body now covers the whole button
  std::string why;
  EXPECT_FALSE(sim.tap("btn", why));
  EXPECT_NE(why.find("star takes the tap"), std::string::npos) << why;
  star.setMouseEnabled(false);
  star.setMouseChildren(false);
  EXPECT_TRUE(sim.tap("btn", why)) << why;
  EXPECT_EQ(sim.resolve("anim").currentFrame(), 10);
}

TEST(Sim, TheSameSeedAndScriptGiveTheSameFramesLogAndPicture) {
  const std::string script = "tap btn\nframes 7\nshot %s\ndump\n";
  std::string outs[2], pngs[2];
  for (int i = 0; i < 2; ++i) {
    Sim sim(fixture(42));
    ASSERT_TRUE(sim.start());
    std::string png = (std::filesystem::temp_directory_path() / ("tt-sim-det-" + std::to_string(i) + ".png")).string();
    char buf[256];
    std::snprintf(buf, sizeof buf, script.c_str(), png.c_str());
    std::string out, err;
    ASSERT_EQ(runScript(sim, buf, out, err), 0) << err;
    outs[i] = out;
    pngs[i] = slurp(png);
    std::filesystem::remove(png);
  }
  EXPECT_EQ(outs[0], outs[1]);
  EXPECT_FALSE(pngs[0].empty());
  EXPECT_EQ(pngs[0], pngs[1]);
}
