// Platform services: the exit prompt, adverts, the back key, pausing, the language code.
#include <gtest/gtest.h>

#include "platform/sdl/services.h"
#include "world.h"

using namespace tt;
using namespace tt::test;

namespace {
// The button's hit rect covers 840 by 530, so a tap at (10, 10) lands on it unless something above
// takes it. The clip "a" has 50 frames, more than these tests play, so its frame number shows how
// far the scene has run.
const char* kStage = R"({"symbols": {
  "TRoot": {"frames": 1, "layers": [[{"from": 1, "child": "btn", "symbol": "Btn"}], [{"from": 1, "child": "a", "symbol": "TA"}]]},
  "Btn": {"frames": 1, "hit": {"rect": [0, 0, 840, 530]}},
  "TA": {"frames": 50}}})";
}

TEST(Services, PromptsStackTakeTapsAndTheGameRunsOnBehind) {
  World w(kStage);
  w.start("TRoot");
  std::vector<std::string> got;
  int taps = 0;
  w.e->root().child("btn").onPress(&w.e->root(), "t", [&] { ++taps; });
  // Each callback copies n, because the loop variable is gone by the time a button is pressed, but
  // shares got by reference so that both prompts write to one list in order.
  for (const char* n : {"first", "second"})
    w.e->showAlert({"t", "m", "b1", "b2", [&got, n] { got.push_back(std::string(n) + ":1"); },
                    [&got, n] { got.push_back(std::string(n) + ":2"); }});
  w.frames(5);
  EXPECT_EQ(w.e->root().child("a").currentFrame(), 6) << "clips play behind the prompt";
  w.e->press(10, 10);  // off the buttons: swallowed, the scene gets nothing
  w.frames(1);
  EXPECT_EQ(taps, 0);
  w.e->pressAlertButton(2);  // the topmost first
  EXPECT_EQ(got, std::vector<std::string>{"second:2"});
  // The offsets count from (420, 265), the middle of the 840 by 530 area, so the press lands at
  // (305, 327). Moving the prompt's buttons means changing these numbers too.
  w.e->press(420 - 115, 265 + 62);  // button 1 of the one below, by its place on the stage
  w.frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"second:2", "first:1"}));
  EXPECT_TRUE(w.e->alerts().empty());
  // The same point that was swallowed before now reaches the button, so the count goes from 0 to
  // 1.
  w.e->press(10, 10);
  w.frames(1);
  EXPECT_EQ(taps, 1);
}

TEST(Services, TheBackKeyGoesToItsListenerOrExits) {
  World w(kStage);
  w.start("TRoot");
  int handled = 0;
  w.e->setKeyListener([&] { ++handled; return true; });
  w.e->backKey();
  w.frames(1);
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(w.e->app->exited());
  w.e->setKeyListener(nullptr);
  w.e->backKey();
  w.frames(1);
  EXPECT_TRUE(w.e->app->exited()) << "without a listener the key does what it does by default";
}

TEST(Services, PausedGameStandsStillTimersIncluded) {
  World w(kStage);
  w.start("TRoot");
  int fired = 0;
  w.e->setTimer(100, false, [&] { ++fired; });
  w.e->setPaused(true);
  // Ten frames are about 417 ms at 24 frames a second, well past the timer's 100 ms, so a clock
  // that ran on during the pause would show here.
  w.frames(10);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(w.e->root().child("a").currentFrame(), 1);
  w.e->setPaused(false);
  w.frames(3);  // 125 ms of game time
  EXPECT_EQ(fired, 1);
}

TEST(Services, TimersFireOnTheGameClockInDueOrder) {
  World w(kStage);
  w.start("TRoot");
  std::vector<std::string> got;
  int rep = w.e->setTimer(50, true, [&] { got.push_back("r"); });
  // Both timers are due at 100 ms, and the tie goes to the one made first, so swapping these two
  // calls would change the expected order.
  w.e->setTimer(100, false, [&] { got.push_back("once"); });
  w.frames(5);  // 208 ms: r at 50, 100 (before "once", made later), 150, 200
  EXPECT_EQ(got, (std::vector<std::string>{"r", "r", "once", "r", "r"}));
  w.e->cancelTimer(rep);
  EXPECT_FALSE(w.e->timerPending(rep));
  // Another 208 ms would bring more "r" entries if the repeating timer were still running.
  w.frames(5);
  EXPECT_EQ(got.size(), 5u);
}

TEST(Services, AdvertsWithoutAProviderFailAndTheFakeCanBeScripted) {
  std::vector<std::string> got;
  auto none = makeNoAdverts();
  none->setListener([&](const AdvertEvent& e) { got.push_back(e.kind + ":" + e.location); });
  none->cache("Default");
  none->update();
  EXPECT_EQ(got, std::vector<std::string>{"interstitialFailed:Default"});
  EXPECT_FALSE(none->hasCached("Default"));

  got.clear();
  auto fake = makeFakeAdverts();
  fake->setListener([&](const AdvertEvent& e) { got.push_back(e.kind); });
  fake->cache("Default");
  EXPECT_FALSE(fake->hasCached("Default"));
  // The result of cache arrives with update, so hasCached is false before this call and true after
  // it.
  fake->update();  // one display frame later
  EXPECT_TRUE(fake->hasCached("Default"));
  fake->show("Default");
  EXPECT_TRUE(fake->showing());
  fake->close();
  fake->update();
  EXPECT_FALSE(fake->showing());
  // This must come before the cache call it is meant to fail; the first cache above succeeded.
  fake->failNext();
  fake->cache("Default");
  fake->update();
  EXPECT_EQ(got, (std::vector<std::string>{"interstitialCached", "interstitialShown", "interstitialDismissed",
                                           "interstitialClosed", "interstitialFailed"}));
}

TEST(Services, LanguageCodesReadAsLanguageDashCountry) {
  EXPECT_EQ(localeCode("zh", "CN"), "zh-CN");
  EXPECT_EQ(localeCode("zh", "TW"), "zh-TW");
  // With no country the dash is dropped as well.
  EXPECT_EQ(localeCode("en", nullptr), "en");
  EXPECT_EQ(localeCode(nullptr, nullptr), "");
}
