#pragma once
// GameShell: the root of the game. Start-up, the menu, progress, launching and tearing down
// scenes, adverts and the exit prompt.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/store.h"
#include "scene/scene.h"

namespace tt {

class GameShell : public Clip, public ShellApi {
public:
  static constexpr const char* kStoreName = "tofli_v1_5";
  // Writes progress n into the store in folder dir, as a finished level would (the simulator's --progress).
  static bool storeProgress(const std::string& dir, int n, std::string* error = nullptr);
  static constexpr const char* kLocation = "Default";  // the advert service's default location

  GameShell();

  // what scenes call
  void finishLevel() override;
  void createEndingClip() override;
  void loadFirstLevel() override;
  void handler2() override { handler2(true); }
  void handler2(bool showMenu);
  void doClearance() override;

  void log(const std::string& line);
  // Keeps the pictures of that scene's areas (and the shell's) rasterised, ahead on a worker; "" the shell's only.
  void keepArt(const std::string& scene);
  int levelCompleted() const;
  Ref dark2;  // the start-up cover until it has faded

protected:
  void onRemoved() override;

private:
  void startUp();
  void menuSetup();
  void game(Clip& pol);
  bool launch(const std::string& scene, float x, float y, int frame2AfterMs);
  void comp(Ref scene);
  void tm();
  bool onKeyDownHandler();
  void timeout();
  void showLoadingHandler();
  void skipHandler();
  void advertRule();
  void delayShowCBHandler() { advertRule(); }
  void addDelegateMethods();
  void onAdvert(const AdvertEvent& e);
  Clip& button(int k) const;
  void setButtonOpen(int k, bool open);

  std::string appId, appSignature;
  std::unique_ptr<Store> gameSo;
  int _timer = 0, timer = 0, showLoadingTimer = 0, delayCBTimer = 0;
  std::function<void()> myCallback1, myCallback2;
  Ref g_mc, mp, p;
  std::string levelStrArr[9];
};

}  // namespace tt
