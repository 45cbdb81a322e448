// GameShell on the game's shell art with small stand-in scenes: launching, teardown, progress on
// disk across runs, the advert rule's timing and every advert log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/sim.h"

#include "shell/game_shell.h"

namespace fs = std::filesystem;
using namespace tt;

namespace {

// Stand-in scenes: a stage with a prop that has a part of its own; frame 1 stops.
class TestScene : public Clip {
public:
  // Holding frame 1 matters to the tests: a scene later found on frame 2 must have been sent there
  // by the shell's timer, not by playing through its three frames.
  TestScene() { cue(1, [this] { stop(); }); }
};
const char* const kScenes[] = {"Intro", "Level1", "Level2", "Level8", "Level9", "Ending"};

// The stand-ins take the scene names while a test runs; the real classes come back after.
struct StandIns {
  // Holds just the names that were registered before the test. A name missing here had no class,
  // so the destructor leaves it erased.
  std::map<std::string, ClassInfo> saved;
  StandIns() {
    for (const char* s : kScenes) {
      auto it = classRegistry().find(s);
      if (it != classRegistry().end()) saved[s] = it->second;
      classRegistry()[s] = ClassInfo{[] { return std::make_shared<TestScene>(); }, {}};
    }
  }
  // Erases first, then restores. The count() guard keeps saved[s] from creating an empty ClassInfo
  // for a name that had none, which would leave a registered class with nothing to make it.
  ~StandIns() {
    for (const char* s : kScenes) {
      classRegistry().erase(s);
      if (saved.count(s)) classRegistry()[s] = saved[s];
    }
  }
};

// Builds the scene data as text. The first string leaves two objects open, the root and "symbols";
// each scene is added with a leading comma, and the final "}}" closes both. The nesting gives
// every scene the path scene.prop.part, which the teardown check follows down to the innermost
// clip.
std::string scenesJson() {
  std::string j = R"({"symbols": {"test_part": {"frames": 4}, "test_prop": {"frames": 4, "layers": [[{"from": 1, "to": 4, "child": "part", "symbol": "test_part"}]]})";
  for (const char* s : kScenes)
    j += std::string(", \"") + s + R"(": {"frames": 3, "sounds": {"1": "common/pop"}, "layers": [[{"from": 1, "to": 3, "child": "prop", "symbol": "test_prop"}]]})";
  return j + "}}";
}

// A folder with the shell's and the baby's assets and the stand-in scenes.
struct Game {
  // Declared first, so it is destroyed last: the folder goes in ~Game, then the real classes
  // return. A Player or Sim declared after its Game is already gone by then, so no shell runs with
  // half-restored classes.
  StandIns standIns;
  fs::path dir, store;
  explicit Game(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders.
    // remove_all then clears whatever an earlier use of the same name left, so each Game starts
    // without a save.
    dir = fs::temp_directory_path() / ("tt-shell-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "test");
    for (const char* area : {"shell", "common"}) fs::copy(fs::path(TT_ASSET_DIR) / area, dir / "assets" / area, fs::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // Sim reads it. The folder has to exist already, as ofstream does not create one.
    std::ofstream(dir / "assets" / "test" / "scenes.json") << scenesJson();
    // Only the path is set. The folder stays absent until writeStore or a save makes it, which is
    // how a first run looks.
    store = dir / "store";
  }
  ~Game() { fs::remove_all(dir); }
  SimOptions options() const {
    SimOptions o;
    o.assets = {(dir / "assets").string()};
    o.store = store.string();
    return o;
  }
  // Takes raw text, not a value, so that damaged or wrongly typed saves can be planted. Call it
  // before the Player that should read it is built.
  void writeStore(const std::string& text) const {
    fs::create_directories(store);
    std::ofstream(store / "tofli_v1_5.json") << text;
  }
};

struct Player {
  Sim sim;
  // Starts the game inside the constructor, so the store and any options must be ready beforehand.
  // Load errors fail the test here; the handler set last turns content errors of later frames into
  // failures too.
  explicit Player(SimOptions o) : sim(std::move(o)) {
    for (auto& e : sim.loadErrors()) ADD_FAILURE() << e;
    EXPECT_TRUE(sim.start());
    sim.engine().onContentError = [](const std::string& m) { ADD_FAILURE() << m; };
  }
  // Casting to a reference throws std::bad_cast if the root is another class, so a test stops
  // there instead of going on with a bad pointer.
  GameShell& shell() { return dynamic_cast<GameShell&>(sim.engine().root()); }
  std::string q(const std::string& query) {
    bool ok;
    return sim.query(query, ok);
  }
  void tap(const std::string& path) {
    std::string why;
    EXPECT_TRUE(sim.tap(path, why)) << why;
  }
  // Steps whole frames until n ms have passed, so the wait can overshoot by up to a frame. The
  // 1e-6 absorbs rounding in the clock that could otherwise cost one frame more. A negative n runs
  // nothing, and so does a root that is no longer alive.
  void ms(double n) {
    if (!sim.engine().root().alive()) return;
    double end = sim.engine().now() + n;
    while (sim.engine().now() + 1e-6 < end) sim.frames(1);
  }
  Clip& at(const std::string& path) { return sim.resolve(path); }
  std::string button(int k) { return "menu.btns.p" + std::to_string(k) + ".pol"; }
  // The first tap selects the button and the second launches it, so button k must not be selected
  // beforehand.
  void launch(int k) {
    tap(button(k));
    tap(button(k));
  }
  // how many advert attempts have run so far (each is a logged failure with no provider)
  int attempts() {
    // The total covers the whole run, and selecting a button adds to it as well. Tests therefore
    // note the count first and compare the difference.
    int n = 0;
    for (auto& l : sim.engine().traceLines()) n += l.find("failed to load") != std::string::npos;
    return n;
  }
};

}  // namespace

TEST(Shell, TitlesLocksAndProgressFromTheStore) {
  struct Case { const char* stored; int progress; };
  for (Case c : std::vector<Case>{{nullptr, 1}, {R"({"levelCompleted": 0})", 1}, {R"({"levelCompleted": 4})", 4},
                                  {R"({"levelCompleted": "x"})", 1}, {R"({"levelCompleted": -3})", 1},
                                  {R"({"levelCompleted": 42})", 1}, {R"({"levelCompleted": "5"})", 5},
                                  {R"({"levelCompleted": 5.5})", 1}, {"not json", 1}}) {
    SCOPED_TRACE(c.stored ? c.stored : "(no store)");
    Game g("titles");
    if (c.stored) g.writeStore(c.stored);
    Player r(g.options());
    EXPECT_EQ(r.shell().levelCompleted(), c.progress);
    const char* titles[] = {"STREET(1)", "GARDEN(2)", "TUNNEL(3)", "SEA(4)", "ISLAND(5)", "CAVE(6)", "MONSTER(7)", "BRIDGE(8)", "BOSS(9)"};
    for (int k = 1; k <= 9; ++k) {
      EXPECT_EQ(r.at(r.button(k) + ".txt._txt").text(), titles[k - 1]);
      EXPECT_EQ(r.at(r.button(k) + ".pic1").currentFrame(), k <= c.progress ? 1 : 2) << k;
      EXPECT_EQ(r.at(r.button(k) + ".pic1.pic").currentFrame(), k);
    }
  }
}

TEST(Shell, SelectLaunchAndReturn) {
  Game g("launch");
  g.writeStore(R"({"levelCompleted": 3})");
  Player r(g.options());
  r.ms(7000);
  // selecting 2, then 3: 2 goes out, 3 lights and draws on top; nothing launches
  r.tap(r.button(2));
  r.tap(r.button(3));
  EXPECT_EQ(r.at("menu.btns.p2").currentLabel(), "out");
  EXPECT_EQ(r.at("menu.btns.p3").currentLabel(), "over");
  EXPECT_EQ(r.at("menu.btns").children().back().get(), &r.at("menu.btns.p3"));
  EXPECT_EQ(r.q("scene"), "none");
  // level 3 is not in this build: its second tap keeps it selected
  r.tap(r.button(3));
  EXPECT_EQ(r.q("scene"), "none");
  EXPECT_TRUE(r.at("menu").visible());
  // level 2: made at its place, sent to frame 2 after 1000 ms
  r.launch(2);
  EXPECT_EQ(r.q("scene"), "Level2");
  Clip& s = r.at("scene");
  EXPECT_EQ(s.x(), 420);
  EXPECT_EQ(s.y(), 265);
  EXPECT_EQ(&s.parent(), &r.at("c_mc"));
  EXPECT_FALSE(r.at("menu").visible());
  EXPECT_TRUE(r.at("btn_R").visible());
  EXPECT_FALSE(r.at("skip").visible());
  // The two waits bracket the 1000 ms timer: after about 950 ms the scene must still rest on frame
  // 1, and 100 ms later it must have moved.
  r.ms(950);
  EXPECT_EQ(r.at("scene").currentFrame(), 1);
  r.ms(100);
  EXPECT_EQ(r.at("scene").currentFrame(), 2);
  EXPECT_FALSE(r.at("scene").isPlaying());
  // the return button: everything of the scene goes, the button rests, the menu is back
  Ref part = r.at("scene.prop.part").ref();
  // Asserted so that the check after the return tap means something: a Ref that was empty from the
  // start would also read false there.
  ASSERT_TRUE(part);
  // All three counters already include earlier activity such as the launch, so the values before
  // the tap are kept for comparison.
  int stops = std::stoi(r.q("stopall")), collections = std::stoi(r.q("collections")), ads = r.attempts();
  r.tap("btn_R");
  EXPECT_FALSE(part);
  EXPECT_EQ(r.q("scene"), "none");
  // Frame 42 is the button's resting frame. It must also be stopped there, or it would play on
  // behind the next selection.
  EXPECT_EQ(r.at("menu.btns.p2").currentFrame(), 42);
  EXPECT_FALSE(r.at("menu.btns.p2").isPlaying());
  EXPECT_TRUE(r.at("menu").visible());
  EXPECT_FALSE(r.at("btn_R").visible());
  EXPECT_GT(std::stoi(r.q("stopall")), stops);
  // One return makes exactly two collections; the stop count above merely has to grow.
  EXPECT_EQ(std::stoi(r.q("collections")), collections + 2);
  // one advert attempt 1000 ms later; a tap in between runs its own as well
  r.ms(500);
  r.tap(r.button(1));  // nothing is selected any more: this only selects
  EXPECT_EQ(r.q("scene"), "none");
  r.sim.frames(2);
  // This attempt belongs to the tap just made. The one from the return is still waiting, as little
  // more than 500 of its 1000 ms have passed.
  EXPECT_EQ(r.attempts(), ads + 1);
  r.ms(300);
  EXPECT_EQ(r.attempts(), ads + 1);
  r.ms(200);
  // The extra 200 ms carry the clock past 1000 ms from the return, so its attempt joins the tap's.
  // The 3000 ms that follow show that neither repeats.
  EXPECT_EQ(r.attempts(), ads + 2);
  r.ms(3000);
  EXPECT_EQ(r.attempts(), ads + 2);
}

TEST(Shell, IntroSkipAndFirstLevel) {
  Game g("intro");
  // No save is written, so progress is 1 and button 1 is the one open. It leads to the intro
  // first, and skip goes on to Level1.
  Player r(g.options());
  r.ms(7000);
  r.launch(1);
  EXPECT_EQ(r.q("scene"), "Intro");
  EXPECT_EQ(r.at("scene").x(), 274);
  EXPECT_EQ(r.at("scene").y(), 199);
  EXPECT_TRUE(r.at("skip").visible());
  // The intro's timer is shorter than Level2's 1000 ms: 320 ms are enough for frame 2. Level1,
  // entered through skip, is held to the same wait below.
  r.ms(320);
  EXPECT_EQ(r.at("scene").currentFrame(), 2);
  r.tap("skip");
  EXPECT_EQ(r.q("scene"), "Level1");
  EXPECT_FALSE(r.at("skip").visible());
  EXPECT_TRUE(r.at("btn_R").visible());
  EXPECT_FALSE(r.at("menu").visible());
  EXPECT_EQ(r.at("scene").x(), 420);
  r.ms(320);
  EXPECT_EQ(r.at("scene").currentFrame(), 2);
  // leaving level 1 resets button 1 like any launched button
  r.tap("btn_R");
  EXPECT_EQ(r.at("menu.btns.p1").currentFrame(), 42);
  // A single tap selects without launching, which shows that leaving cleared the selection. Had
  // button 1 still counted as selected, this tap would have opened the intro again.
  r.tap(r.button(1));
  EXPECT_EQ(r.q("scene"), "none");
  EXPECT_EQ(r.at("menu.btns.p1").currentLabel(), "over");
}

TEST(Shell, ALaunchTimerOfATornDownSceneDoesNothing) {
  Game g("timer");
  Player r(g.options());
  r.ms(7000);
  r.launch(1);
  double first = r.sim.engine().now();
  r.ms(60);
  r.tap("btn_R");
  r.launch(1);  // a new intro, before the old one's timer would have fired
  double second = r.sim.engine().now();
  // The old timer is due about 300 ms after first. If the second launch came later than that, the
  // timer would have fired before the new intro existed and the test would prove nothing.
  ASSERT_LT(second, first + 300);
  // Runs to 320 ms after the first launch, past the old timer's due time. If second is first +
  // 180, this waits 140 ms, so the new intro is too young for its own timer and a frame 2 could
  // only come from the old one.
  r.ms(first + 320 - second);
  EXPECT_EQ(r.at("scene").currentFrame(), 1);
  r.ms(second + 320 - r.sim.engine().now());
  EXPECT_EQ(r.at("scene").currentFrame(), 2);
}

TEST(Shell, FinishingALevelRaisesProgressOnceAndWritesEveryTime) {
  Game g("finish");
  {
    Player r(g.options());
    r.ms(7000);
    r.launch(1);
    r.tap("skip");
    int ads = r.attempts();
    r.shell().finishLevel();
    EXPECT_EQ(r.q("scene"), "none");
    EXPECT_TRUE(r.at("menu").visible());
    EXPECT_FALSE(r.at("btn_R").visible());
    EXPECT_EQ(r.q("progress"), "2");
    EXPECT_EQ(r.q("stored"), "2");
    EXPECT_EQ(r.at(r.button(2) + ".pic1").currentFrame(), 1);
    EXPECT_EQ(r.at(r.button(2) + ".pic1.pic").currentFrame(), 2);
    // Finishing level 1 opens level 2 and nothing beyond it.
    EXPECT_EQ(r.at(r.button(3) + ".pic1").currentFrame(), 2);
    // exactly one advert attempt, 1000 ms after
    r.ms(950);
    EXPECT_EQ(r.attempts(), ads);
    r.ms(3000);
    EXPECT_EQ(r.attempts(), ads + 1);
    // level 2 then opens at once
    r.launch(2);
    EXPECT_EQ(r.q("scene"), "Level2");
  }
  // Written after the first Player's block has ended, so this 5 replaces the 2 that run saved and
  // nothing of that run can overwrite it.
  g.writeStore(R"({"levelCompleted": 5})");
  {
    // the next run reads what was written; finishing level 1 again changes nothing but writes again
    Player r(g.options());
    EXPECT_EQ(r.q("progress"), "5");
    EXPECT_EQ(r.at(r.button(5) + ".pic1").currentFrame(), 1);
    r.ms(7000);
    r.launch(1);
    r.tap("skip");
    // With the file gone, a stored 5 afterwards proves a fresh write; the old file would have
    // given the same answer without one. Finishing level 1 would mean progress 2, which is below 5
    // and so is ignored.
    fs::remove(g.store / "tofli_v1_5.json");
    r.shell().finishLevel();
    EXPECT_EQ(r.q("progress"), "5");
    EXPECT_EQ(r.q("stored"), "5");
  }
}

TEST(Shell, ProgressWrittenByOneRunIsReadByTheNext) {
  Game g("runs");
  g.writeStore(R"({"levelCompleted": 8})");
  {
    Player r(g.options());
    r.ms(7000);
    r.launch(8);
    r.shell().finishLevel();
    EXPECT_EQ(r.q("stored"), "9");
  }
  // The first Player is destroyed by now, so the 9 can have come only from the file.
  Player r(g.options());
  EXPECT_EQ(r.q("progress"), "9");
  EXPECT_EQ(r.at(r.button(9) + ".pic1").currentFrame(), 1);
}

// Progress is never lost: every copy of the save on disk is read and the highest progress wins; a save
// the game did not write as it stands goes aside (with its bytes) only once a good new one replaced it.
TEST(Shell, EveryCopyOfTheSaveIsReadAndTheHighestWins) {
  struct File { const char* name; const char* text; };
  struct Case {
    std::vector<File> files;
    int atStart, storedAfter;
    const char* keptAs;  // the aside copy the finish leaves holding the old save's bytes, or nullptr
  };
  const std::vector<Case> cases = {
      {{{"", R"({"levelCompleted":2})"}, {".unreadable-100", R"({"levelCompleted":5})"}}, 5, 5, nullptr},
      {{{"", R"({"levelCompleted":3})"}, {".tmp", R"({"levelCompleted":6})"}}, 6, 6, nullptr},
      {{{"", R"({"levelCompleted":"5"})"}}, 5, 5, ".invalid-"},
      {{{"", R"({"levelCompleted":5.5})"}}, 1, 2, ".invalid-"},
      {{{"", R"({"levelCompleted":5.5})"}, {".damaged-7", R"({"levelCompleted":4})"}}, 4, 4, ".invalid-"},
      {{{"", R"({"levelCompleted":1e300})"}}, 1, 2, ".invalid-"},
      {{{"", R"({"levelCompleted":-3,"keep":"me"})"}}, 1, 2, ".invalid-"},
      {{{"", "garbage"}, {".damaged-7", R"({"levelCompleted":3})"}}, 3, 3, ".damaged-"},
      {{{"", R"({"levelCompleted":0})"}}, 1, 2, nullptr},
      {{{".tmp", R"({"levelCom)"}}, 1, 2, nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.files[0].name) + " " + c.files[0].text);
    Game g("copies");
    fs::create_directories(g.store);
    std::string mainBytes;
    for (auto& f : c.files) {
      std::ofstream(g.store / (std::string("tofli_v1_5.json") + f.name)) << f.text;
      if (!*f.name) mainBytes = f.text;
    }
    {
      Player r(g.options());
      EXPECT_EQ(r.q("progress"), std::to_string(c.atStart));
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(r.at(r.button(k) + ".pic1").currentFrame(), k <= c.atStart ? 1 : 2) << k;
      r.ms(7000);
      r.launch(1);
      r.tap("skip");
      r.shell().finishLevel();
      EXPECT_EQ(r.q("stored"), std::to_string(c.storedAfter));
    }
    int kept = 0, temps = 0;
    for (auto& e : fs::directory_iterator(g.store)) {
      std::string n = e.path().filename().string();
      temps += n.rfind("tofli_v1_5.json.tmp", 0) == 0;
      if (c.keptAs && n.rfind(std::string("tofli_v1_5.json") + c.keptAs, 0) == 0 && n.size() > 30) {
        std::ifstream in(e.path());
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        kept += bytes == mainBytes;
      }
    }
    EXPECT_EQ(temps, 0);
    EXPECT_EQ(kept, c.keptAs ? 1 : 0);
    Player again(g.options());
    EXPECT_EQ(again.q("progress"), std::to_string(c.storedAfter));
  }
}

TEST(Shell, TheLastLevelEndsInTheEnding) {
  Game g("ending");
  g.writeStore(R"({"levelCompleted": 9})");
  Player r(g.options());
  r.ms(7000);
  r.launch(9);
  EXPECT_EQ(r.at("scene").y(), 256);
  r.shell().createEndingClip();
  EXPECT_EQ(r.q("scene"), "Ending");
  EXPECT_EQ(r.at("scene").x(), 420);
  EXPECT_EQ(r.at("scene").y(), 264);
  EXPECT_FALSE(r.at("btn_R").visible());
  EXPECT_FALSE(r.at("menu").visible());
  // Going to the ending puts the launched button back to rest just as a return does, even though
  // the menu is still hidden.
  EXPECT_EQ(r.at("menu.btns.p9").currentFrame(), 42);
  EXPECT_EQ(r.q("progress"), "9");
  EXPECT_EQ(r.q("stored"), "9");  // untouched: nothing was written
  // the ending's own return button
  r.shell().handler2();
  EXPECT_EQ(r.q("scene"), "none");
  EXPECT_TRUE(r.at("menu").visible());
  r.tap(r.button(9));
  EXPECT_EQ(r.at("menu.btns.p9").currentLabel(), "over");
}

namespace {

// Adverts whose events the test sends itself.
class ScriptedAds : public Adverts {
public:
  std::function<void(const AdvertEvent&)> listener;
  std::vector<std::string> log, calls;
  // The answer hasCached gives for any location; the test flips it to choose between showing and
  // asking.
  bool cached = false;
  void start(const std::string& id, const std::string& sig) override { calls.push_back("start " + id + "/" + sig); }
  void cache(const std::string& l) override { calls.push_back("cache " + l); }
  bool hasCached(const std::string&) const override { return cached; }
  void show(const std::string& l) override { calls.push_back("show " + l); }
  bool showing() const override { return false; }
  std::string name() const override { return "Ads"; }
  void setListener(std::function<void(const AdvertEvent&)> fn) override { listener = std::move(fn); }
  void nativeLog(const std::string& line) override { log.push_back(line); }
  const std::vector<std::string>& nativeLogLines() const override { return log; }
};

}  // namespace

TEST(Shell, EveryAdvertEventWritesItsLineToBothLogs) {
  Game g("adlog");
  SimOptions o = g.options();
  o.os = Platform::Android;
  Sim sim(o);
  // Installed before start(), because starting already sets the listener and makes the first
  // calls. That is why a bare Sim is used here: Player starts in its constructor. The engine takes
  // ownership, and the reference ads stays valid while sim lives.
  auto owned = std::make_unique<ScriptedAds>();
  ScriptedAds& ads = *owned;
  sim.engine().adverts = std::move(owned);
  ASSERT_TRUE(sim.start());
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"start /", "cache Default"}));
  ASSERT_TRUE(ads.listener);
  // The line leaves out the "Ads: " prefix, which the loop adds. Unused text fields are filled to
  // reach later ones: {"rewardedVideoCompleted", "Shop", "", 25} skips the reason so that 25 lands
  // in the reward.
  struct Case { AdvertEvent e; const char* line; };
  std::vector<Case> cases = {
      {{"interstitialFailed", "Default", "no fill"}, "on Interstitial failed to load Default for reason no fill"},
      {{"interstitialClicked", "Default"}, "on Interstitial clicked: Default"},
      {{"interstitialClosed", "Default"}, "on Interstitial closed: Default"},
      {{"interstitialDismissed", "Default"}, "on Interstitial dismissed: Default"},
      {{"interstitialCached", "Default"}, "on Interstitial cached: Default"},
      {{"interstitialShown", "Default"}, "on Interstitial showed: Default"},
      {{"moreAppsFailed", "Home", "offline"}, "on More Apps failed to load Home for reason offline"},
      {{"moreAppsClicked", "Home"}, "on More Apps clicked: Home"},
      {{"moreAppsClosed", "Home"}, "on More Apps closed: Home"},
      {{"moreAppsDismissed", "Home"}, "on More Apps dismissed: Home"},
      {{"moreAppsCached", "Home"}, "on More Apps cached: Home"},
      {{"moreAppsShown", "Home"}, "on More Apps showed: Home"},
      {{"clickFailed", "Default", "timeout"}, "on click failed to record Default for reason timeout"},
      {{"rewardedVideoFailed", "Shop", "none"}, "on Rewarded Video failed to load Shop for reason none"},
      {{"rewardedVideoClicked", "Shop"}, "on Rewarded Video clicked: Shop"},
      {{"rewardedVideoClosed", "Shop"}, "on Rewarded Video closed: Shop"},
      {{"rewardedVideoCompleted", "Shop", "", 25}, "on Rewarded Video completed Shop for reward 25"},
      {{"rewardedVideoCached", "Shop"}, "on Rewarded Video cached: Shop"},
      {{"rewardedVideoDismissed", "Shop"}, "on Rewarded Video dismissed: Shop"},
      {{"rewardedVideoShown", "Shop"}, "on Rewarded Video showed: Shop"},
      {{"storeSheetCompleted"}, "did complete iOS app store sheet flow"},
      {{"willDisplayVideo"}, "will display video"},
      {{"inPlayCached", "Feed"}, "on InPlay cached: Feed"},
      {{"inPlayFailed", "Feed", "gone"}, "on InPlay failed to load Feed for reason gone"},
      {{"initialized", "", "", 0, true}, "did initialize. status: true"},
      {{"initialized", "", "", 0, false}, "did initialize. status: false"},
  };
  // Kept as a reference, so that back() sees each line as it is added.
  const auto& trace = sim.engine().traceLines();
  ASSERT_EQ(ads.log, (std::vector<std::string>{"Ads: Android init()"}));
  for (auto& c : cases) {
    SCOPED_TRACE(c.e.kind);
    // No frame runs between the event and the checks, so both logs must have the line by the time
    // the listener returns.
    ads.listener(c.e);
    ASSERT_FALSE(ads.log.empty());
    EXPECT_EQ(ads.log.back(), std::string("Ads: ") + c.line);
    EXPECT_EQ(trace.back(), ads.log.back());
  }
  // The 26 events write one line each and the init line makes 27. Equal sizes show that no event
  // wrote twice or to one log alone.
  EXPECT_EQ(ads.log.size(), cases.size() + 1);
  EXPECT_EQ(trace.size(), ads.log.size());
  // only a dismissed interstitial asks for the next one
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "cache Default"), 2);
  // the rule: a cached advert is shown, else one is asked for
  sim.frames(170);
  // Drops the calls made so far, so the list compared at the end holds just what the three taps
  // cause.
  ads.calls.clear();
  ads.cached = true;
  std::string why;
  ASSERT_TRUE(sim.tap("menu.btns.p1.pol", why)) << why;
  ads.cached = false;
  // No save exists, so level 2 is locked. The tap must add no call, or a second "cache Default"
  // would show up in the list.
  ASSERT_TRUE(sim.tap("menu.btns.p2.pol", why)) << why;  // locked: no rule
  ASSERT_TRUE(sim.tap("menu.btns.p1.pol", why)) << why;
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"show Default", "cache Default"}));
}

// A save that fails (the store's folder is a file here) says why in the log, keeps the progress in
// memory, and the next finish, once the fault is gone, writes the right progress.
TEST(Shell, AFailedSaveIsLoggedAndTriedAgainAtTheNextFinish) {
  Game g("savefail");
  fs::create_directories(g.store.parent_path());
  // A plain file where the store's folder should be makes creating the folder fail, even for a
  // user who may write anywhere.
  std::ofstream(g.store) << "not a folder";
  Player r(g.options());
  r.ms(7000);
  r.launch(1);
  r.tap("skip");
  r.shell().finishLevel();
  EXPECT_EQ(r.q("progress"), "2");
  bool logged = false;
  for (auto& l : r.sim.engine().traceLines()) logged = logged || l.rfind("Save: cannot create", 0) == 0;
  EXPECT_TRUE(logged) << "the failure is in the game's log";
  fs::remove(g.store);
  // Level 2 opens although the save failed, because the lock follows the progress in memory.
  // Finishing it then stores 3 directly, without the lost 2 ever reaching the disk.
  r.launch(2);
  r.shell().finishLevel();
  EXPECT_EQ(r.q("progress"), "3");
  EXPECT_EQ(r.q("stored"), "3");
}
