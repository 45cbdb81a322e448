#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace tt {
namespace {

// With no slash allowed and the dot names refused, the path cannot leave its folder. Bytes above
// 127 fail too, so accented letters are out.
bool validName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string errnoText() { return std::strerror(errno); }

bool exists(const std::string& p) {
  struct stat st;
  // lstat does not follow links, so even a dangling link counts as a taken name.
  return ::lstat(p.c_str(), &st) == 0;
}

// mkdir -p; an existing directory is fine.
bool makeDirs(const std::string& dir) {
  if (dir.empty()) return true;
  // Starts at 1 so that the leading slash of an absolute path is not tried as an empty name. "a/b"
  // makes "a" at i = 1, then "a/b" at i = 3.
  for (size_t i = 1; i <= dir.size(); ++i) {
    if (i < dir.size() && dir[i] != '/') continue;
    std::string part = dir.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0) {
      if (errno != EEXIST) return false;
      struct stat st;
      // stat follows links here: a link to a folder will do as a folder.
      if (::stat(part.c_str(), &st) != 0) return false;
      if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
      }
    }
  }
  return true;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    // write may take only part of the text, so the loop goes on from where it stopped; a signal
    // before any byte was written just means another try.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// How deep the brackets of a JSON text go, outside strings (a save is two levels deep).
int nesting(const std::string& text) {
  int depth = 0, most = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') inString = true;
    else if (c == '{' || c == '[') most = std::max(most, ++depth);
    else if (c == '}' || c == ']') --depth;
  }
  return most;
}
constexpr int kMaxNesting = 64;

constexpr int kReadAttempts = 3;     // a save that fails to read is tried again at once before it counts as unreadable
constexpr off_t kMaxSave = 1 << 20;  // a save is a few dozen bytes; anything past this is not one

// Removes NAME.json.tmp* left by a write that was killed before its rename.
void removeStaleTemps(const std::string& dir, const std::string& file) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  std::string prefix = file + ".tmp";
  while (dirent* e = ::readdir(d))
    if (std::string(e->d_name).rfind(prefix, 0) == 0) ::unlinkat(::dirfd(d), e->d_name, 0);
  ::closedir(d);
}

enum class Plain { Missing, Ok, NotAFile, Failed };

// Reads a plain file whole. Never blocks on a FIFO or a device in its place, never reads past kMaxSave.
Plain readPlain(const std::string& path, std::string& text, std::string& why) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Plain::Missing;
    why = errnoText();
    return Plain::Failed;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    why = errnoText();
    ::close(fd);
    return Plain::Failed;
  }
  if (!S_ISREG(st.st_mode) || st.st_size > kMaxSave) {
    why = S_ISREG(st.st_mode) ? "too big for a save" : "not a file";
    ::close(fd);
    return Plain::NotAFile;
  }
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = errnoText();
      ::close(fd);
      return Plain::Failed;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > size_t(kMaxSave)) {
      why = "too big for a save";
      ::close(fd);
      return Plain::NotAFile;
    }
  }
  ::close(fd);
  return Plain::Ok;
}

// The JSON object a save's text holds, or a null json when it holds none.
nlohmann::json parseSave(const std::string& text) {
  if (nesting(text) > kMaxNesting) return nullptr;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : nullptr;
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& dir, const std::string& name, StoreRules rules) {
  if (!validName(name)) return nullptr;
  std::string path = (dir.empty() ? std::string(".") : dir) + "/" + name + ".json";
  std::unique_ptr<Store> store(new Store(dir.empty() ? "." : dir, path, std::move(rules)));
  store->load();
  return store;
}

Store::Read Store::readSave(nlohmann::json& out) {
  std::string text, why;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    switch (readPlain(path_, text, why)) {
      case Plain::Missing:
        return Read::Missing;
      case Plain::NotAFile:
        error_ = "damaged save: " + path_ + " is " + why;
        return Read::Damaged;
      case Plain::Failed:
        error_ = "cannot read " + path_ + ": " + why;
        continue;
      case Plain::Ok:
        out = parseSave(text);
        if (out.is_null()) {
          error_ = "damaged save: " + path_ + " is not a save";
          return Read::Damaged;
        }
        error_.clear();
        return Read::Ok;
    }
  }
  return Read::Unreadable;
}

void Store::take(const nlohmann::json& copy) {
  if (rules_.merge) rules_.merge(data_, copy);
  else data_ = copy;
}

void Store::load() {
  nlohmann::json save;
  switch (readSave(save)) {
    case Read::Missing: break;
    case Read::Damaged: aside_ = "damaged"; break;
    case Read::Unreadable: aside_ = "unreadable"; break;  // not proven damaged, and not ours to overwrite
    case Read::Ok:
      if (rules_.valid && !rules_.valid(save)) {
        aside_ = "invalid";
        error_ = path_ + " holds values the game never writes: read what it could, kept aside at the next save";
      }
      take(save);
      break;
  }
  readCopies();
}

// Every NAME.json.<something> beside the save: copies kept aside earlier, and writes cut before their rename.
void Store::readCopies() {
  std::string file = path_.substr(path_.rfind('/') + 1);
  if (!rules_.merge) return removeStaleTemps(dir_, file);
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir_.c_str())) {
    while (dirent* e = ::readdir(d))
      if (std::string(e->d_name).rfind(file + ".", 0) == 0) names.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  for (auto& n : names) {
    std::string text, why;
    std::string p = dir_ + "/" + n;
    if (readPlain(p, text, why) != Plain::Ok) continue;
    nlohmann::json copy = parseSave(text);
    if (!copy.is_null()) take(copy);
    else if (n.rfind(file + ".tmp", 0) == 0) ::unlink(p.c_str());  // a write cut short holds nothing
  }
}

bool Store::keepAside(bool& moved) {
  std::string aside = path_ + "." + aside_ + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  for (int n = 1; exists(target); ++n) target = aside + "-" + std::to_string(n);
  // a second name for the same bytes: the save stays in its place until the new one replaces it
  if (::link(path_.c_str(), target.c_str()) == 0) return true;
  // no second names here (or a folder in its place): moved, the new save is still whole beside it
  if (::rename(path_.c_str(), target.c_str()) == 0) return moved = true;
  error_ = aside_ + " save, cannot keep it aside as " + target + ": " + errnoText();
  return false;
}

const nlohmann::json& Store::get(const std::string& key) const {
  // Shared by all misses, so the returned reference stays valid after the call.
  static const nlohmann::json none;
  auto it = data_.find(key);
  return it == data_.end() ? none : *it;
}

void Store::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

bool Store::onDisk() const { return exists(path_); }

// Call it straight after the failing call: close or unlink could change errno first. The false
// lets callers return it directly.
bool Store::fail(const std::string& what) {
  error_ = what + ": " + errnoText();
  return false;
}

bool Store::flush() {
  if (aside_ == "unreadable" && rules_.merge) {  // tried again: it may read now, and what it holds is kept
    nlohmann::json save;
    switch (readSave(save)) {
      case Read::Missing: aside_.clear(); break;
      case Read::Damaged: aside_ = "damaged"; break;
      case Read::Unreadable: break;
      case Read::Ok:
        take(save);
        aside_ = rules_.valid && !rules_.valid(save) ? "invalid" : "";
        break;
    }
  }
  std::string text;
  try {
    // replace, not throw, on bad UTF-8: a save must never bring the game down
    text = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    error_ = std::string("cannot encode save: ") + e.what();
    return false;
  }

  if (!makeDirs(dir_)) return fail("cannot create " + dir_);
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + tmp);
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    fail("cannot write " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    fail("cannot write " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  // The new save is whole on disk: only now may the old one go aside (it may hold progress we could not read).
  bool moved = false;
  if (!aside_.empty() && exists(path_) && !keepAside(moved)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    fail("cannot replace " + path_);
    if (!moved) ::unlink(tmp.c_str());  // else it is the newest copy there is: the next open reads it
    return false;
  }
  aside_.clear();
  removeStaleTemps(dir_, path_.substr(path_.rfind('/') + 1));  // what they held was read at the open

  // Make the rename itself survive a power cut. Some filesystems cannot fsync a folder (EINVAL).
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return fail("cannot open " + dir_);
  bool synced = ::fsync(dfd) == 0 || errno == EINVAL;
  if (!synced) fail("cannot sync " + dir_);
  ::close(dfd);
  if (synced) error_.clear();
  return synced;
}

}  // namespace tt
