// The tap-target audit: what a finger reaches of a button, and how much of its picture is on the stage.
#include <gtest/gtest.h>

#include "app/audit.h"
#include "app/sim.h"
#include "shell/game_shell.h"

#include <fstream>
#include <sstream>

using namespace tt;

namespace {

SimOptions fixture() {
  SimOptions o;
  o.assets = {TT_FIXTURE_DIR};
  o.root = "FixtureRoot";
  return o;
}

const TargetRow* rowOf(const std::vector<TargetRow>& rows, const std::string& button) {
  for (auto& r : rows)
    if (r.button == button) return &r;
  return nullptr;
}

}  // namespace

// The fixture's button is a disc of radius 45: a 62-unit square fits in it.
TEST(Audit, AFreeButtonHoldsAFingerAndAnythingOverItOrOffTheStageFallsShort) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  TargetAudit audit(sim.engine());
  auto rows = audit.audit("free", false, nullptr);
  const TargetRow* r = rowOf(rows, "btn");
  ASSERT_TRUE(r);
  EXPECT_GE(r->square, 60);
  EXPECT_LE(r->square, 66);
  EXPECT_EQ(r->shapeSquare, r->square);
  EXPECT_DOUBLE_EQ(r->onStage, 1);
  EXPECT_FALSE(r->isShort());

  // the star over its middle takes the taps there: what is left holds no finger
  Clip& star = sim.resolve("star");
  Clip& btn = sim.resolve("btn");
  star.setX(btn.x());
  star.setY(btn.y());
  r = rowOf(rows = audit.audit("covered", false, nullptr), "btn");
  ASSERT_TRUE(r);
  EXPECT_LT(r->square, 60);
  EXPECT_TRUE(r->shortSquare());
  EXPECT_LT(r->reachedShare, 1);

  // half over the stage's left edge: a finger still fits, but its picture is cut off
  star.setX(600);
  btn.setX(0);
  r = rowOf(rows = audit.audit("edge", false, nullptr), "btn");
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->onStage, 0.5, 0.05);
  EXPECT_TRUE(r->shortStage());
  EXPECT_LT(r->square, 60);

  // covered whole, it is out of reach and no target at all
  btn.setX(120);
  star.setX(btn.x());
  star.setScale(4);
  EXPECT_FALSE(rowOf(audit.audit("buried", false, nullptr), "btn"));
}

// While the lock is held a button counts only where its tap is taken: the probe decides.
TEST(Audit, UnderTheLockOnlyButtonsWhoseTapIsTakenAreLive) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  TargetAudit audit(sim.engine());
  int asked = 0;
  auto dropped = [&](const Clip&, float, float) { return ++asked, false; };
  EXPECT_FALSE(rowOf(audit.audit("locked", true, dropped), "btn"));
  EXPECT_GT(asked, 0);
  auto taken = [](const Clip&, float, float) { return true; };
  EXPECT_TRUE(rowOf(audit.audit("locked", true, taken), "btn"));
  // a free lock asks nothing
  asked = 0;
  EXPECT_TRUE(rowOf(audit.audit("free", false, dropped), "btn"));
  EXPECT_EQ(asked, 0);
}

// The exact state hash sees a tap's effect and nothing else.
TEST(Audit, TheStateHashChangesWithWhatATapStartsOnly) {
  Sim sim(fixture());
  ASSERT_TRUE(sim.start());
  size_t before = stateHash(sim.engine());
  EXPECT_EQ(stateHash(sim.engine()), before);
  std::string why;
  ASSERT_TRUE(sim.tap("btn", why)) << why;
  EXPECT_NE(stateHash(sim.engine()), before);
}

// The whole run on one level: the garden's shears, taken from the open toolbox while the lock is held, are
// found live by playing the tap in a copy of the game; the baby's walk-time targets are not.
TEST(Audit, TheGardenRunFindsTheShearsLiveUnderTheLockAndPasses) {
  AuditRun run;
  run.area = "garden";
  run.scenarios = std::string(TT_FIXTURE_DIR) + "/../scenarios";
  run.all = true;
  run.storeProgress = [](const std::string& dir, int n) { return GameShell::storeProgress(dir, n, nullptr); };
  std::ostringstream out, err;
  EXPECT_EQ(runAudit(run, out, err), 0) << out.str() << err.str();
  // the moment before the solution's tap on the shears
  std::ifstream script(run.scenarios + "/garden_solution.tts");
  std::string line, at;
  for (int no = 1; std::getline(script, line); ++no)
    if (line == "tap scene.toolbox.btn2") {
      at = "| garden | garden_solution:" + std::to_string(no) + " | ";
      break;
    }
  ASSERT_FALSE(at.empty());
  const std::string table = out.str();
  EXPECT_NE(table.find(at + "scene.toolbox.btn2 |"), std::string::npos) << table;
  EXPECT_EQ(table.find(at + "scene.bush.btn |"), std::string::npos) << "the lock drops the bush's taps while the toolbox is open";
  EXPECT_NE(table.find(at + "btn_R |"), std::string::npos) << "the home button ignores the lock";
}
