// The island through the real menu: the solution with many seeds (the monkey's, the parrot's, the crab's and
// the turtle's draws), and the chain of causes as a table of (state, tap) -> next state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/sim.h"
#include "platform/headless/services.h"
#include "shell/game_shell.h"

namespace {

// A simulator whose store opens the island's button.
struct Island {
  explicit Island(uint32_t seed) {
    dir = std::filesystem::temp_directory_path() / ("island_test_" + std::to_string(::getpid()) + "_" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ok = tt::GameShell::storeProgress(dir.string(), 5);
    tt::SimOptions o;
    o.seed = seed;
    o.store = dir.string();
    sim = std::make_unique<tt::Sim>(o);
    ok = ok && sim->loaded() && sim->start();
  }
  ~Island() {
    sim.reset();
    std::filesystem::remove_all(dir);
  }
  int run(const std::string& script, const std::string& name, std::string* why = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int rc = sim->run(in, name, out, err);
    if (why) *why = err.str();
    return rc;
  }
  std::filesystem::path dir;
  std::unique_ptr<tt::Sim> sim;
  bool ok = false;
};

std::string readScenario(const std::string& name) {
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Island, TheSolutionFinishesTheLevelWithEverySeed) {
  const std::string script = readScenario("island_solution.tts");
  ASSERT_FALSE(script.empty()) << "island_solution.tts not found";
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Island island(seed);
    ASSERT_TRUE(island.ok);
    std::string why;
    EXPECT_EQ(island.run(script, "island_solution.tts", &why), 0) << why;
  }
}

namespace {

// Steps of the chain, each run to where the baby waits again.
const std::string kEnter =
    "until exists dark2 == false within 400\ntap menu.btns.p5.pol\nframes 10\ntap menu.btns.p5.pol\n"
    "expect scene == Level5\nuntil frame scene == 2 within 5\n";
const std::string kRests = "until frame scene.baby == 1 within 400\nexpect field root acting == false\n";
const std::string kTakeBasket = "tap scene.baby.makush.btn\nuntil label scene.baby == loopmakush within 100\n";
const std::string kPlaceBasket = kTakeBasket + "tap scene.rock.btn\n" + kRests;
const std::string kCoconut =  // with the basket placed, the monkey shakes the coconut down
    "tap scene.monkey.btn\nuntil frame scene.rock == 53 within 400\nuntil frame scene.monkey < 5 within 200\n";
const std::string kSeeds = "tap scene.pot.btn\nuntil field scene tukioncave within 100\n" + kRests;
const std::string kTakePri = "tap scene.baby.btn\nuntil label scene.baby == looppri within 100\n"
    "until field root acting == false within 80\n";
const std::string kBananaInPot = kTakePri + "tap scene.pot.btn\n" + kRests;
const std::string kFeather = "until visible scene.baby.notza within 300\ntap scene.baby.notza.btn\n"
                             "until label scene.baby == notzaloop within 100\n"
    "until field root acting == false within 80\n";
const std::string kTickleLeft = "tap scene.snake.btn\nuntil field scene snakeplace == right within 100\n" + kRests;
const std::string kParrotBack = "until frame scene.pot == 28 within 400\n";
// everything found: the basket by the rock, the coconut in it, the feather on the sand, the snake on the
// right, the parrot scared off and its ribbon on the sand; the monkey back; the baby empty-handed
const std::string kAllOut = kEnter + kPlaceBasket + kCoconut + kSeeds + kBananaInPot + kFeather + kTickleLeft +
                            kParrotBack + kBananaInPot + "tap scene.monkey.btn\nuntil visible scene.baby.bond within 300\n" +
                            "until frame scene.tree2 == 1 within 200\nuntil frame scene.monkey < 113 within 100\n" + kRests;
const std::string kHatOn = "tap scene.baby.bond.btn\nuntil label scene.baby == loopbond within 100\n"
    "until field root acting == false within 80\n"
                           "tap scene.baby.cocunt.btn\nuntil label scene.baby == loopalldone within 200\n"
                           "until field root acting == false within 60\n";

// After a cell: the baby still holds the same thing (the next cell follows on), it holds it again once
// it is picked up anew, or the world has changed (the next cell starts from the beginning).
enum Next { Keep, Retake, Fresh };

struct Cell {
  const char* held;     // what the baby holds when the tap comes
  const char* target;   // the hit button tapped
  const char* label;    // the sequence the baby starts; "" for no reaction
  const char* after;    // what holds once it has played out
  Next next;
};

std::string takeAgain(const std::string& held) {
  auto take = [](const char* item, const char* loop) {
    return std::string("tap scene.baby.") + item + ".btn\nuntil label scene.baby == " + loop +
           " within 100\nuntil field root acting == false within 80\n";
  };
  if (held == "makush") return kTakeBasket;
  if (held == "notza") return take("notza", "notzaloop");
  if (held == "bond") return take("bond", "loopbond");
  if (held == "cocunt") return take("cocunt", "loopcocunet");
  if (held == "pri") return kTakePri + "until field root acting == false within 80\n";
  return "";
}

std::string setupFor(const std::string& held) {
  if (held == "nothing at start") return kEnter;
  if (held == "makush") return kEnter + kTakeBasket;
  if (held == "nothing") return kAllOut;
  if (held == "alldone") return kAllOut + kHatOn;
  return kAllOut + takeAgain(held);
}

// Every reachable cell of the tap table: by what the baby holds, the sequence each object starts and
// where it leaves the baby. (The items that are held cannot be tapped: they are in the baby's hand.)
const Cell kCells[] = {
    {"nothing at start", "scene.baby.btn", "no", "expect field scene babywithpri == false\n", Keep},
    {"nothing at start", "scene.baby.makush.btn", "takemakush", "expect field scene babywithmakush == true\n", Fresh},
    {"makush", "scene.baby.btn", "nomakush", "expect frame scene.baby.makush == 1\nexpect field scene babywithmakush == false\n", Retake},
    {"makush", "scene.snake.btn", "nomakush", "expect frame scene.baby.makush == 1\n", Retake},
    {"makush", "scene.pot.btn", "nomakush", "expect frame scene.baby.makush == 1\nexpect frame scene.pot == 1\n", Retake},
    {"makush", "scene.monkey.btn", "nomakush", "expect frame scene.baby.makush == 1\n", Retake},
    {"makush", "scene.bob.btn", "nomakush", "expect frame scene.baby.makush == 1\n", Retake},
    {"makush", "scene.rock.btn", "putmakushinplace", "expect visible scene.makush\nexpect visible scene.baby.makush == false\n", Fresh},
    {"nothing", "scene.snake.btn2", "no", "", Keep},
    {"nothing", "scene.pot.btn", "touchpot", "expect frame scene.pot == 396\n", Keep},
    {"nothing", "scene.rock.btn", "no", "expect frame scene.rock == 53\n", Keep},
    {"nothing", "scene.bob.btn", "gotoniger", "", Keep},
    {"nothing", "scene.baby.bond.btn", "takebond", "expect field scene babywithbond == true\n", Fresh},
    {"nothing", "scene.baby.notza.btn", "takenotza", "expect field scene babywithnotza == true\n", Fresh},
    {"nothing", "scene.baby.cocunt.btn", "takecocunet", "expect field scene babywithcocunt == true\n", Fresh},
    {"nothing", "scene.baby.btn", "takepri", "expect field scene babywithpri == true\n", Fresh},
    {"notza", "scene.baby.btn", "notzano", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.pot.btn", "notzano", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.monkey.btn", "notzamonkey", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.rock.btn", "notzano", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.bob.btn", "notzabob", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.baby.bond.btn", "notzano", "expect field scene babywithnotza == true\n", Keep},
    {"notza", "scene.baby.cocunt.btn", "notzano", "expect field scene babywithnotza == true\n", Fresh},
    {"bond", "scene.baby.btn", "nobond", "expect field scene babywithbond == true\n", Keep},
    {"bond", "scene.snake.btn2", "nobond", "expect field scene babywithbond == true\n", Keep},
    // no reaction: the baby stays in its loop, holding the ribbon
    {"bond", "scene.pot.btn", "", "expect frame scene.baby >= 100\nexpect frame scene.baby <= 165\nexpect field scene babywithbond == true\n", Keep},
    {"bond", "scene.rock.btn", "nobond", "expect field scene babywithbond == true\n", Keep},
    {"bond", "scene.bob.btn", "bobbond", "expect field scene babywithbond == true\n", Keep},
    {"bond", "scene.baby.notza.btn", "nobond", "expect field scene babywithbond == true\n", Keep},
    {"bond", "scene.monkey.btn", "monkeybond", "expect field scene babywithbond == false\nexpect visible scene.baby.bond\n", Retake},
    {"bond", "scene.baby.cocunt.btn", "bondcocunt", "expect field scene alldone == true\nexpect frame scene.baby.hat == 2\n", Fresh},
    {"cocunt", "scene.bob.btn", "bobcocunet", "expect field scene babywithcocunt == true\n", Keep},
    {"cocunt", "scene.baby.btn", "nococunet", "expect field scene babywithcocunt == false\nexpect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.snake.btn2", "nococunet", "expect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.pot.btn", "nococunet", "expect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.monkey.btn", "nococunet", "expect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.rock.btn", "nococunet", "expect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.baby.notza.btn", "nococunet", "expect visible scene.baby.cocunt\n", Retake},
    {"cocunt", "scene.baby.bond.btn", "cocunetbond", "expect field scene alldone == true\nexpect frame scene.baby.hat == 2\n", Fresh},
    {"pri", "scene.baby.btn", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.snake.btn2", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.rock.btn", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.bob.btn", "pritobob", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.baby.bond.btn", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.baby.notza.btn", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.baby.cocunt.btn", "nopri", "expect field scene babywithpri == true\n", Keep},
    {"pri", "scene.pot.btn", "potpri", "expect field scene babywithpri == false\n", Retake},
    {"pri", "scene.monkey.btn", "pritomonky", "expect field scene babywithpri == false\n", Fresh},
    {"alldone", "scene.baby.btn", "noalldone", "", Keep},
    {"alldone", "scene.snake.btn2", "noalldone", "", Keep},
    {"alldone", "scene.pot.btn", "noalldone", "", Keep},
    {"alldone", "scene.monkey.btn", "noalldone", "", Keep},
    {"alldone", "scene.rock.btn", "noalldone", "", Keep},
    {"alldone", "scene.baby.notza.btn", "noalldone", "", Fresh},
};

}  // namespace

TEST(Island, EveryObjectAnswersByWhatTheBabyHolds) {
  std::unique_ptr<Island> island;
  std::string held;
  for (const Cell& c : kCells) {
    SCOPED_TRACE(std::string("holding ") + c.held + ", tap " + c.target);
    std::string why;
    if (!island || held != c.held) {  // from the beginning
      island = std::make_unique<Island>(1);
      ASSERT_TRUE(island->ok);
      held = c.held;
      ASSERT_EQ(island->run(setupFor(held), "setup", &why), 0) << why;
    }
    std::string script = "tap " + std::string(c.target) + "\n";
    if (*c.label) {
      script += std::string("expect label scene.baby == ") + c.label + "\n";
      // back where the baby waits, and taps work again
      script += "until field root acting == false within 300\nframes 4\n" + std::string(c.after);
    } else {
      // no reaction: the lock is taken, nothing starts, and the loop lets the lock go again
      script += "expect field root acting == true\n" + std::string(c.after) + "until field root acting == false within 70\n";
    }
    script += "expect errors == 0\n";
    if (c.next == Retake) script += takeAgain(held);
    bool ok = island->run(script, c.target, &why) == 0;
    EXPECT_TRUE(ok) << why;
    if (!ok || c.next == Fresh) island.reset();
  }
}

namespace {

struct Link {
  const char* state;
  std::string setup;
  const char* tap;
  std::string next;  // what the tap leads to, as the props play it out
};

const std::string kTreeDone = "until frame scene.tree1 == 1 within 400\n";
const std::string kParrotInPalm = kParrotBack + kBananaInPot + "until field scene tukiinplace within 120\n";

// The chain of causes among the props, one link per row.
const std::vector<Link>& links() {
  static const std::vector<Link> rows = {
      // taps before the level has set its flags are dropped: the banana would come without the basket placed,
      // and the basket taken then would be lost when the flags are set
      {"the level's first frame, before its flags are set", kEnter.substr(0, kEnter.find("expect scene")), "scene.baby.btn",
       "expect frame scene.baby == 1\nexpect field root acting == false\nuntil frame scene == 2 within 5\n"
       "expect field scene babywithpri == false\n"},
      {"the level's first frame, before its flags are set", kEnter.substr(0, kEnter.find("expect scene")), "scene.baby.makush.btn",
       "expect frame scene.baby == 1\nexpect frame scene.baby.makush == 1\nuntil frame scene == 2 within 5\n"
       "tap scene.baby.makush.btn\nexpect label scene.baby == takemakush\n"},
      // the coconut is back in the basket two frames before the baby has let go of it
      {"coconut being put back", kAllOut + "tap scene.baby.cocunt.btn\nuntil label scene.baby == loopcocunet within 100\n"
       "until field root acting == false within 80\ntap scene.rock.btn\nuntil frame scene.baby == 899 within 100\n",
       "scene.baby.bond.btn",
       "expect frame scene.baby == 900\n" + kRests + "expect field scene babywithcocunt == false\nexpect field scene alldone == false\n"},
      {"basket not placed", kEnter, "scene.baby.btn", "expect label scene.baby == no\n"},
      {"basket placed", kEnter + kPlaceBasket, "scene.baby.btn",
       "expect label scene.baby == takepri\nexpect field scene babywithpri == true\n"},
      {"banana used up in the pot", kEnter + kPlaceBasket + kBananaInPot, "scene.baby.btn",
       "expect label scene.baby == takepri\nexpect field scene babywithpri == true\n"},
      {"banana eaten by the monkey", kEnter + kPlaceBasket + kTakePri + "tap scene.monkey.btn\n" + kRests, "scene.baby.btn",
       "expect label scene.baby == takepri\n"},
      // a minute of idling: the monkey draws "go3" now and then, which it does not have, and idles on
      {"the monkey after a minute of idling", kEnter + "ms 60000\nuntil frame scene.monkey < 4 within 200\n", "scene.monkey.btn",
       "expect label scene.monkey == go2Tree1\n"},
      {"snake left, no basket", kEnter, "scene.monkey.btn",
       "expect label scene.monkey == go2Tree1\nuntil label scene.tree1 == climb within 70\n"
       "until label scene.rock == fall1 within 200\nuntil frame scene.rock == 1 within 30\n"
       "expect visible scene.baby.cocunt == false\nexpect field scene cocuntinplace == false\n"
       "until label scene.monkey == backFromTree1 within 40\n" + kTreeDone},
      {"snake left, basket placed", kEnter + kPlaceBasket, "scene.monkey.btn",
       "expect label scene.monkey == go2Tree1\nuntil label scene.rock == fall2 within 300\n"
       "until field scene cocuntinplace within 20\nuntil frame scene.rock == 53 within 30\nexpect visible scene.baby.cocunt\n"},
      {"coconut already in the basket", kEnter + kPlaceBasket + kCoconut, "scene.monkey.btn",
       "expect label scene.monkey == go2Tree1\nuntil label scene.tree1 == climb within 70\n" + kTreeDone +
           "expect frame scene.rock == 53\nexpect visible scene.baby.cocunt\n"},
      {"the lock while the monkey is up the palm", kEnter + kPlaceBasket, "scene.monkey.btn",
       "expect field root acting == true\nframes 10\ntap scene.pot.btn\nexpect frame scene.monkey == 124\nexpect frame scene.pot == 1\n"
       "until field root acting == false within 300\n"
       "expect label scene.tree1 == \"\"\nexpect frame scene.tree1 == 159\ntap scene.baby.btn\nexpect label scene.baby == takepri\n"},
      {"parrot circling", kEnter, "scene.pot.btn",
       "expect label scene.baby == touchpot\nuntil label scene.pot == takepulke within 40\nuntil frame scene.pot == 28 within 40\n"
       "expect field scene tukioncave == true\nexpect visible scene.pot.tuki.pulke\nuntil field scene eat within 40\n"
       "until label scene.pot.tuki == eat within 20\n"},
      {"parrot fed", kEnter + kSeeds, "scene.pot.btn",
       "expect label scene.baby == touchpot\nuntil label scene.baby == bakefrompot within 40\nexpect frame scene.pot == 28\n"
       "until label scene.baby == no within 40\n"},
      {"banana, parrot still circling", kEnter + kPlaceBasket + kTakePri, "scene.pot.btn",
       "expect label scene.baby == potpri\nuntil playing scene.pot.smoke within 40\nuntil frame scene.pot.smoke >= 45 within 60\n"
       "expect frame scene.pot == 1\nexpect field scene tukiinplace == false\n"},
      {"banana, parrot resting by the pot", kEnter + kPlaceBasket + kSeeds + kTakePri, "scene.pot.btn",
       "expect label scene.baby == potpri\nuntil label scene.pot == flytotree within 80\nexpect field scene eat == true\n"
       "until field scene tukiinplace within 60\nexpect field scene tukioncave == false\n"
       "until visible scene.baby.notza within 120\n"
       // it comes back by itself, and eats no more
       "until field scene tukiinplace == false within 250\nuntil frame scene.pot == 28 within 100\n"
       "expect field scene tukioncave == true\nframes 30\nexpect frame scene.pot.tuki >= 80\nexpect frame scene.pot.tuki <= 142\n"},
      {"banana, parrot up in the palm", kEnter + kPlaceBasket + kSeeds + kBananaInPot + "until field scene tukiinplace within 100\n" + kTakePri,
       "scene.pot.btn",
       "expect label scene.baby == potpri\nuntil frame scene.pot.smoke >= 45 within 80\nexpect label scene.pot == \"\"\n"
       "expect field scene tukiinplace == true\nexpect frame scene.pot > 80\n"},
      {"banana again: the feather already fell", kEnter + kPlaceBasket + kSeeds + kBananaInPot + kFeather + kTickleLeft + kParrotBack + kTakePri,
       "scene.pot.btn",
       "until label scene.pot == flytotree within 80\nuntil frame scene.pot == 80 within 60\nexpect frame scene.pot.notza >= 127\n"
       "expect visible scene.baby.notza\n"},
      {"feather, snake on the left", kEnter + kPlaceBasket + kSeeds + kBananaInPot + kFeather, "scene.snake.btn",
       "expect label scene.baby == snakeleft\nuntil label scene.snake == move2Tree1 within 60\n"
       "until field scene snakeplace == right within 10\nuntil frame scene.snake == 122 within 40\n" + kRests +
           "expect visible scene.baby.notza\nexpect field scene babywithnotza == false\n"},
      {"feather, snake on the right", kEnter + kPlaceBasket + kSeeds + kBananaInPot + kFeather + kTickleLeft + kFeather,
       "scene.snake.btn2",
       "expect label scene.baby == snakeright\nuntil label scene.snake == move2Tree2 within 60\n"
       "expect field scene snakeplace == left\nuntil frame scene.snake == 1 within 60\n" + kRests +
           "tap scene.monkey.btn\nexpect label scene.monkey == go2Tree1\n"},
      {"snake on the right, parrot by the pot", kEnter + kPlaceBasket + kSeeds + kBananaInPot + kFeather + kTickleLeft + kParrotBack,
       "scene.monkey.btn",
       "expect label scene.monkey == go2Tree2\nuntil label scene.tree2 == climb within 40\nuntil frame scene.tree2 == 1 within 300\n"
       "expect frame scene.pot == 28\nexpect visible scene.baby.bond == false\nuntil label scene.monkey == backFromTree2 within 5\n"},
      {"snake on the right, parrot up in the palm",
       kEnter + kPlaceBasket + kSeeds + kBananaInPot + kFeather + kTickleLeft + kParrotInPalm, "scene.monkey.btn",
       "expect label scene.monkey == go2Tree2\nuntil label scene.pot == flyaway within 200\nuntil label scene.pot.tuki == crazy within 20\n"
       "until visible scene.baby.bond within 40\nexpect field scene tukiinplace == false\nuntil frame scene.pot == 396 within 10\n"},
      {"parrot gone, banana", kAllOut + kTakePri, "scene.pot.btn",
       "expect label scene.baby == potpri\nuntil frame scene.pot.smoke >= 45 within 80\nexpect frame scene.pot == 396\n"},
      {"ribbon and coconut found", kAllOut, "scene.bob.btn",
       "expect label scene.baby == gotoniger\nuntil label scene.bob == no within 30\n" + kRests},
      {"coconut hat on", kAllOut + kHatOn, "scene.bob.btn",
       "expect label scene.baby == boballdone\nuntil label scene.bob == moveaway within 40\n"
       // from here on nothing answers
       "tap scene.pot.btn\ntap scene.rock.btn\ntap scene.monkey.btn\nexpect frame scene.baby == 364\nexpect field root acting == true\n"
       "expect frame scene.monkey < 113\nuntil playing scene.sagir within 40\n"
       "until scene == none within 70\nexpect progress == 6\n"},
  };
  return rows;
}

}  // namespace

TEST(Island, TheChainOfCausesLinkByLink) {
  for (const Link& l : links()) {
    SCOPED_TRACE(std::string(l.state) + ", tap " + l.tap);
    Island island(3);
    ASSERT_TRUE(island.ok);
    std::string why;
    EXPECT_EQ(island.run(l.setup + "tap " + l.tap + "\n" + l.next + "expect errors == 0\n", l.state, &why), 0) << why;
  }
}


// The island clears memory every 10 s, on top of the shell's own 20 s: each tick asks the shell to clear,
// then finishes an imminent collection and forces one. Once the level is left, its timer stops for good.
TEST(Island, ItsClearanceTimerTicksWhileItRunsAndStopsWhenItIsLeft) {
  Island island(1);
  ASSERT_TRUE(island.ok);
  auto* memory = dynamic_cast<tt::HeadlessMemory*>(island.sim->engine().memory.get());
  ASSERT_NE(memory, nullptr);
  ASSERT_EQ(island.run(kEnter, "enter"), 0);
  // over a minute: the level's six ticks and the shell's three
  int c0 = memory->collections, i0 = memory->imminent;
  ASSERT_EQ(island.run("ms 60000\n", "in the level"), 0);
  int inLevel = memory->collections - c0, imminentInLevel = memory->imminent - i0;
  ASSERT_EQ(island.run("tap btn_R\nexpect scene == none\nframes 2\n", "leave"), 0);
  int c1 = memory->collections, i1 = memory->imminent;
  ASSERT_EQ(island.run("ms 60000\n", "on the menu"), 0);
  int onMenu = memory->collections - c1, imminentOnMenu = memory->imminent - i1;
  EXPECT_EQ(imminentInLevel - imminentOnMenu, 6) << "six ticks of the level's own timer";
  EXPECT_EQ(inLevel - onMenu, 12) << "each tick: the shell's clearance and a forced collection";
}

// A toddler on the island: random taps for minutes of game time. No content error, and the holding flags
// stay sane: at most one is true, and none once the hat is made.
TEST(Island, RandomTapsKeepTheHoldingFlagsSane) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Island island(seed);
    ASSERT_TRUE(island.ok);
    ASSERT_EQ(island.run(kEnter, "enter"), 0);
    tt::Engine& e = island.sim->engine();
    std::mt19937 rng(seed * 104729);
    std::uniform_real_distribution<float> x(0, tt::Engine::kStageW), y(90, tt::Engine::kStageH);  // not the return button
    int islands = 1;
    for (int i = 0; i < 5000; ++i) {
      if (rng() % 3 == 0) e.press(x(rng), y(rng));
      island.sim->frames(1 + int(rng() % 6));
      tt::Clip& scene = e.sceneOf();
      if (!scene.alive()) {  // finished: in again
        ASSERT_EQ(island.run("tap menu.btns.p5.pol\ntap menu.btns.p5.pol\nuntil frame scene == 2 within 5\n", "again"), 0);
        ++islands;
        continue;
      }
      if (scene.currentFrame() != 2) continue;
      int held = 0;
      for (const char* f : {"babywithnotza", "babywithbond", "babywithcocunt", "babywithpri"}) held += scene.get(f).truthy();
      held += scene.get("babywithmakush") == true;
      ASSERT_LE(held, 1) << "after " << i << " taps";
      if (scene.get("alldone").truthy()) {
        ASSERT_EQ(held, 0);
      }
    }
    EXPECT_TRUE(e.contentErrors().empty()) << e.contentErrors().front();
    RecordProperty("islands", islands);
  }
}
