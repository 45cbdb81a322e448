#include "platform/store.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tt {
namespace {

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
  return ::lstat(p.c_str(), &st) == 0;
}

// mkdir -p; an existing directory is fine.
bool makeDirs(const std::string& dir) {
  if (dir.empty()) return true;
  for (size_t i = 1; i <= dir.size(); ++i) {
    if (i < dir.size() && dir[i] != '/') continue;
    std::string part = dir.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0) {
      if (errno != EEXIST) return false;
      struct stat st;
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

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& dir, const std::string& name) {
  if (!validName(name)) return nullptr;
  std::string path = (dir.empty() ? std::string(".") : dir) + "/" + name + ".json";
  std::unique_ptr<Store> store(new Store(dir.empty() ? "." : dir, path));
  store->load();
  return store;
}

void Store::load() {
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) error_ = "cannot read " + path_ + ": " + errnoText();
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
  if (!readOk) return;  // not proven damaged: leave it where it is

  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }

  // Damaged: start afresh, but keep the bytes aside so a parent could recover the progress.
  std::string aside = path_ + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = aside;
  for (int n = 1; exists(target); ++n) target = aside + "-" + std::to_string(n);
  if (::rename(path_.c_str(), target.c_str()) == 0)
    error_ = "damaged save kept aside as " + target;
  else
    error_ = "damaged save, cannot keep it aside: " + errnoText();
}

const nlohmann::json& Store::get(const std::string& key) const {
  static const nlohmann::json none;
  auto it = data_.find(key);
  return it == data_.end() ? none : *it;
}

void Store::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

bool Store::onDisk() const { return exists(path_); }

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
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    fail("cannot replace " + path_);
    ::unlink(tmp.c_str());
    return false;
  }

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
