#include "assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "assets_ahead.h"
#include "assets_io.h"
#include "engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace tt {
std::string artFile(const std::string& root, const std::string& name) {
  auto slash = name.find('/');
  if (slash == std::string::npos) return "";
  return root + "/" + name.substr(0, slash) + "/art/" + name.substr(slash + 1) + ".svg";
}
std::string soundFile(const std::string& root, const std::string& name) {
  auto slash = name.find('/');
  if (slash == std::string::npos) return "";
  return root + "/" + name.substr(0, slash) + "/sounds/" + name.substr(slash + 1) + ".ogg";
}

std::string readFile(const std::string& path, std::string& out, size_t limit) {
  out.clear();
  // non-blocking, so a FIFO without a writer cannot hold the start; then only regular files are read
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot read " + path + ": " + std::strerror(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) return "cannot read " + path + ": " + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return path + " is not a regular file";
  if (uint64_t(st.st_size) > limit)
    return path + " is too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(limit) + ")";
  out.resize(size_t(st.st_size));
  size_t got = 0;
  for (;;) {
    if (got == out.size()) {
      // the file may have grown since fstat: one byte more than the limit allows is enough to know
      if (out.size() > limit) {
        out.clear();
        return path + " is too large (at most " + std::to_string(limit) + " bytes)";
      }
      out.resize(std::min(limit + 1, out.size() + 4096));
    }
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      out.clear();
      return "cannot read " + path + ": " + std::strerror(e);
    }
    if (n == 0) break;
    got += size_t(n);
  }
  out.resize(got);
  return "";
}

// area/name by hand: a regular expression on a long name overflows the stack
bool plainName(const std::string& n) {
  if (n.size() > kMaxNameLength) return false;
  auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  size_t slash = n.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == n.size()) return false;
  for (size_t i = 0; i < n.size(); ++i)
    if (i != slash && !part(n[i])) return false;
  return true;
}

// The file of a name in the last asset folder that has it ("" when none does).
std::string Library::findFile(std::string (*fileOf)(const std::string&, const std::string&), const std::string& name) const {
  std::error_code ec;  // a name the file system cannot take is not found, never an exception
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    if (fs::exists(fileOf(*r, name), ec)) return fileOf(*r, name);
  return "";
}

std::string Library::fontPath(const std::string& font) const {
  // a font is a plain name in fonts/, never a way elsewhere
  if (font.empty() || font.size() > kMaxNameLength) return "";
  for (char c : font)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return "";
  std::error_code ec;
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    for (const char* ext : {".ttf", ".otf"}) {
      std::string p = *r + "/fonts/" + font + ext;
      if (fs::exists(p, ec)) return p;
    }
  for (auto& d : fontDirs)
    for (const char* ext : {".ttf", ".otf"})
      if (fs::exists(d + "/" + font + ext, ec)) return d + "/" + font + ext;
  return "";
}

const Symbol* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

void Library::loadFile(const std::string& root, const std::string& file) {
  if (JsonAhead* j = ahead_ ? ahead_->json(file) : nullptr) {
    if (!j->readError.empty()) return error(j->readError);
    return loadText(root, file, j->text, j->parsed ? &j->doc : nullptr);
  }
  std::string text;
  if (std::string why = readFile(file, text, kMaxSymbolFileBytes); !why.empty()) return error(why);
  loadText(root, file, text);
}

void Library::loadText(const std::string& root, const std::string& file, const std::string& text, const JsonDoc* parsed) {
  std::string rel = fs::path(file).lexically_relative(root).string();
  try {
    loadSymbols(rel, text, parsed);
  } catch (const std::exception& e) {  // a number past double range, say: the file is broken, not the game
    error(rel + ": malformed JSON: " + e.what());
  }
}

namespace {

std::string trailText(const std::vector<const Symbol*>& path) {
  std::string t;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path.size() > 8 && i == 4) {  // a long chain: its ends say enough
      t += " > ...";
      i = path.size() - 4;
    }
    t += (t.empty() ? "" : " > ") + path[i]->name;
  }
  return t;
}

}  // namespace

// Links spans to their symbols, then walks the symbol graph (by hand: its depth is the files' to choose)
// to cut what could never be built: a symbol inside itself, nesting past kMaxNesting, a subtree of more
// than kMaxClips clips. Last the per-frame tables, within their budgets.
void Library::resolve() {
  for (auto& [name, s] : symbols_) {
    for (size_t li = 0; li < s->layers.size(); ++li)
      for (size_t si = 0; si < s->layers[li].size(); ++si) {
        Span& sp = s->layers[li][si];
        if (sp.symbolName.empty()) continue;
        sp.symbol = symbol(sp.symbolName);
        if (!sp.symbol)
          error(s->file + ": symbol \"" + name + "\": layers[" + std::to_string(li) + "][" + std::to_string(si) +
                "].symbol: unknown symbol \"" + sp.symbolName + "\"");
      }
  }
  struct Info {
    int state = 0;       // 0 not seen, 1 on the walk, 2 done
    int depth = 0;       // symbols nested, itself included
    uint64_t clips = 0;  // the most clips its instance holds at once, itself included
    bool refused = false;
    const Symbol* deepest = nullptr;  // the child through which the depth is reached
  };
  std::unordered_map<const Symbol*, Info> info;
  info.reserve(symbols_.size());  // no rehash: references into it stay good
  struct Step {
    Symbol* s;
    size_t li = 0, si = 0;
  };
  auto cutAll = [](Symbol* s) {
    for (auto& layer : s->layers)
      for (auto& sp : layer) sp.symbol = nullptr;
  };
  auto finish = [&](Symbol* s) {
    Info& in = info[s];
    in.state = 2;
    bool childRefused = false;
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (sp.symbol) {
          const Info& ci = info[sp.symbol];
          childRefused = childRefused || ci.refused;
          if (ci.depth + 1 > in.depth) in.depth = ci.depth + 1, in.deepest = sp.symbol;
        }
    if (!in.depth) in.depth = 1;
    // the most clips alive at once: children of overlapping spans add up, each with its own subtree
    std::vector<std::pair<int, int64_t>> ev;
    for (auto& layer : s->layers)
      for (auto& sp : layer) {
        if (sp.symbolName.empty() ? !sp.art : !sp.symbol) continue;
        int64_t w = sp.symbol ? int64_t(info[sp.symbol].clips) : 1;
        ev.emplace_back(sp.from, w);
        ev.emplace_back(sp.to + 1, -w);
      }
    std::sort(ev.begin(), ev.end());
    int64_t cur = 0, most = 0;
    for (auto& [f, w] : ev) most = std::max(most, cur += w);
    in.clips = std::min<uint64_t>(1 + uint64_t(most), kMaxClips + 1);  // saturates: 2^40 stays a number
    if (childRefused) {
      in.refused = true;  // the fault is named at the child
    } else if (in.depth > kMaxNesting) {
      std::vector<const Symbol*> path;
      for (const Symbol* p = s; p; p = info[p].deepest) path.push_back(p);
      error(s->file + ": symbol \"" + s->name + "\": layers: symbols nested more than " + std::to_string(kMaxNesting) +
            " deep (" + trailText(path) + ")");
      in.refused = true;
    } else if (in.clips > kMaxClips) {
      error(s->file + ": symbol \"" + s->name + "\": layers: an instance would hold more than " +
            std::to_string(kMaxClips) + " clips");
      in.refused = true;
    }
    if (in.refused) {  // nothing of it is built
      cutAll(s);
      in.depth = 1;
      in.clips = 1;
    }
  };
  for (auto& [name, root] : symbols_) {
    if (info[root.get()].state) continue;
    std::vector<Step> walk{{root.get()}};
    info[root.get()].state = 1;
    while (!walk.empty()) {
      Step& st = walk.back();
      Symbol* s = st.s;
      Symbol* next = nullptr;
      while (!next && st.li < s->layers.size()) {
        if (st.si >= s->layers[st.li].size()) {
          ++st.li, st.si = 0;
          continue;
        }
        Span& sp = s->layers[st.li][st.si++];
        if (!sp.symbol) continue;
        Symbol* child = const_cast<Symbol*>(sp.symbol);
        Info& ci = info[child];
        if (ci.state == 1) {  // back onto the walk: the symbol contains itself
          std::vector<const Symbol*> path;
          size_t k = 0;
          while (walk[k].s != child) ++k;
          for (; k < walk.size(); ++k) path.push_back(walk[k].s);
          path.push_back(child);
          error(s->file + ": symbol \"" + s->name + "\": layers: contains itself (" + trailText(path) + ")");
          sp.symbol = nullptr;  // break the loop so nothing builds forever
        } else if (ci.state == 0) {
          ci.state = 1;
          next = child;
        }
      }
      if (next) walk.push_back({next});
      else {
        finish(s);
        walk.pop_back();
      }
    }
  }
  // the per-frame tables: bounded for each symbol and for the whole library, checked before they are made
  uint64_t allFrames = 0, allPlaced = 0;
  size_t pastBudget = 0;  // symbols refused once the library's budget is spent: the first is named
  for (auto& [name, s] : symbols_) {
    uint64_t placed = 0;
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (sp.symbolName.empty() ? sp.art != nullptr : sp.symbol != nullptr) placed += uint64_t(sp.to - sp.from + 1);
    std::string over;
    if (placed > kMaxPlacements)
      over = "its spans fill " + std::to_string(placed) + " frame places, at most " + std::to_string(kMaxPlacements);
    else if (allFrames + uint64_t(s->frames) > kMaxLibraryFrames)
      over = "the symbols' frames pass " + std::to_string(kMaxLibraryFrames) + " in all";
    else if (allPlaced + placed > kMaxLibraryPlacements)
      over = "the symbols' spans fill more than " + std::to_string(kMaxLibraryPlacements) + " frame places in all";
    if (!over.empty()) {
      if (placed > kMaxPlacements || !pastBudget++) error(s->file + ": symbol \"" + name + "\": frames: too big: " + over);
      s->layers.clear();  // an empty clip of one frame instead
      s->frames = 1;
      placed = 0;
    }
    allFrames += uint64_t(s->frames);
    allPlaced += placed;
    // one flat table: each frame's count from the spans' ends, then the pairs in layer order
    const size_t n = size_t(s->frames) + 1;
    s->changes.assign(n + 1, 0);
    std::vector<int64_t> count(n + 1, 0);
    auto shown = [](const Span& sp) { return sp.symbolName.empty() ? sp.art != nullptr : sp.symbol != nullptr; };
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (shown(sp)) {
          ++count[size_t(sp.from)];
          --count[size_t(sp.to) + 1];
          s->changes[sp.from] = 1;
          s->changes[sp.to + 1] = 1;
        }
    s->activeAt.assign(n + 1, 0);
    s->maxChildren = 0;
    int64_t on = 0;  // spans placed on frame f
    for (size_t f = 0; f < n; ++f) {
      on += count[f];
      s->maxChildren = std::max(s->maxChildren, size_t(on));
      s->activeAt[f + 1] = s->activeAt[f] + uint32_t(on);
    }
    s->placed.resize(s->activeAt[n]);
    std::vector<uint32_t> at(s->activeAt.begin(), s->activeAt.end() - 1);
    for (size_t li = 0; li < s->layers.size(); ++li)
      for (size_t si = 0; si < s->layers[li].size(); ++si) {
        const Span& sp = s->layers[li][si];
        if (!shown(sp)) continue;
        for (int f = sp.from; f <= sp.to; ++f) s->placed[at[size_t(f)]++] = {int(li), int(si)};
      }
  }
  if (pastBudget > 1) error("and " + std::to_string(pastBudget - 1) + " more symbols past the budget of frames, refused");
}

bool Library::loadString(const std::string& text, const std::string& fileName, const std::string& root) {
  // Repeated calls with the same root do not pile up entries. The folder is still needed for any
  // art, sounds or fonts the text names.
  if (roots_.empty() || roots_.back() != root) roots_.push_back(root);
  std::string path = root + "/" + fileName;
  loadText(root, path, text);
  resolve();
  // Covers all errors held, so a fault from an earlier load makes this false as well.
  return errors_.empty();
}

bool Library::load(const std::vector<std::string>& folders) {
  for (auto& f : folders) {
    std::error_code ec;
    if (!fs::is_directory(f, ec)) {
      error(f + ": asset folder not found");
      continue;
    }
    roots_.push_back(fs::canonical(f).string());
  }
  if (roots_.empty()) return false;
  std::vector<std::vector<std::string>> filesOf;
  for (auto& root : roots_) {
    std::vector<std::string>& files = filesOf.emplace_back();
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    std::string last = root;
    while (!ec && it != end) {
      std::error_code fe;
      last = it->path().string();
      // a FIFO or a device by a symbol file's name is a fault the reader names, not a file to skip
      if (!it->is_directory(fe) && it->path().extension() == ".json") files.push_back(last);
      it.increment(ec);
    }
    if (ec) error(last + ": an asset folder cannot be read: " + ec.message());
    std::sort(files.begin(), files.end());
  }
  std::vector<std::string> all;
  for (auto& files : filesOf) all.insert(all.end(), files.begin(), files.end());
  ahead_ = std::make_shared<ReadAhead>(all, roots_, std::min(8u, std::thread::hardware_concurrency()));
  for (size_t r = 0; r < roots_.size(); ++r)
    for (auto& f : filesOf[r]) loadFile(roots_[r], f);
  ahead_.reset();  // pictures and sounds no symbol uses are read again if the game asks for them
  resolve();
  checkFonts();
  return errors_.empty();
}

std::vector<std::string> Library::checkScripts(bool absent) const {
  std::vector<std::string> out;
  for (auto& [name, info] : classRegistry()) {
    const Symbol* s = symbol(name);
    if (!s) {
      if (absent) out.push_back("class " + name + ": no symbol \"" + name + "\" in the assets");
      continue;
    }
    for (auto& l : info.needs.labels)
      if (!s->label(l)) out.push_back(s->file + ": symbol \"" + name + "\": labels: script needs label \"" + l + "\"");
    if (info.needs.minFrames > s->frames)
      out.push_back(s->file + ": symbol \"" + name + "\": frames: script has a cue on frame " +
                    std::to_string(info.needs.minFrames) + " but the symbol has " + std::to_string(s->frames));
    for (auto& path : info.needs.children) {
      const Symbol* cur = s;
      size_t i = 0;
      bool ok = true;
      while (ok && i <= path.size()) {
        size_t j = path.find('.', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        const Symbol* next = nullptr;
        for (auto& layer : cur->layers)
          for (auto& sp : layer)
            if (sp.child == part && sp.symbol) next = sp.symbol;
        if (!next) ok = false;
        else cur = next;
        i = j + 1;
      }
      if (!ok) out.push_back(s->file + ": symbol \"" + name + "\": layers: script needs child \"" + path + "\"");
    }
  }
  return out;
}

}  // namespace tt
