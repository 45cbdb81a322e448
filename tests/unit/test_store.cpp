#include "platform/store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kName = "tofli_v1_5";

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tt_store_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  static void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Files in `dir` whose names start with `prefix`.
  static std::vector<fs::path> filesStarting(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }

  fs::path root;
};

// Runs fn in a child as the nobody user (the tests run as root, who reads every file); the child's
// exit code is fn's result: 0 for "as it should be". -1 when the child cannot become nobody.
int asNobody(const std::function<int()>& fn) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(99);
    _exit(fn());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? (WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status)) : 98;
}

TEST_F(StoreTest, RoundTripAcrossOpens) {
  std::string dir = (root / "saves" / "deep").string();  // created on flush
  auto s = tt::Store::open(dir, kName);
  ASSERT_TRUE(s);
  s->set("levelCompleted", 7);
  s->set("levelCompleted", 8);
  ASSERT_TRUE(s->flush()) << s->lastError();
  EXPECT_EQ(s->lastError(), "");
  EXPECT_EQ(s->path(), dir + "/tofli_v1_5.json");

  auto again = tt::Store::open(dir, kName);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->get("levelCompleted"), 8);
  EXPECT_TRUE(again->get("other").is_null());
  EXPECT_FALSE(fs::exists(dir + "/tofli_v1_5.json.tmp"));
}

TEST_F(StoreTest, MissingFileIsEmptyAndNothingWrittenUntilFlush) {
  std::string dir = (root / "fresh").string();
  auto s = tt::Store::open(dir, kName);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->get("levelCompleted").is_null());
  EXPECT_FALSE(s->onDisk());
  EXPECT_EQ(s->lastError(), "");
  s->set("levelCompleted", 1);
  EXPECT_FALSE(s->onDisk());
  EXPECT_FALSE(fs::exists(dir));
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(s->onDisk());
}

TEST_F(StoreTest, DamagedFileReadsEmptyAndIsKeptAsideOnceANewSaveIsWritten) {
  const std::vector<std::string> cases = {
      std::string("\x00\xff\x13garbage", 10),
      R"({"levelCompleted": 4)",
      "[1, 2, 3]",
      "",
  };
  fs::path file = root / "tofli_v1_5.json";
  for (const auto& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    fs::remove_all(root);
    fs::create_directory(root);
    writeFile(file, bytes);

    auto s = tt::Store::open(root.string(), kName);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->get("levelCompleted").is_null());
    EXPECT_NE(s->lastError(), "");
    EXPECT_EQ(readFile(file), bytes) << "nothing moves before a good save is on disk";
    s->set("levelCompleted", 2);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(readFile(file), R"({"levelCompleted":2})");
    auto aside = filesStarting(root, "tofli_v1_5.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), bytes);

    // A second damage (same second, most likely) must not clobber the first one kept aside.
    writeFile(file, "oops");
    s = tt::Store::open(root.string(), kName);
    ASSERT_TRUE(s->flush());
    aside = filesStarting(root, "tofli_v1_5.json.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(readFile(aside[0]), readFile(aside[1]));
  }
}

// A FIFO, a folder or a huge file in the save's place: read as damaged at once (never waited on), moved
// aside at the first good save.
TEST_F(StoreTest, WhatIsNoFileInTheSavesPlaceNeitherBlocksNorIsLost) {
  fs::path file = root / "tofli_v1_5.json";
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    fs::remove_all(root);
    fs::create_directory(root);
    if (kind == 0) ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    if (kind == 1) fs::create_directory(file);
    if (kind == 2) writeFile(file, "{\"levelCompleted\":3,\"pad\":\"" + std::string(2 << 20, 'x') + "\"}");
    auto s = tt::Store::open(root.string(), kName);
    EXPECT_TRUE(s->get("levelCompleted").is_null());
    EXPECT_NE(s->lastError().find("damaged save"), std::string::npos) << s->lastError();
    s->set("levelCompleted", 2);
    ASSERT_TRUE(s->flush()) << s->lastError();
    EXPECT_EQ(readFile(file), R"({"levelCompleted":2})");
    EXPECT_EQ(filesStarting(root, "tofli_v1_5.json.damaged-").size(), 1u);
  }
}

TEST_F(StoreTest, BadNamesRefused) {
  for (std::string bad : {"", ".", "..", "a/b", "../up", "/abs", "with space", "t\xc3\xb6", "x\\y"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(tt::Store::open(root.string(), bad), nullptr);
  }
  for (std::string good : {"tofli_v1_5", "a.b-c_D9", "...x"}) {
    SCOPED_TRACE(good);
    EXPECT_NE(tt::Store::open(root.string(), good), nullptr);
  }
  EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(StoreTest, ReadOnlyFolderFailsAndKeepsOldFile) {
  auto s = tt::Store::open(root.string(), kName);
  s->set("levelCompleted", 3);
  ASSERT_TRUE(s->flush());
  std::string before = readFile(s->path());

  ASSERT_EQ(chmod(root.c_str(), 0500), 0);
  {
    fs::path probe = root / "probe";
    if (std::ofstream(probe).good()) {
      fs::remove(probe);
      GTEST_SKIP() << "running as root: a read-only folder still takes writes";
    }
  }
  s->set("levelCompleted", 4);
  EXPECT_FALSE(s->flush());
  EXPECT_NE(s->lastError(), "");
  EXPECT_EQ(s->get("levelCompleted"), 4);  // memory keeps what was set
  EXPECT_EQ(readFile(s->path()), before);
  EXPECT_FALSE(fs::exists(s->path() + ".tmp"));
}

// A full disk, even for root: a child whose files may not grow past a few bytes.
TEST_F(StoreTest, FullDiskFailsAndKeepsOldFile) {
  {
    auto s = tt::Store::open(root.string(), kName);
    s->set("levelCompleted", 3);
    ASSERT_TRUE(s->flush());
  }
  const std::string before = readFile(root / (std::string(kName) + ".json"));
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    rlimit lim{8, 8};
    setrlimit(RLIMIT_FSIZE, &lim);
    auto s = tt::Store::open(root.string(), kName);
    s->set("levelCompleted", 4);
    s->set("filler", std::string(4096, 'x'));
    bool ok = s->flush();
    // the game goes on: the value stays in memory
    _exit(!ok && s->get("levelCompleted") == 4 && !s->lastError().empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "flush must report the failure and keep the value in memory";
  EXPECT_EQ(readFile(root / (std::string(kName) + ".json")), before);
  EXPECT_TRUE(filesStarting(root, std::string(kName) + ".json.tmp").empty()) << "no temporary left behind";
}

TEST_F(StoreTest, FolderThatIsAFileFailsCleanly) {
  writeFile(root / "notadir", "x");
  for (auto dir : {root / "notadir", root / "notadir" / "deeper"}) {
    SCOPED_TRACE(dir.string());
    auto s = tt::Store::open(dir.string(), kName);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->get("levelCompleted").is_null());
    s->set("levelCompleted", 2);
    EXPECT_FALSE(s->flush());
    EXPECT_NE(s->lastError(), "");
    EXPECT_FALSE(s->onDisk());
  }
  EXPECT_EQ(readFile(root / "notadir"), "x");
}

// Kill a saving child at random moments: the file on disk must always be whole and hold
// either the last value the child confirmed or the one it was busy writing.
TEST_F(StoreTest, CrashDuringFlushNeverBreaksTheSave) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(200, 4000);
  long known = 0;  // last value seen on disk
  int rounds = 0, advanced = 0;

  for (; rounds < 250; ++rounds) {
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipeFd[0]);
      auto s = tt::Store::open(root.string(), kName);
      long ready = 0;  // opened: the kill comes while it writes, however slow the start was
      if (write(pipeFd[1], &ready, sizeof ready) != sizeof ready) _exit(3);
      for (long v = known + 1;; ++v) {
        s->set("levelCompleted", v);
        if (!s->flush()) _exit(2);
        if (write(pipeFd[1], &v, sizeof v) != sizeof v) _exit(3);
      }
    }
    close(pipeFd[1]);
    long v = -1;
    ASSERT_EQ(read(pipeFd[0], &v, sizeof v), ssize_t(sizeof v));
    ASSERT_EQ(v, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child quit on its own, status " << status;

    long confirmed = known;
    while (read(pipeFd[0], &v, sizeof v) == sizeof v) confirmed = v;
    close(pipeFd[0]);

    auto s = tt::Store::open(root.string(), kName);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lastError(), "") << "round " << rounds;
    if (known == 0 && confirmed == 0 && !s->onDisk()) continue;  // nothing written yet
    const auto& got = s->get("levelCompleted");
    ASSERT_TRUE(got.is_number_integer()) << "round " << rounds << ": " << got;
    long value = got.get<long>();
    ASSERT_TRUE(value == confirmed || value == confirmed + 1)
        << "round " << rounds << ": on disk " << value << ", child confirmed " << confirmed;
    if (value > known) ++advanced;
    known = value;
  }
  EXPECT_TRUE(filesStarting(root, "tofli_v1_5.json.damaged").empty());
  // the kills land while saves go through (how many depends on the disk and the load, not on the store)
  EXPECT_GT(advanced, 0) << "the child never got a save through; kills too early?";
}

}  // namespace

// A save that exists but cannot be read may hold a child's progress: it is never written over.
// The first flush keeps it aside (as a damaged file is kept) and writes the new progress beside it.
TEST_F(StoreTest, AnUnreadableSaveIsKeptAsideNeverOverwritten) {
  const fs::path file = root / (std::string(kName) + ".json");
  writeFile(file, R"({"levelCompleted":5,"keep":"me"})");
  ASSERT_EQ(chmod(file.c_str(), 0600), 0);
  ASSERT_EQ(chmod(root.c_str(), 0777), 0);
  int rc = asNobody([&] {
    auto s = tt::Store::open(root.string(), kName);
    if (!s || !s->get("levelCompleted").is_null()) return 1;  // nothing could be read
    if (s->lastError().find("cannot read") == std::string::npos) return 2;
    s->set("levelCompleted", 2);
    if (!s->flush()) return 3;
    return 0;
  });
  if (rc == -1) GTEST_SKIP() << "cannot run as nobody here";
  ASSERT_EQ(rc, 0);
  auto aside = filesStarting(root, std::string(kName) + ".json.unreadable-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside[0]), R"({"levelCompleted":5,"keep":"me"})");
  EXPECT_EQ(readFile(file), R"({"levelCompleted":2})");
}

TEST_F(StoreTest, AReadOnlyFolderFailsForNobodyAndKeepsTheOldFile) {
  {
    auto s = tt::Store::open(root.string(), kName);
    s->set("levelCompleted", 3);
    ASSERT_TRUE(s->flush());
  }
  ASSERT_EQ(chmod((root / (std::string(kName) + ".json")).c_str(), 0644), 0);
  ASSERT_EQ(chmod(root.c_str(), 0555), 0);
  int rc = asNobody([&] {
    auto s = tt::Store::open(root.string(), kName);
    if (!s || s->get("levelCompleted") != 3) return 1;
    s->set("levelCompleted", 4);
    if (s->flush() || s->lastError().empty()) return 2;
    return s->get("levelCompleted") == 4 ? 0 : 3;
  });
  if (rc == -1) GTEST_SKIP() << "cannot run as nobody here";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(readFile(root / (std::string(kName) + ".json")), R"({"levelCompleted":3})");
}

// A save nested far deeper than any save is (it crashed every write) is damaged: kept aside, and the
// next flush writes a plain one.
TEST_F(StoreTest, ASaveNestedTooDeeplyIsDamagedAndKeptAside) {
  const fs::path file = root / (std::string(kName) + ".json");
  writeFile(file, "{\"levelCompleted\":5,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  auto s = tt::Store::open(root.string(), kName);
  EXPECT_TRUE(s->get("levelCompleted").is_null());
  s->set("levelCompleted", 2);
  EXPECT_TRUE(s->flush());
  EXPECT_EQ(filesStarting(root, std::string(kName) + ".json.damaged-").size(), 1u);
  EXPECT_EQ(readFile(file), R"({"levelCompleted":2})");
  // a save of ordinary depth (and brackets inside its texts) still reads
  writeFile(file, R"({"levelCompleted":4,"note":"[[[[{{{{","list":[[1],[2]]})");
  EXPECT_EQ(tt::Store::open(root.string(), kName)->get("levelCompleted"), 4);
}

TEST_F(StoreTest, TemporariesLeftByAKilledWriteGoAtTheNextOpen) {
  writeFile(root / (std::string(kName) + ".json"), R"({"levelCompleted":3})");
  writeFile(root / (std::string(kName) + ".json.tmp"), R"({"levelCom)");
  writeFile(root / "other.json.tmp", "not ours");
  auto s = tt::Store::open(root.string(), kName);
  EXPECT_EQ(s->get("levelCompleted"), 3);
  EXPECT_TRUE(filesStarting(root, std::string(kName) + ".json.tmp").empty());
  EXPECT_TRUE(fs::exists(root / "other.json.tmp"));
}
