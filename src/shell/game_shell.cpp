#include "game_shell.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <vector>

#include "platform/assets.h"
#include "platform/render.h"
#include "settings.h"
#include "advert_log.h"
#include "gate.h"

namespace tt {

namespace {

// The shell's own fields: the lock every scene but the garden shares (no start value: it reads false
// until a scene sets it, and no launch resets it), and each menu button's number. The flags that
// levels keep on the shell are on those levels' boards.
const Board kShellBoard{"GameShell", {
    {"acting", "", kBool, {}},
    {"id", "menu.btns.p1.pol", kNumber, {}},  // each button p1 to p9 (one kind of clip)
}};
const RegisterBoard kRegisterShellBoard(kShellBoard);

// Button k launches this scene (button 1 the story first), placed here, sent to frame 2 after
// that many ms (0: the scene starts by itself).
struct Launch { const char* scene; float x, y; int frame2AfterMs; };
constexpr Launch kLaunch[9] = {
    {"Intro", 274, 199, 300},  {"Level2", 420, 265, 1000}, {"Level3", 420, 265, 0},
    {"Level4", 420, 265, 0},   {"Level5", 420, 265, 0},    {"Level6", 420, 268, 0},
    {"Level7", 420, 265, 0},   {"Level8", 420, 265, 0},    {"Level9", 420, 256, 0},
};
constexpr Launch kFirstLevel{"Level1", 420, 265, 300};

// The asset areas each scene draws from, beside the shell's and the baby's (always kept).
std::vector<std::string> artOf(const std::string& scene) {
  static const std::map<std::string, std::vector<std::string>> areas = {
      {"Intro", {"story", "street"}},  // the intro leads straight into the street
      {"Ending", {"story"}},           {"Level1", {"street"}}, {"Level2", {"garden"}}, {"Level3", {"tunnel"}},
      {"Level4", {"sea"}},             {"Level5", {"island"}}, {"Level6", {"cave"}},   {"Level7", {"monster"}},
      {"Level8", {"bridge"}},          {"Level9", {"boss", "story"}}};  // the boss leads into the ending
  std::vector<std::string> keep = {"shell", "common"};
  auto it = areas.find(scene);
  if (it != areas.end()) keep.insert(keep.end(), it->second.begin(), it->second.end());
  return keep;
}
constexpr Launch kEnding{"Ending", 420, 264, 0};

const char* const kTitles[9] = {"Street", "Garden", "Tunnel", "Sea", "Island", "Cave", "Monster", "Bridge", "Boss"};

// Upper case by the device language's own rules ("tr-TR": i becomes İ), through ICU's case mapping.
// A text ICU cannot map stays as it is.
std::string upper(const std::string& s, const std::string& lang) {
  UErrorCode err = U_ZERO_ERROR;
  std::vector<UChar> in(s.size() + 1), out;
  int32_t n = 0;
  u_strFromUTF8(in.data(), int32_t(in.size()), &n, s.data(), int32_t(s.size()), &err);
  if (U_FAILURE(err)) return s;
  char locale[64] = "";
  uloc_forLanguageTag(lang.c_str(), locale, sizeof locale, nullptr, &err);
  if (U_FAILURE(err)) err = U_ZERO_ERROR, locale[0] = 0;
  out.resize(size_t(n) * 3 + 1);  // a letter may grow into up to three
  int32_t m = u_strToUpper(out.data(), int32_t(out.size()), in.data(), n, locale, &err);
  if (U_FAILURE(err)) return s;
  std::string r(size_t(m) * 4 + 1, '\0');
  int32_t bytes = 0;
  u_strToUTF8(r.data(), int32_t(r.size()), &bytes, out.data(), m, &err);
  if (U_FAILURE(err)) return s;
  r.resize(size_t(bytes));
  return r;
}

// The menu's titles as the buttons show them, in each language the shell has: the loader checks that
// the title font draws every letter ("tr-TR" writes BRİDGE).
const DrawnTexts kMenuTitles([] {
  std::vector<std::string> v;
  for (const char* lang : {"en-US", "tr-TR", "zh-CN", "zh-HK", "zh-TW"})
    for (int j = 0; j < 9; ++j) v.push_back(upper(kTitles[j], lang) + "(" + std::to_string(j + 1) + ")");
  return v;
});

// The progress one copy of the save holds: 1..9, or 0 when it holds none the game could have written.
// A text holding a whole number 1..9 ("5") counts as that number: the progress is plain to read in it.
int progressIn(const nlohmann::json& save) {
  auto it = save.find("levelCompleted");
  if (it == save.end()) return 0;
  if (it->is_number_unsigned()) return it->get<uint64_t>() <= 9 ? int(it->get<uint64_t>()) : 0;
  if (it->is_number_integer()) return it->get<int64_t>() >= 1 && it->get<int64_t>() <= 9 ? int(it->get<int64_t>()) : 0;
  if (it->is_string() && it->get_ref<const std::string&>().size() == 1) {
    char c = it->get_ref<const std::string&>()[0];
    if (c >= '1' && c <= '9') return c - '0';
  }
  return 0;
}

// Progress as the game reads it: absent, 0 or anything it never writes is 1.
int readProgress(const nlohmann::json& save) { return std::max(1, progressIn(save)); }

// How the save's copies read: as the game writes it means `levelCompleted` absent or a whole number 0..9
// (anything else is kept aside at the next save); of all copies on disk the highest progress wins.
StoreRules saveRules() {
  StoreRules r;
  r.valid = [](const nlohmann::json& save) {
    auto it = save.find("levelCompleted");
    return it == save.end() || (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 9);
  };
  r.merge = [](nlohmann::json& into, const nlohmann::json& copy) {
    int best = std::max(progressIn(into), progressIn(copy));
    for (auto& [key, value] : copy.items())
      if (!into.contains(key)) into[key] = value;
    if (best > 0) into["levelCompleted"] = best;
  };
  return r;
}

}  // namespace

GameShell::GameShell() {
  cue(1, [this] { startUp(); });
}

void GameShell::startUp() {
  Engine& e = engine();
  e.sceneOf = [this]() -> Clip& { return g_mc ? *g_mc : Clip::absent(); };
  e.queries["progress"] = [this] { return Value(levelCompleted()); };
  // the running scene's lock (the garden keeps its own): a guarded tap is dropped while it is held
  e.queries["locked"] = [this] { return Value(g_mc && lockHeld(lockOwner(*g_mc))); };
  e.queries["stored"] = [this] {  // the file on disk, read afresh: 0 when there is none
    auto path = std::filesystem::path(engine().storeDir) / (std::string(kStoreName) + ".json");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Value(0);
    if (!std::filesystem::is_regular_file(path, ec)) throw std::runtime_error(path.string() + " is not a file");
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    auto j = nlohmann::json::parse(in, nullptr, false);
    return Value(j.is_object() && j.contains("levelCompleted") ? readProgress(j) : 0);
  };

  // 1-4: the advertising service, with this platform's credentials
  Adverts& ads = *e.adverts;
  Platform os = e.app->platform();
  if (os == Platform::Android) {
    log(ads.name() + ": Android init()");
    appId = settings::kAndroidAppId;
    appSignature = settings::kAndroidAppSignature;
  } else if (os == Platform::IOS) {
    log(ads.name() + ": iOS init()");
    appId = settings::kIosAppId;
    appSignature = settings::kIosAppSignature;
  }
  ads.start(appId, appSignature);
  ads.cache(kLocation);
  addDelegateMethods();
  // 5-6: memory, and its clearance every 20 s for the whole run
  e.memory->finishImminent(1);
  _timer = e.setTimer(20000, true, [this] { tm(); }, this);
  // 7-8: the back key asks before leaving
  e.setKeyListener([this] { return onKeyDownHandler(); });
  // a touch that nothing took gets a small star where it landed
  e.onUnansweredPress = [this](float x, float y) { answerTouch(*this, x, y); };
  myCallback1 = [] {};
  myCallback2 = [this] { engine().app->exit(); };
  // 9: the stage is stretched to the screen by the runtime itself (exact fit)
  // 10: progress; the default stays in memory until a level is finished
  gameSo = Store::open(e.storeDir, kStoreName, saveRules());
  if (gameSo && !gameSo->lastError().empty()) log("Save: " + gameSo->lastError());
  if (gameSo && progressIn(gameSo->data()) == 0) gameSo->set("levelCompleted", 1);
  // 11-12
  child("skip").onPress(this, &GameShell::skipHandler);
  child("skip").hide();  // shown only while the story runs
  menuSetup();
  // 13-14: the loading screen; the cover rests on its frame 1 until then
  child("loading_mc").hide();
  dark2 = child("dark2").ref();
  timer = e.setTimer(6000, false, [this] { timeout(); }, this);
  showLoadingTimer = e.setTimer(3000, false, [this] { showLoadingHandler(); }, this);
}

void GameShell::onRemoved() {
  Engine& e = engine();
  e.sceneOf = nullptr;
  e.queries.erase("progress");
  e.queries.erase("stored");
  e.setKeyListener(nullptr);
  e.onUnansweredPress = nullptr;
  if (e.adverts) e.adverts->setListener(nullptr);
}

void GameShell::log(const std::string& line) {
  engine().adverts->nativeLog(line);
  engine().trace(line);
}

void GameShell::keepArt(const std::string& scene) {
  if (engine().renderer) engine().renderer->startPrewarm(artOf(scene));
}

bool GameShell::storeProgress(const std::string& dir, int n, std::string* error) {
  auto so = Store::open(dir, kStoreName, saveRules());
  if (!so) return false;
  so->set("levelCompleted", n);
  if (so->flush()) return true;
  if (error) *error = so->lastError();
  return false;
}

int GameShell::levelCompleted() const { return gameSo ? readProgress(gameSo->data()) : 1; }

Clip& GameShell::button(int k) const { return path("menu.btns.p" + std::to_string(k)); }

void GameShell::setButtonOpen(int k, bool open) {
  Clip& pic1 = button(k).path("pol.pic1");
  pic1.gotoAndStop(open ? 1 : 2);
  pic1.child("pic").gotoAndStop(k);
}

void GameShell::menuSetup() {
  for (int k = 1; k <= 9; ++k) {
    Clip& pol = button(k).child("pol");
    pol.set("id", k);
    pol.onPress(this, "game", [this, r = pol.ref()] { if (r) game(*r); });
  }
  child("btn_R").onPress(this, "handler2", [this] { handler2(true); });
  path("menu.bg.info").hide();
  child("btn_R").hide();
  for (int j = 0; j < 9; ++j) levelStrArr[j] = kTitles[j];
  for (int j = 1; j <= 9; ++j) {
    Clip& pol = button(j).child("pol");
    pol.path("txt._txt").setText(upper(levelStrArr[j - 1], engine().app ? engine().app->language() : "") + "(" + std::to_string(j) + ")");
    if (j > levelCompleted()) pol.child("pic1").gotoAndStop(2);
    pol.path("pic1.pic").gotoAndStop(j);
  }
}

// --- the menu tap ---

void GameShell::game(Clip& pol) {
  int id = pol.get("id").integer();
  if (id > levelCompleted()) {  // locked: only its padlock shakes
    pol.path("pic1.lock").gotoAndPlay("shake");
    return;
  }
  stopAllSounds();
  p = pol.parent().ref();
  p->toTop();
  if (!(p == mp)) {
    if (mp) mp->gotoAndPlay("out");
    p->gotoAndPlay("over");
    mp = p;
    if (id >= 1 && id <= 9) keepArt(kLaunch[id - 1].scene);  // rasterised while the child looks at the button
  } else if (id >= 1 && id <= 9) {
    const Launch& l = kLaunch[id - 1];
    if (launch(l.scene, l.x, l.y, l.frame2AfterMs)) {
      child("btn_R").show();
      if (id == 1) child("skip").show();
      child("menu").hide();
    }
  }
  advertRule();
}

// A scene whose class or art is not in this build cannot start: the caller keeps the menu.
bool GameShell::launch(const std::string& scene, float x, float y, int frame2AfterMs) {
  if (!classRegistry().count(scene) || !engine().library().symbol(scene)) return false;
  keepArt(scene);
  auto s = create(scene);
  if (!s) return false;
  s->setX(x);
  s->setY(y);
  child("c_mc").addChild(s);
  g_mc = s->ref();
  // the timer belongs to the scene: once it is torn down, its timer never fires
  if (frame2AfterMs > 0) engine().setTimer(frame2AfterMs, false, [this, r = g_mc] { comp(r); }, s.get());
  return true;
}

void GameShell::comp(Ref scene) {
  if (scene && scene == g_mc) g_mc->gotoAndStop(2);
}

// --- teardown ---

void GameShell::handler2(bool showMenu) {
  child("skip").hide();
  if (g_mc) {
    Clip& scene = *g_mc;
    // empty it two levels deep, first child first
    auto kids = scene.children();
    for (auto& c : kids) {
      scene.stop();
      c->stop();
      auto grandkids = c->children();
      for (auto& g : grandkids) c->removeChild(*g);
      scene.removeChild(*c);
    }
    stopAllSounds();
    child("c_mc").removeChild(scene);
    g_mc.reset();
    keepArt("");  // the scene's own pictures go once it is off the screen
    doClearance();
    engine().memory->finishImminent(1);
    engine().memory->collect();
    if (mp) mp->gotoAndStop(42);
    mp.reset();
    child("menu").setVisible(showMenu);
    child("btn_R").hide();
  }
  if (delayCBTimer) engine().cancelTimer(delayCBTimer);
  delayCBTimer = engine().setTimer(1000, false, [this] { delayShowCBHandler(); }, this);
}

void GameShell::finishLevel() {
  std::string was = g_mc ? g_mc->symbolName() : "";
  handler2(true);
  child("menu").show();
  for (int n = 1; n <= 8; ++n)
    if (was == "Level" + std::to_string(n) && levelCompleted() < n + 1) {
      gameSo->set("levelCompleted", n + 1);
      setButtonOpen(n + 1, true);
    }
  // a failed write keeps the progress in memory for this run, says why, and is tried again at the next finish
  if (gameSo && !gameSo->flush()) log("Save: " + gameSo->lastError());
  // a save that could not be read at the start may have been read by this flush: its levels open now
  for (int k = 2; k <= levelCompleted(); ++k) setButtonOpen(k, true);
  handler2(true);
}

void GameShell::createEndingClip() {
  handler2(true);
  child("menu").hide();
  if (!launch(kEnding.scene, kEnding.x, kEnding.y, kEnding.frame2AfterMs)) child("menu").show();
}

void GameShell::loadFirstLevel() {
  handler2(false);
  child("menu").hide();
  child("btn_R").show();
  if (!launch(kFirstLevel.scene, kFirstLevel.x, kFirstLevel.y, kFirstLevel.frame2AfterMs)) {
    // no street in this build: back to the menu rather than an empty stage
    child("menu").show();
    child("btn_R").hide();
    return;
  }
  p = button(1).ref();
  mp = p;
}

void GameShell::skipHandler() { loadFirstLevel(); }

// --- memory, keys, loading screen ---

void GameShell::doClearance() {
  try {
    if (engine().memory) engine().memory->collect();
  } catch (...) {
  }
}

void GameShell::tm() {
  if (!onDisplay()) return;
  doClearance();
  engine().memory->finishImminent(1);
  engine().memory->collect();
}

bool GameShell::onKeyDownHandler() {
  if (gate::close(*this)) return true;  // the back key closes the grown-ups' gate first
  engine().showAlert({"提示消息：", "您真要退出游戏吗？", "继续游戏", "退出", myCallback1, myCallback2});
  return true;  // handled: the key does not close the game
}

void GameShell::showLoadingHandler() { child("loading_mc").show(); }

void GameShell::timeout() {
  engine().cancelTimer(timer);
  child("loading_mc").removeSelf();
  if (dark2) dark2->play();
}

// --- adverts ---

void GameShell::advertRule() {
  Adverts& ads = *engine().adverts;
  if (ads.hasCached(kLocation)) ads.show(kLocation);
  else ads.cache(kLocation);
}

void GameShell::addDelegateMethods() {
  engine().adverts->setListener([this](const AdvertEvent& e) { onAdvert(e); });
}

void GameShell::onAdvert(const AdvertEvent& e) {
  std::string line = advertLine(engine().adverts->name(), e);
  if (!line.empty()) log(line);
  if (e.kind == "interstitialDismissed") engine().adverts->cache(kLocation);
}

// The dark cover: rests on frame 1 until the loading screen ends, then fades and goes.
class ShellDark : public Clip {
public:
  ShellDark() {
    cue(1, [this] { stop(); });
    cue(16, [this] {
      if (auto* shell = dynamic_cast<GameShell*>(&root())) shell->dark2.reset();
      removeSelf();
    });
  }
};

TT_CLIP(GameShell, "GameShell", {},
        {"menu.btns.p1.pol.pic1.pic", "menu.btns.p9.pol.txt._txt", "menu.bg.info", "c_mc", "btn_R", "skip",
         "loading_mc", "dark2"},
        1);
TT_CLIP(ShellDark, "shell_dark", {}, {}, 16);

}  // namespace tt
