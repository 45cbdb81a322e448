#include "assets.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <tuple>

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

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool plainName(const std::string& n) {
  static const std::regex re("[A-Za-z0-9_\\-]+/[A-Za-z0-9_\\-]+");
  return std::regex_match(n, re);
}

// The file of a name in the last asset folder that has it ("" when none does).
std::string Library::findFile(std::string (*fileOf)(const std::string&, const std::string&), const std::string& name) const {
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    if (fs::exists(fileOf(*r, name))) return fileOf(*r, name);
  return "";
}

std::string Library::fontPath(const std::string& font) const {
  for (auto r = roots_.rbegin(); r != roots_.rend(); ++r)
    for (const char* ext : {".ttf", ".otf"}) {
      std::string p = *r + "/fonts/" + font + ext;
      if (fs::exists(p)) return p;
    }
  for (auto& d : fontDirs)
    for (const char* ext : {".ttf", ".otf"})
      if (fs::exists(d + "/" + font + ext)) return d + "/" + font + ext;
  return "";
}

const Symbol* Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

void Library::loadFile(const std::string& root, const std::string& file) {
  std::string text;
  if (!readFile(file, text)) return error(fs::relative(file, root).string() + ": cannot be read");
  loadText(root, file, text);
}

void Library::loadText(const std::string& root, const std::string& file, const std::string& text) {
  std::string rel = fs::path(file).lexically_relative(root).string();
  try {
    loadSymbols(rel, text);
  } catch (const std::exception& e) {  // a number past double range, say: the file is broken, not the game
    error(rel + ": malformed JSON: " + e.what());
  }
}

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
    s->active.assign(s->frames + 1, {});
    s->changes.assign(s->frames + 2, 0);
    for (size_t li = 0; li < s->layers.size(); ++li)
      for (size_t si = 0; si < s->layers[li].size(); ++si) {
        const Span& sp = s->layers[li][si];
        if (sp.symbolName.empty() ? !sp.art : !sp.symbol) continue;
        for (int f = sp.from; f <= sp.to; ++f) s->active[f].emplace_back(int(li), int(si));
        s->changes[sp.from] = 1;
        s->changes[sp.to + 1] = 1;
      }
    s->maxChildren = 0;
    for (auto& a : s->active) s->maxChildren = std::max(s->maxChildren, a.size());
  }
  // a symbol that contains itself would never finish building
  std::map<const Symbol*, int> state;
  std::function<bool(const Symbol*, std::vector<std::string>&)> visit = [&](const Symbol* s, std::vector<std::string>& trail) {
    int& st = state[s];
    if (st == 2) return false;
    trail.push_back(s->name);
    if (st == 1) return true;
    st = 1;
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (sp.symbol && visit(sp.symbol, trail)) return true;
    st = 2;
    trail.pop_back();
    return false;
  };
  for (auto& [name, s] : symbols_) {
    std::vector<std::string> trail;
    if (visit(s.get(), trail)) {
      std::string t;
      for (auto& n : trail) t += (t.empty() ? "" : " > ") + n;
      error(s->file + ": symbol \"" + name + "\": layers: contains itself (" + t + ")");
      for (auto& layer : s->layers)
        for (auto& sp : layer) sp.symbol = nullptr;  // break the loop so nothing builds forever
      std::fill(s->changes.begin(), s->changes.end(), 1);
      Symbol* sym = s.get();  // a lambda may not capture a structured binding (clang)
      for (auto& a : sym->active) a.erase(std::remove_if(a.begin(), a.end(), [sym](auto p) {
        return !sym->layers[p.first][p.second].art; }), a.end());
    }
  }
}

bool Library::loadString(const std::string& text, const std::string& fileName, const std::string& root) {
  if (roots_.empty() || roots_.back() != root) roots_.push_back(root);
  std::string path = root + "/" + fileName;
  loadText(root, path, text);
  resolve();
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
  for (auto& root : roots_) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    std::string last = root;
    while (!ec && it != end) {
      std::error_code fe;
      last = it->path().string();
      if (it->is_regular_file(fe) && it->path().extension() == ".json") files.push_back(last);
      it.increment(ec);
    }
    if (ec) error(last + ": an asset folder cannot be read: " + ec.message());
    std::sort(files.begin(), files.end());
    for (auto& f : files) loadFile(root, f);
  }
  resolve();
  return errors_.empty();
}

std::vector<std::string> Library::checkScripts() const {
  std::vector<std::string> out;
  for (auto& [name, info] : classRegistry()) {
    const Symbol* s = symbol(name);
    if (!s) {
      out.push_back("class " + name + ": no symbol \"" + name + "\" in the assets");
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
