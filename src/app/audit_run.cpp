// The audit's runner: a level's scenarios played through the simulator, a look before every tap.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>

#include "audit.h"
#include "platform/render.h"
#include "sim.h"

namespace fs = std::filesystem;

namespace tt {

namespace {

const char* const kAreas[] = {"street", "garden", "tunnel", "sea", "island", "cave", "monster", "bridge", "boss"};

// The state after one more frame, with or without a tap at (x, y), played in a copy of this process
// so that the game here stays as it was.
bool hashAfter(Engine& e, bool tap, float x, float y, size_t& out) {
  // the copy holds only this thread: the renderer's worker must not be caught mid-picture
  if (e.renderer) e.renderer->finishPrewarm();
  int fd[2];
  if (pipe(fd) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) return close(fd[0]), close(fd[1]), false;
  if (pid == 0) {
    close(fd[0]);
    if (tap) e.press(x, y), e.release(x, y);
    e.tick();
    size_t h = stateHash(e);
    ssize_t n = write(fd[1], &h, sizeof h);
    _exit(n == ssize_t(sizeof h) ? 0 : 1);
  }
  close(fd[1]);
  ssize_t n = read(fd[0], &out, sizeof out);
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return n == ssize_t(sizeof out) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string percent(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(v < 1 && v > 0.995 ? 1 : 0) << std::min(v * 100, v < 1 ? 99.9 : 100.) << "%";
  return s.str();
}

std::string reachCell(const TargetRow& r) {
  if (r.shapeSquare >= AuditRules::kSquare) return std::to_string(r.square);
  return std::to_string(r.square) + " (shape " + std::to_string(r.shapeSquare) + ", " + percent(r.reachedShare) + " free)";
}

// One button at one moment (its worst, in the summary): "short in 3 of 40" when some moments fall short.
void printRow(std::ostream& out, const std::string& area, const TargetRow& r, int shortOnes, int moments) {
  out << "| " << area << " | " << r.state << " | " << r.button << " | " << reachCell(r) << " | " << percent(r.onStage)
      << " | ";
  if (shortOnes) out << "SHORT" << (moments > 1 ? " in " + std::to_string(shortOnes) + " of " + std::to_string(moments) : "");
  out << " |\n";
}

}  // namespace

int runAudit(const AuditRun& run, std::ostream& out, std::ostream& err) {
  int level = 0;
  for (int i = 0; i < 9; ++i)
    if (run.area == kAreas[i]) level = i + 1;
  if (!level) return err << "audit: no level called \"" << run.area << "\"\n", 2;
  std::vector<fs::path> scripts;
  std::error_code ec;
  for (auto& f : fs::directory_iterator(run.scenarios, ec))
    if (f.path().extension() == ".tts" && f.path().stem().string().rfind(run.area + "_", 0) == 0) scripts.push_back(f.path());
  std::sort(scripts.begin(), scripts.end());
  if (scripts.empty()) return err << "audit: no scenarios of " << run.area << " in " << run.scenarios << "\n", 2;

  std::vector<TargetRow> rows;
  size_t states = 0, bestLive = 0;
  int failed = 0;
  for (auto& script : scripts) {
    const std::string name = script.stem().string();
    int progress = level;  // the stored progress that opens its button, as CTest gives it
    std::smatch m;
    if (std::regex_search(name, m, std::regex("_progress_([1-9])"))) progress = std::stoi(m[1]);
    Sim sim(SimOptions{});
    if (!sim.loaded()) return err << "audit: the assets are broken\n", 1;
    if (run.storeProgress && !run.storeProgress(sim.options().store, progress)) return 1;
    if (!sim.start()) return err << "audit: cannot start the game\n", 1;
    TargetAudit audit(sim.engine());
    size_t without = 0;  // the next frame with no tap, once a moment
    bool haveWithout = false;
    TapProbe probe = [&](const Clip&, float x, float y) {
      if (!haveWithout && !(haveWithout = hashAfter(sim.engine(), false, x, y, without))) return true;
      size_t with = 0;
      return !hashAfter(sim.engine(), true, x, y, with) || without != with;
    };
    const bool drawing = !run.pictures.empty() && run.at.empty() && name == run.area + "_solution";
    sim.beforeTap = [&](const std::string& where) {
      bool ok = true;
      bool locked = sim.query("locked", ok) == "true" && ok;
      haveWithout = false;
      auto got = audit.audit(where, locked, probe);
      ++states;
      rows.insert(rows.end(), got.begin(), got.end());
      if (!run.pictures.empty() && std::count(run.at.begin(), run.at.end(), where)) {
        std::string file = where;
        std::replace(file.begin(), file.end(), ':', '-');
        fs::create_directories(run.pictures, ec);
        sim.shot((fs::path(run.pictures) / (file + ".png")).string(), [&](SDL_Surface* s) { audit.drawOver(s); });
      }
      const bool inLevel = sim.query("scene", ok).rfind("Level", 0) == 0;
      if (drawing && inLevel && audit.lastLive() > bestLive) {  // the moment with the most to tap
        bestLive = audit.lastLive();
        fs::create_directories(run.pictures, ec);
        sim.shot((fs::path(run.pictures) / (run.area + "-taps.png")).string(), [&](SDL_Surface* s) { audit.drawOver(s); });
      }
    };
    std::ifstream in(script);
    std::ostringstream quiet;
    if (sim.run(in, script.string(), quiet, err) != 0) ++failed;
  }

  // each button's worst moment, with how many of its moments fall short; then, if asked, every row
  struct Worst { TargetRow row; int moments = 0, shortOnes = 0; };
  std::map<std::string, Worst> worst;
  auto badness = [](const TargetRow& x) {
    return std::make_tuple(!x.isShort(), x.shapeSquare >= AuditRules::kSquare ? x.square : -1, x.reachedShare, x.onStage);
  };
  int shortRows = 0;
  for (auto& r : rows) {
    auto [it, fresh] = worst.try_emplace(r.button, Worst{r});
    if (!fresh && badness(r) < badness(it->second.row)) it->second.row = r;
    ++it->second.moments;
    if (r.isShort()) ++it->second.shortOnes, ++shortRows;
  }
  out << "| level | state | button | reachable square | on stage | short |\n|---|---|---|---|---|---|\n";
  for (auto& [b, w] : worst) printRow(out, run.area, w.row, w.shortOnes, w.moments);
  if (run.all)
    for (auto& r : rows) printRow(out, run.area, r, r.isShort(), 1);
  out << run.area << ": " << scripts.size() << " scenarios, " << states << " moments before a tap, " << rows.size()
      << " live targets read, " << shortRows << " short";
  if (failed) out << ", " << failed << " scenarios failed";
  out << "\n";
  return shortRows || failed ? 1 : 0;
}

}  // namespace tt
