// tinytrek: the game in a window. No options.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/services.h"
#ifdef __EMSCRIPTEN__
#include "web_main.h"
#endif

using namespace tt;

static std::string assetDir() {
  // next to the executable first (an installed build), then the source tree
  if (char* base = SDL_GetBasePath()) {
    std::string p = std::string(base) + "assets";
    SDL_free(base);
    std::error_code ec;  // looked at, never opened: a FIFO there must not hold the start
    if (std::filesystem::is_directory(p + "/fonts", ec)) return p;
  }
  return TT_ASSET_DIR;
}

int main(int, char**) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch taps once, not twice
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  // the assets load and are checked while the window and its drawing context come up (the slow part on
  // many GPUs); what --check rejects never starts: a script that cannot find its child would strand the child
  Library lib;
  std::vector<std::string> faults;
  auto loadAndCheck = [&] {
    lib.load({assetDir()});
    faults = lib.errors();
    for (auto& m : lib.checkScripts()) faults.push_back(m);
  };
#ifdef __EMSCRIPTEN__
  loadAndCheck();  // no threads in the browser build
#else
  std::thread loader(loadAndCheck);
#endif
  SDL_Window* win = SDL_CreateWindow("Tiny Trek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1260, 795,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* sr = nullptr;
  if (win) {
    sr = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sr) sr = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  }
#ifndef __EMSCRIPTEN__
  loader.join();
#endif
  if (!faults.empty()) {
    std::string msg;
    for (auto& e : faults) {
      std::fprintf(stderr, "%s\n", e.c_str());
      if (msg.size() < 2000) msg += e + "\n";
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiny Trek: broken assets", msg.c_str(), nullptr);
    return 1;
  }
  if (!win) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  if (!sr) {
    std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
    return 1;
  }
  Renderer renderer(sr, lib);
  // the stage fills the window; on an upright screen it is turned where the page asks for it (a phone
  // that would not stay sideways), so that it keeps its shape
  auto fitOutput = [&] {
    int ow, oh;
    SDL_GetRendererOutputSize(sr, &ow, &oh);
#ifdef __EMSCRIPTEN__
    renderer.setOutputSize(ow, oh, oh > ow && webTurnsUpright());
#else
    renderer.setOutputSize(ow, oh);
#endif
  };
  fitOutput();
  renderer.startPrewarm({"shell", "common"});  // while the loading screen shows; the shell adds each scene's area

  Engine engine(lib, uint32_t(SDL_GetTicks64() ^ SDL_GetPerformanceCounter()));
  engine.sound = std::make_unique<SdlSound>();
  engine.app = std::make_unique<SdlApp>();
  engine.adverts = makeNoAdverts();
  engine.memory = std::make_unique<SdlMemory>(&renderer);
  engine.renderer = &renderer;
  if (char* pref = SDL_GetPrefPath("TinyTrek", "tinytrek")) {
    engine.storeDir = pref;
    SDL_free(pref);
  }
  if (!lib.symbol("GameShell") || !engine.start("GameShell").alive()) {
    // assets without the shell: say so rather than show an empty window
    std::string msg = "the assets in " + assetDir() + " have no GameShell symbol: nothing to start";
    std::fprintf(stderr, "%s\n", msg.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiny Trek: broken assets", msg.c_str(), win);
    return 1;
  }

  const bool phone = engine.app->platform() != Platform::Other;
  const double frameMs = 1000.0 / Engine::kFps;
  Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
  double acc = frameMs;  // the first frame ticks and shows at once
  bool running = true;
  // for the start-up benchmark: the process ends the moment its first frame is shown, so its run
  // time is the time to that frame
  const bool quitAfterFirstFrame = SDL_getenv("TINYTREK_QUIT_AFTER_FIRST_FRAME") != nullptr;
  auto toStage = [&](int wx, int wy, float& x, float& y) {
    int w, h;
    SDL_GetWindowSize(win, &w, &h);
    renderer.fit().toStage(float(wx) / std::max(1, w), float(wy) / std::max(1, h), x, y);
  };
  // one pass: the events, the ticks that are due, and a frame drawn when one ticked
  auto step = [&] {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      float x, y;
      switch (ev.type) {
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
          toStage(ev.button.x, ev.button.y, x, y);
          engine.press(x, y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.which == SDL_TOUCH_MOUSEID) break;
          toStage(ev.button.x, ev.button.y, x, y);
          engine.release(x, y);
          break;
        case SDL_MOUSEMOTION:
          if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
          toStage(ev.motion.x, ev.motion.y, x, y);
          engine.move(x, y);
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          renderer.fit().toStage(ev.tfinger.x, ev.tfinger.y, x, y);
          if (ev.type == SDL_FINGERDOWN) engine.press(x, y);
          else if (ev.type == SDL_FINGERUP) engine.release(x, y);
          else engine.move(x, y);
          break;
        case SDL_KEYDOWN:
          if (ev.key.repeat) break;
          if ((phone && ev.key.keysym.scancode == SDL_SCANCODE_AC_BACK) ||
              (!phone && ev.key.keysym.scancode == SDL_SCANCODE_ESCAPE))
            engine.backKey();
          break;
        case SDL_APP_WILLENTERBACKGROUND: engine.setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.setPaused(false); last = SDL_GetPerformanceCounter(); break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            float before = renderer.scale();
            fitOutput();
            if (renderer.scale() != before) renderer.prewarmAgain();
          }
          break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    acc += double(now - last) * 1000.0 / double(freq);
    last = now;
    if (acc > 250) acc = frameMs;  // after a stall, do not race to catch up
    bool ticked = false;
    while (acc >= frameMs) {
      engine.tick();
      acc -= frameMs;
      ticked = true;
    }
    if (ticked) {
      renderer.draw(engine);
      SDL_RenderPresent(sr);
      if (quitAfterFirstFrame) std::_Exit(0);
    }
  };
#ifdef __EMSCRIPTEN__
  runInBrowser(engine, step);  // the browser owns the loop
#else
  while (running && !engine.app->exited()) {
    step();
    double wait = frameMs - acc;
    if (wait > 1) SDL_Delay(Uint32(wait - 0.5));
  }
#endif
  engine.clear();
  SDL_DestroyRenderer(sr);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
