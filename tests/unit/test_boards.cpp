// Flag boards: a flag off its clip's board is a content error that names the clip and the flag; the
// boards check against the symbols; the debug trace keeps only its last lines.
#include <gtest/gtest.h>

#include "levels.h"

namespace {

using namespace tt;

// Into the street, its flags set, the lock free.
std::unique_ptr<Sim> inStreet(std::vector<std::string>& errors) {
  auto sim = test::startGame(1);
  if (!sim) return nullptr;
  sim->engine().onContentError = [&errors](const std::string& m) { errors.push_back(m); };
  std::string why = test::runScript(*sim,
                                    "until exists dark2 == false within 400\ntap menu.btns.p1.pol\nframes 30\n"
                                    "tap menu.btns.p1.pol\nframes 10\ntap skip\nframes 1\n"
                                    "until field root acting == false within 120\n",
                                    "enter");
  EXPECT_EQ(why, "");
  return sim;
}

TEST(Boards, AFlagOffItsClipsBoardIsAContentErrorNamingTheClipAndTheFlag) {
  std::vector<std::string> errors;
  auto sim = inStreet(errors);
  ASSERT_TRUE(sim);
  ASSERT_EQ(errors, std::vector<std::string>{}) << "the street plays with its own flags only";
  struct Case {
    const char* path;
    const char* flag;
    bool write;
    const char* error;  // "" when the flag is on the clip's board
  } cases[] = {
      {"scene", "tapuzc", false, ""},
      {"scene", "takemakel", true, ""},
      {"scene.baby.babyin", "itswork", false, ""},
      {"scene", "tapuzk", false, "reads flag \"tapuzk\" of c_mc.(Level1) (Level1)"},           // misspelt
      {"scene", "takemakl", true, "writes flag \"takemakl\" of c_mc.(Level1) (Level1)"},
      {"scene", "itswork", false, "reads flag \"itswork\" of c_mc.(Level1) (Level1)"},         // another clip's
      {"scene.baby", "tapuzc", true, "writes flag \"tapuzc\" of c_mc.(Level1).baby (street_baby)"},
      {"root", "actng", false, "reads flag \"actng\" of GameShell (GameShell)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.flag);
    errors.clear();
    Clip& clip = sim->resolve(c.path);
    ASSERT_TRUE(clip.alive());
    if (c.write) clip.set(c.flag, true);
    else clip.get(c.flag);
    if (!*c.error) {
      EXPECT_EQ(errors, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
  }
  // a cue that reads a misspelt flag every frame reports it once, not every frame
  errors.clear();
  for (int i = 0; i < 3; ++i) sim->resolve("scene").get("tapuzk");
  EXPECT_EQ(errors.size(), 0u);
  bool ok = true;
  EXPECT_EQ(sim->query("errors", ok), "5");
  // a scenario that asks for a flag off the board fails its line instead of reading "unset"
  EXPECT_NE(test::runScript(*sim, "expect field? scene tapuzk == none\n", "misspelt"), "");
  EXPECT_EQ(test::runScript(*sim, "expect field? scene pass == none\n", "unset"), "");
}

// A board that does not match its symbols: the static check names the board, the flag and the fault.
TEST(Boards, TheCheckFindsOwnersTheSymbolLacksWrongInitialValuesAndTwins) {
  Sim sim{SimOptions{}};
  ASSERT_TRUE(sim.loaded());
  const Board bad{"Level1", {
      {"tapuzc", "", kBool, 4},                   // a colour number stated as a boolean
      {"pass", "", kBool, "yes"},
      {"itswork", "baby.babyn", kBool, {}},       // no such child
      {"makelonthefloor", "baby", kBool, false},
      {"makelonthefloor", "baby", kBool, false},  // twice
      {"acting", "root", kBool, {}},
  }};
  boardRegistry().push_back(&bad);
  auto faults = indexBoards(sim.library(), "GameShell").faults;  // what --check lists beside the rest
  boardRegistry().pop_back();
  std::vector<std::string> expected = {
      "board Level1: flag \"tapuzc\" on Level1: initial value 4 is not a boolean",
      "board Level1: flag \"pass\" on Level1: initial value yes is not a boolean",
      "board Level1: flag \"itswork\" on baby.babyn: Level1 has no child \"baby.babyn\"",
      "board Level1: flag \"makelonthefloor\" on baby: listed twice",
  };
  EXPECT_EQ(faults, expected);
  EXPECT_EQ(indexBoards(sim.library(), "GameShell").faults, std::vector<std::string>{}) << "the game's own boards match";
}

// A long session: the trace keeps its last lines; `log N` still numbers from the first line ever written.
TEST(Boards, TheTraceIsARingOfItsLastLines) {
  Sim sim{SimOptions{}};
  ASSERT_TRUE(sim.start());
  Engine& e = sim.engine();
  const uint64_t before = e.traceCount();
  const size_t n = Engine::kTraceLines + 500;
  for (size_t i = 1; i <= n; ++i) e.trace("line " + std::to_string(before + i));
  EXPECT_EQ(e.traceLines().size(), Engine::kTraceLines);
  EXPECT_EQ(e.traceCount(), before + n);
  bool ok = true;
  EXPECT_EQ(sim.query("loglines", ok), std::to_string(before + n));
  const uint64_t first = before + n - Engine::kTraceLines + 1;  // the oldest line kept
  EXPECT_EQ(sim.query("log " + std::to_string(first), ok), "line " + std::to_string(first));
  EXPECT_EQ(sim.query("log " + std::to_string(first - 1), ok), "none") << "dropped from the ring";
  EXPECT_EQ(sim.query("log " + std::to_string(before + n), ok), "line " + std::to_string(before + n));
  EXPECT_EQ(sim.query("log " + std::to_string(before + n + 1), ok), "none") << "not written yet";
}

}  // namespace
