// Preloaded under the simulator (LD_PRELOAD): makes opening or reading the save fail, so the tests can see
// what a phone's failing storage does to a child's progress. TT_FAULTS lists the faults, ';' between them:
//   CALL:NAME:ERRNO:COUNT   CALL is open or read, NAME the file's own name (the last part of its path),
//   ERRNO one of EACCES EIO ENOSPC, COUNT how many calls fail (* for every one).
// How many calls were made to fail is written to the file TT_FAULTS_LOG at exit.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Fault {
  char call[8], name[128];
  int err, left;  // left < 0: every call
};
Fault faults[8];
int nFaults = -1, injected = 0;
Fault* watched[1024];  // the read fault of the file each fd is open on

void parse() {
  if (nFaults >= 0) return;
  nFaults = 0;
  const char* spec = std::getenv("TT_FAULTS");
  if (!spec) return;
  char buf[1024];
  std::snprintf(buf, sizeof buf, "%s", spec);
  for (char* save = nullptr, *item = strtok_r(buf, ";", &save); item && nFaults < 8; item = strtok_r(nullptr, ";", &save)) {
    char call[8] = "", name[128] = "", err[16] = "", count[8] = "";
    if (std::sscanf(item, "%7[^:]:%127[^:]:%15[^:]:%7s", call, name, err, count) != 4) continue;
    Fault& f = faults[nFaults++];
    std::snprintf(f.call, sizeof f.call, "%s", call);
    std::snprintf(f.name, sizeof f.name, "%s", name);
    f.err = !std::strcmp(err, "EACCES") ? EACCES : !std::strcmp(err, "ENOSPC") ? ENOSPC : EIO;
    f.left = count[0] == '*' ? -1 : std::atoi(count);
  }
}

Fault* match(const char* call, const char* path) {
  parse();
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  for (int i = 0; i < nFaults; ++i)
    if (!std::strcmp(faults[i].call, call) && !std::strcmp(faults[i].name, base)) return &faults[i];
  return nullptr;
}

bool fire(Fault* f) {
  if (!f || f->left == 0) return false;
  if (f->left > 0) --f->left;
  ++injected;
  errno = f->err;
  return true;
}

struct Report {
  ~Report() {
    if (const char* log = std::getenv("TT_FAULTS_LOG"))
      if (FILE* out = std::fopen(log, "w")) std::fprintf(out, "%d\n", injected), std::fclose(out);
  }
} report;

template <class F>
F next(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

int opened(const char* path, int fd) {
  if (fd >= 0 && fd < 1024) watched[fd] = match("read", path);
  return fd;
}

}  // namespace

extern "C" {

static int openAs(const char* real, const char* path, int flags, va_list ap) {
  mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0;
  if (fire(match("open", path))) return -1;
  return opened(path, next<int (*)(const char*, int, ...)>(real)(path, flags, mode));
}

int open(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  int fd = openAs("open", path, flags, ap);
  va_end(ap);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list ap;
  va_start(ap, flags);
  int fd = openAs("open64", path, flags, ap);
  va_end(ap);
  return fd;
}

ssize_t read(int fd, void* buf, size_t n) {
  if (fd >= 0 && fd < 1024 && fire(watched[fd])) return -1;
  return next<ssize_t (*)(int, void*, size_t)>("read")(fd, buf, n);
}

int close(int fd) {
  if (fd >= 0 && fd < 1024) watched[fd] = nullptr;
  return next<int (*)(int)>("close")(fd);
}

}  // extern "C"
