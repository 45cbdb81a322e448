// tinytrek-sim: the game headless, driven by a script, on virtual time.
#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "audit.h"
#include "platform/board.h"
#include "sim.h"
#ifdef TT_GAME_SIM
#include "shell/game_shell.h"
#endif

using namespace tt;

// Returns 2 so a caller can write `return usage()`, which keeps a bad command line apart from the
// 1 that main returns when a check, load, start or script fails.
static int usage() {
  std::cerr << "usage: tinytrek-sim [--script FILE] [--store DIR] [--seed N] [--lang CODE]\n"
               "                    [--os android|ios|other] [--ads none|fake] [--check]\n"
               "                    [--assets DIR]... [--root SYMBOL] [--progress N] [--out DIR]\n"
               "       tinytrek-sim --audit AREA --scenarios DIR [--pictures DIR [--at SCRIPT:LINE]...] [--all]\n";
  return 2;
}

// --progress N: the store holds that progress before the game starts, written the game's own way.
static bool storeProgress(const std::string& dir, int n) {
#ifdef TT_GAME_SIM
  std::string error;
  if (GameShell::storeProgress(dir, n, &error)) return true;
  std::cerr << "--progress: cannot write the store: " << error << "\n";
  return false;
#else
  // Without TT_GAME_SIM this branch can only fail, so a run given --progress ends with 1 before
  // the root is put on display.
  std::cerr << "--progress: this simulator has no game store\n";
  return false;
#endif
}

int main(int argc, char** argv) {
  SimOptions o;
  std::string script;
  bool check = false;
  long progress = 0;
  AuditRun audit;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument as the option's value and steps `i` past it. With nothing left
    // it returns false, the `&&` fails, and the chain falls through to the last else: a trailing
    // `--seed` prints the usage. The value isn't inspected, so `--script --check` reads a script
    // named "--check".
    auto next = [&](std::string& v) { if (i + 1 >= argc) return false; v = argv[++i]; return true; };
    std::string v;
    if (a == "--check") check = true;
    else if (a == "--script" && next(v)) script = v;
    else if (a == "--store" && next(v)) o.store = v;
    else if (a == "--seed" && next(v)) o.seed = uint32_t(std::strtoul(v.c_str(), nullptr, 10));
    else if (a == "--lang" && next(v)) o.lang = v;
    else if (a == "--os" && next(v)) {
      if (v == "android") o.os = Platform::Android;
      else if (v == "ios") o.os = Platform::IOS;
      else if (v == "other") o.os = Platform::Other;
      else return usage();
    } else if (a == "--ads" && next(v)) {
      if (v != "none" && v != "fake") return usage();
      o.fakeAds = v == "fake";
    } else if (a == "--assets" && next(v)) o.assets.push_back(v);
    else if (a == "--root" && next(v)) o.root = v;
    else if (a == "--out" && next(v)) o.outDir = v;
    else if (a == "--audit" && next(v)) audit.area = v;
    else if (a == "--scenarios" && next(v)) audit.scenarios = v;
    else if (a == "--pictures" && next(v)) audit.pictures = v;
    else if (a == "--at" && next(v)) audit.at.push_back(v);
    else if (a == "--all") audit.all = true;
    else if (a == "--progress" && next(v)) {
      // `end` stops at the first character that is no digit: "3x" leaves it on the x and is
      // refused. An empty value parses as 0 and fails the range test. Since 0 is refused here, it
      // can mean "not given" further down.
      char* end = nullptr;
      progress = std::strtol(v.c_str(), &end, 10);
      if (*end || progress < 1 || progress > 9) return usage();
    }
    else return usage();
  }
  // Handled before a Sim is built here, so --check, --script and the other game options have no
  // effect on an audit.
  if (!audit.area.empty()) {  // every tap target of a level's scenarios, measured
    if (audit.scenarios.empty()) return usage();
    audit.storeProgress = storeProgress;
    return runAudit(audit, std::cout, std::cerr);
  }
  Sim sim(o);
  // Comes before the loaded() test, so broken assets are listed in full on stdout instead of
  // ending the run there.
  if (check) {
    for (auto& b : listBoards()) std::cout << b << "\n";  // the flag boards, then what is wrong
    auto faults = sim.check();
    for (auto& f : faults) std::cout << f << "\n";
    if (faults.empty()) std::cout << "check: " << sim.library().symbols().size() << " symbols, "
                                  << sim.library().arts().size() << " pictures, " << sim.library().sounds().size()
                                  << " sounds: all good\n";
    return faults.empty() ? 0 : 1;
  }
  if (!sim.loaded()) {
    for (auto& e : sim.loadErrors()) std::cerr << e << "\n";
    std::cerr << "the assets are broken: not starting\n";
    return 1;
  }
  // Uses the simulator's own options: Sim took a copy, so `o.store` is still empty when no --store
  // was given.
  if (progress && !storeProgress(sim.options().store, int(progress))) return 1;
  if (!sim.start()) {
    std::cerr << "cannot start " << o.root << "\n";
    return 1;
  }
  // The script's result, 0 or 1, becomes the exit code.
  if (script.empty()) return sim.run(std::cin, "stdin", std::cout, std::cerr);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "cannot read " << script << "\n";
    return 1;
  }
  return sim.run(in, script, std::cout, std::cerr);
}
