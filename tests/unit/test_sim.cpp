// The simulator: failing lines say where and what, and a run is the same every time.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/sim.h"

using namespace tt;

namespace {

// Options for a run on the test assets, with seed 1 unless the test asks for another. They come
// back by value, so a test can change one, such as outDir, without touching the next test's.
SimOptions fixture(uint32_t seed = 1) {
  SimOptions o;
  o.assets = {TT_FIXTURE_DIR};
  o.root = "FixtureRoot";
  o.seed = seed;
  return o;
}

// Runs the text as a script and replaces out and err with what this run printed, so nothing
// carries over from an earlier call. The sim does carry over: a second call goes on from the frame
// and clips the first one left. The name t.tts names no real file; it is the prefix the failure
// messages show.
int runScript(Sim& sim, const std::string& script, std::string& out, std::string& err) {
  std::istringstream in(script);
  std::ostringstream o, e;
  int rc = sim.run(in, "t.tts", o, e);
  out = o.str();
  err = e.str();
  return rc;
}

// Reads in binary so that the picture's bytes compare exactly. A file that cannot be opened gives
// an empty string, not an error.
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
      // a misspelt path or field fails the line with the first missing name, never reads false
      {"expect frame anim.kidd == 1\n", "no clip at anim.kidd: anim has no \"kidd\""},
      {"expect visible nothing.at.all\n", "no clip at nothing.at.all: the root has no \"nothing\""},
      {"expect playing anim.parent.anim.x == false\n", "anim.parent.anim has no \"x\""},
      {"tap btn.nope\n", "btn has no \"nope\""},
      {"expect field anim flag == false\n", "anim has no field \"flag\""},
      {"expect label anim.kid ==\n", "anim has no \"kid\""},
      {"expect text anim == x\n", "anim is not a text field"},
      // counts must be whole and finite
      {"frames 1e20\n", "frames needs a whole count"},
      {"frames nan\n", "frames needs a whole count"},
      {"ms inf\n", "ms needs a whole number"},
      {"until frame anim == 2 within -1\n", "within needs a whole count"},
      {"expect frame anim == nan\n", "expect frame anim == nan: actual 1"},
      // until without within waits 2000 frames
      {"until frame anim == 99\n", "still 1 after 2000 frames"},
      {"expect prompt 1 == x\n", "only 0 open"},
      // a value read into the line: the query must read, and its ) close it
      {"expect frame anim == $(frame anim.kidd)\n", "$(frame anim.kidd): no clip at anim.kidd"},
      {"expect frame anim == $(frame anim\n", "$( without its )"},
  };
  // Each case gets its own sim, since some of the scripts advance frames before they fail. The
  // wanted text may stand anywhere in err, so a case can pin the whole message or just its telling
  // part.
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
  EXPECT_NE(why.find("star takes the tap at (120, 420)"), std::string::npos) << why;
  // Both flags go off so that neither the star itself nor the clips inside it can take the tap.
  star.setMouseEnabled(false);
  star.setMouseChildren(false);
  EXPECT_TRUE(sim.tap("btn", why)) << why;
  // Frame 10 shows that the button's action ran, beyond tap reporting success.
  EXPECT_EQ(sim.resolve("anim").currentFrame(), 10);
}

// A tap lands where a child would aim: the button's middle, or, with its middle covered, the point nearest
// the middle that still reaches it (not the first one found from a corner).
TEST(Sim, TapPressesThePointNearestTheMiddleThatReaches) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  Clip& btn = sim.resolve("btn");
  // Distance in stage units from the button's origin to where the last tap left the pointer. It
  // measures from the middle because the button's origin is its middle.
  auto fromMiddle = [&] { return std::hypot(sim.engine().pointerX() - btn.x(), sim.engine().pointerY() - btn.y()); };
  std::string why;
  ASSERT_TRUE(sim.tap("btn", why)) << why;
  EXPECT_LT(fromMiddle(), 1) << "an uncovered button is tapped in its middle";
  // The last check of this test reads frame 10 again, so it proves the second press only if the
  // anim has left that frame by then. These 40 frames, about 1.7 seconds at 24 a second, give it
  // time.
  sim.frames(40);
  // the star (about 16 units to its inner corners) over the button's middle; the button reaches 45 each way
  Clip& star = sim.resolve("star");
  star.setX(btn.x());
  star.setY(btn.y());
  ASSERT_TRUE(sim.tap("btn", why)) << why;
  // With 16 units to the star's corners, a point just clear of it passes both limits. One on the
  // button's edge is at least 45 away and a corner about 64, so the limit of 30 rejects them.
  EXPECT_GT(fromMiddle(), 14) << "the star takes the middle";
  EXPECT_LT(fromMiddle(), 30) << "a point from the button's rim was pressed: " << sim.engine().pointerX() << " "
                              << sim.engine().pointerY();
  EXPECT_EQ(sim.resolve("anim").currentFrame(), 10) << "the press reached the button";
}

TEST(Sim, TheSameSeedAndScriptGiveTheSameFramesLogAndPicture) {
  // The %s takes the picture's path, which differs between the two runs. The outputs can therefore
  // only match if they leave the path out.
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
  // Two missing pictures would both read as empty and compare equal, so this check has to stand
  // beside the next one.
  EXPECT_FALSE(pngs[0].empty());
  EXPECT_EQ(pngs[0], pngs[1]);
}

TEST(Sim, QueriesReadWhatIsDrawnAndCommentsAndUnsetFieldsAreExplicit) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  std::string out, err;
  // The literals join into one script, so each needs its own line end. Positions are on the stage:
  // the kid reads y 230 with its parent at 300. The tap leaves the anim on the frame labelled go,
  // and one frame later there is no label, which can be written as "" or as nothing after ==.
  int rc = runScript(sim,
                     "expect x anim == 300   # the anim's origin on the stage\n"
                     "expect y anim == 300\n"
                     "expect alpha anim == 1\n"
                     "expect depth btn > 1   # above the background and the anim\n"
                     "expect field? anim flag == none\n"
                     "expect label anim == idle\n"
                     "tap btn\n"
                     "expect label anim == go\n"
                     "frames 1\n"
                     "expect label anim == \"\"\n"
                     "expect label anim ==\n"
                     "expect x anim.kid == 300\n"
                     "expect y anim.kid == 230\n"
                     "expect x anim.kid == $(x anim)   # a value read into the line\n",
                     out, err);
  EXPECT_EQ(rc, 0) << err;
  // Set on the parent and read on the kid, so the query must include the alpha of the clips above.
  sim.resolve("anim").setAlpha(0.5f);
  // A field set to false must read false, where the unset one read none above.
  sim.resolve("anim").set("flag", false);
  rc = runScript(sim, "expect alpha anim.kid == 0.5\nexpect field anim flag == false\nexpect field? anim flag == false\n", out, err);
  EXPECT_EQ(rc, 0) << err;
}

TEST(Sim, ATapUnderAnOpenPromptIsSwallowedAndEveryInputRunsOneFrame) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  std::string out, err;
  ASSERT_EQ(runScript(sim, "frames 3\n", out, err), 0);
  double t = sim.engine().now();
  // Each line runs as its own script, so the clock can be read after every input: one frame is
  // 1000 / 24, about 41.67 ms.
  for (const char* line : {"tap btn\n", "press 10 10\n", "move 20 20\n", "release 20 20\n", "key other\n"}) {
    SCOPED_TRACE(line);
    ASSERT_EQ(runScript(sim, line, out, err), 0) << err;
    EXPECT_NEAR(sim.engine().now() - t, 1000.0 / 24, 0.01);
    t = sim.engine().now();
  }
  sim.engine().showAlert({"Leave?", "Really?", "go on", "exit", {}, {}});
  EXPECT_EQ(runScript(sim, "expect prompt 1 == Leave? | Really? | go on | exit\n", out, err), 0) << err;
  // The same tap worked before the prompt opened and works again after dialog 1, so the prompt
  // alone makes it fail.
  EXPECT_EQ(runScript(sim, "tap btn\n", out, err), 1);
  EXPECT_NE(err.find("swallowed by the prompt"), std::string::npos) << err;
  t = sim.engine().now();
  EXPECT_EQ(runScript(sim, "dialog 1\n", out, err), 0) << err;
  EXPECT_NEAR(sim.engine().now() - t, 1000.0 / 24, 0.01);
  EXPECT_EQ(runScript(sim, "tap btn\n", out, err), 0) << err;
}

TEST(Sim, ShotsGoBesideTheScriptOrIntoTheOutFolder) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tt-sim-shots-" + std::to_string(::getpid()));
  // A picture left by an earlier run with the same process number would satisfy the exists checks.
  fs::remove_all(dir);
  fs::create_directories(dir / "out");
  {
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before it is opened for reading.
    std::ofstream(dir / "s.tts") << "shot here.png\n";
    Sim sim(fixture());
    ASSERT_TRUE(sim.start());
    std::ifstream in(dir / "s.tts");
    std::ostringstream o, e;
    // The text comes from the stream; the path is passed because the shot's folder is worked out
    // from it.
    EXPECT_EQ(sim.run(in, (dir / "s.tts").string(), o, e), 0) << e.str();
    EXPECT_TRUE(fs::exists(dir / "here.png"));
  }
  {
    SimOptions opt = fixture();
    // The script is unchanged and its own folder already holds here.png from the first run, so the
    // check looks in out.
    opt.outDir = (dir / "out").string();
    Sim sim(opt);
    ASSERT_TRUE(sim.start());
    std::ifstream in(dir / "s.tts");
    std::ostringstream o, e;
    EXPECT_EQ(sim.run(in, (dir / "s.tts").string(), o, e), 0) << e.str();
    EXPECT_TRUE(fs::exists(dir / "out" / "here.png"));
  }
  fs::remove_all(dir);
}
