/*
 * Turns a list of symbol files and asset folders into one job per file, then lets the calling
 * thread and a short-lived pool work through them. Each job writes to its own heap record, whose
 * address stays put while the maps grow, so the jobs need no lock. The constructor joins the pool
 * before it returns; the lookups after it read plain maps.
 */
#include "assets_ahead.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "assets_io.h"

namespace fs = std::filesystem;

namespace tt {

ReadAhead::ReadAhead(const std::vector<std::string>& jsonFiles, const std::vector<std::string>& roots, unsigned threads) {
  std::vector<std::function<void()>> work;
  // the biggest symbol files first: they bound the time
  std::vector<std::pair<uintmax_t, std::string>> bySize;
  for (auto& f : jsonFiles) {
    std::error_code ec;
    uintmax_t size = fs::file_size(f, ec);
    // A file whose size cannot be had counts as 0 and sorts last, but still gets its job, so the
    // failure ends up in readError.
    bySize.emplace_back(ec ? 0 : size, f);
  }
  std::sort(bySize.begin(), bySize.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& sized : bySize) {
    const std::string& f = sized.second;  // a lambda may not capture a structured binding (clang)
    auto& j = json_[f] = std::make_unique<JsonAhead>();
    JsonAhead* at = j.get();
    work.push_back([at, f] {
      at->readError = readFile(f, at->text, kMaxSymbolFileBytes);
      if (at->readError.empty()) at->parsed = at->doc.read(at->text, at->why);
    });
  }
  // every file of one kind in the areas' folders, once, with the work that reads it
  auto eachFile = [&roots](const char* folder, const char* ext, const std::function<void(const std::string&)>& fn) {
    for (auto& root : roots) {
      std::error_code ec;
      // With an error code, a root or kind folder that cannot be opened gives an empty walk
      // instead of an exception.
      for (auto& area : fs::directory_iterator(root, ec)) {
        std::error_code ae;
        for (auto& e : fs::directory_iterator(area.path() / folder, ae))
          if (e.path().extension() == ext) fn(e.path().string());
      }
    }
  };
  eachFile("art", ".svg", [&](const std::string& path) {
    // The same root listed twice finds each path again. The first record must stay, since a queued
    // job already points at it.
    if (art_.count(path)) return;
    ArtAhead* at = (art_[path] = std::make_unique<ArtAhead>()).get();
    work.push_back([at, path] {
      at->art = std::make_unique<Art>();
      at->readError = readFile(path, at->art->data, kMaxSvgBytes);
      if (at->readError.empty() && at->art->data.find("<svg") != std::string::npos) at->why = at->art->check();
    });
  });
  eachFile("sounds", ".ogg", [&](const std::string& path) {
    if (sound_.count(path)) return;
    SoundAhead* at = (sound_[path] = std::make_unique<SoundAhead>()).get();
    work.push_back([at, path] {
      // The bytes live only as long as the job: a sound leaves just its length or its fault.
      std::string data;
      at->readError = readFile(path, data, kMaxSoundBytes);
      if (at->readError.empty()) at->seconds = oggSeconds(data, &at->why);
    });
  });
  std::atomic<size_t> next{0};
  auto run = [&] {
    // Each fetch hands out an index once. Every worker overshoots by one to learn that the work is
    // done: 3 jobs and 2 workers leave the counter at 5.
    for (size_t i; (i = next++) < work.size();) work[i]();
  };
#ifdef __EMSCRIPTEN__
  threads = 1;  // the browser build has no threads
#endif
  // 8 threads for 3 jobs become 3, the caller and two in the pool; no jobs still gives 1, so the
  // subtraction-free loop below starts none.
  threads = std::max(1u, std::min<unsigned>(threads, unsigned(work.size())));
  std::vector<std::thread> pool;
  try {
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
  } catch (const std::system_error&) {  // no more threads to be had: fewer do it
  }
  run();
  // The workers use locals of this constructor, so they must end before it does.
  for (auto& t : pool) t.join();
}

JsonAhead* ReadAhead::json(const std::string& path) {
  auto it = json_.find(path);
  return it == json_.end() ? nullptr : it->second.get();
}

std::unique_ptr<ArtAhead> ReadAhead::takeArt(const std::string& path) {
  auto it = art_.find(path);
  if (it == art_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the record.
  auto a = std::move(it->second);
  art_.erase(it);
  return a;
}

std::unique_ptr<SoundAhead> ReadAhead::takeSound(const std::string& path) {
  auto it = sound_.find(path);
  if (it == sound_.end()) return nullptr;
  auto a = std::move(it->second);
  sound_.erase(it);
  return a;
}

}  // namespace tt
