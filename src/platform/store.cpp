/*
 * Keeps a small JSON object in memory and moves it to and from one file without losing an earlier
 * save. Opening checks the name, clears leftover temporary files and loads; get and set then touch
 * only memory until flush writes everything out. A file that is damaged or unreadable is renamed
 * aside instead of being replaced, with unreadable_ carrying that duty from load to the next
 * flush. Failures end up as text in error_, built from errno.
 */
#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Removes NAME.json.tmp* left by a write that was killed before its rename.
void removeStaleTemps(const std::string& dir, const std::string& file) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  std::string prefix = file + ".tmp";
  while (dirent* e = ::readdir(d))
    if (std::string(e->d_name).rfind(prefix, 0) == 0) ::unlinkat(::dirfd(d), e->d_name, 0);
  ::closedir(d);
}

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& dir, const std::string& name) {
  // The only case that gives nullptr; load failures still return a usable, empty store with
  // lastError set.
  if (!validName(name)) return nullptr;
  std::string path = (dir.empty() ? std::string(".") : dir) + "/" + name + ".json";
  std::unique_ptr<Store> store(new Store(dir.empty() ? "." : dir, path));
  removeStaleTemps(store->dir_, name + ".json");
  store->load();
  return store;
}

void Store::load() {
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No file yet is the normal first run and not an error.
    if (errno != ENOENT) {
      error_ = "cannot read " + path_ + ": " + errnoText();
      // False when the file cannot even be seen, for example in a folder without search
      // permission; flush checks again before it moves anything.
      unreadable_ = exists(path_);
    }
    return;
  }
  std::string text;
  char buf[4096];
  bool readOk = true;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = "cannot read " + path_ + ": " + errnoText();
      readOk = false;
    }
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!readOk) {  // not proven damaged, and not ours to overwrite
    unreadable_ = true;
    return;
  }

  if (nesting(text) <= kMaxNesting) {
    // With exceptions off, bad text gives a discarded value, which is not an object. So an empty
    // file, broken JSON and a plain [1] all fall through to the damaged case.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
      data_ = std::move(parsed);
      return;
    }
  }
  // Damaged: start afresh, but keep the bytes aside so a parent could recover the progress.
  keepAside("damaged");
}

bool Store::keepAside(const char* why) {
  std::string aside = path_ + "." + why + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  // rename would silently replace an older kept file, so a second one within the same second gets
  // -1, the next -2.
  for (int n = 1; exists(target); ++n) target = aside + "-" + std::to_string(n);
  if (::rename(path_.c_str(), target.c_str()) == 0) {
    error_ = std::string(why) + " save kept aside as " + target;
    return true;
  }
  error_ = std::string(why) + " save, cannot keep it aside: " + errnoText();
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
  std::string text;
  try {
    // replace, not throw, on bad UTF-8: a save must never bring the game down
    text = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    error_ = std::string("cannot encode save: ") + e.what();
    return false;
  }

  if (!makeDirs(dir_)) return fail("cannot create " + dir_);
  if (unreadable_) {
    // the save we could not read may hold progress: it goes aside, never under the new file
    if (exists(path_) && !keepAside("unreadable")) return false;
    unreadable_ = false;
  }

  // In the same folder as the save, because rename cannot cross filesystems.
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + tmp);
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    fail("cannot write " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  // close can report a late write error, so the old save is replaced only after it succeeds.
  if (::close(fd) != 0) {
    fail("cannot write " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    fail("cannot replace " + path_);
    ::unlink(tmp.c_str());
    return false;
  }

  // Make the rename itself survive a power cut. Some filesystems cannot fsync a folder (EINVAL).
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new save is already in place here; false now means only that the rename may not survive a
  // power cut.
  if (dfd < 0) return fail("cannot open " + dir_);
  bool synced = ::fsync(dfd) == 0 || errno == EINVAL;
  if (!synced) fail("cannot sync " + dir_);
  ::close(dfd);
  if (synced) error_.clear();
  return synced;
}

}  // namespace tt
