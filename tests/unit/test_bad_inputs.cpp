// Files that once broke a loader: each ends in a clear error naming it, never an abort or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/sim.h"
#include "platform/assets.h"

namespace fs = std::filesystem;
using namespace tt;

namespace {

const fs::path kBad = fs::path(TT_FIXTURE_DIR) / ".." / "bad-inputs";

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string allErrors(const Library& lib) {
  std::string s;
  for (auto& e : lib.errors()) s += e + "\n";
  return s;
}

// An asset folder with one area "bad" holding the file, and a symbol that uses it.
struct BadArea {
  fs::path root;
  explicit BadArea(const std::string& tag) {
    root = fs::temp_directory_path() / ("tt-bad-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bad" / "art");
    fs::create_directories(root / "bad" / "sounds");
  }
  ~BadArea() {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  void symbols(const std::string& json) const { std::ofstream(root / "bad" / "bad.json") << json; }
};

}  // namespace

TEST(BadInputs, BrokenSymbolFilesEndInAnErrorNamingTheFileAndField) {
  struct Case { const char* file; const char* want; };
  for (const Case& c : std::vector<Case>{{"json_number_overflow.json", "malformed JSON"},
                                         {"json_text_align_list.json", "text.align: must be a text"},
                                         {"json_text_color_number.json", "text.color: must be a text"},
                                         {"json_text_font_number.json", "text.font: must be a text"},
                                         {"json_text_value_object.json", "text.value: must be a text"},
                                         {"json_ease_intmin.json", "ease: must be -100..100"}}) {
    SCOPED_TRACE(c.file);
    Library lib;
    EXPECT_FALSE(lib.loadString(slurp(kBad / c.file), c.file));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find(c.file), std::string::npos) << errs;
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
  }
}

TEST(BadInputs, ASpanOfMoreKeysThanAClipCountsIsRefused) {
  std::string keys;
  for (int f = 1; f <= 65536; ++f) keys += (f > 1 ? ",{\"f\":" : "{\"f\":") + std::to_string(f) + "}";
  Library lib;
  EXPECT_FALSE(lib.loadString(R"({"symbols": {"long": {"frames": 65536, "layers": [[{"from": 1, "to": 65536,
      "symbol": "long", "keys": [)" + keys + "]}]]}}}", "long.json"));
  std::string errs = allErrors(lib);
  EXPECT_NE(errs.find("keys: at most 65535 keys in a span"), std::string::npos) << errs;
}

TEST(BadInputs, BrokenPicturesAreRefusedBeforeTheRasteriserSeesThem) {
  struct Case { const char* file; const char* want; };
  for (const Case& c : std::vector<Case>{{"svg_stof_viewbox.svg", "no usable viewBox"},
                                         {"viewbox_dash.svg", "no usable viewBox"},
                                         {"viewbox_1e99.svg", "no usable viewBox"},
                                         {"viewbox_3e9.svg", "no usable viewBox"},
                                         {"viewbox_100000.svg", "no usable viewBox"},
                                         {"single_stop_gradient.svg", "a single stop"},
                                         {"nanosvg_heap_overflow_initPaint.svg", ""},
                                         {"nanosvg_signed_overflow_sortedEdges.svg", ""},
                                         {"slow_stroke.svg", ""}}) {
    SCOPED_TRACE(c.file);
    BadArea area(c.file);
    fs::copy_file(kBad / c.file, area.root / "bad" / "art" / "pic.svg");
    area.symbols(R"({"symbols": {"bad_pic": {"frames": 1, "layers": [[{"from": 1, "art": "bad/pic"}]]}}})");
    Library lib;
    EXPECT_FALSE(lib.load({area.root.string()}));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find("pic.svg"), std::string::npos) << errs;
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
  }
}

TEST(BadInputs, SoundsThatAreNotPcmWavesOrWrapTheirChunkLengthAreFaults) {
  for (const char* file : {"wav_chunk_len_fffffff8.wav", "wav_format_tag_0x55_not_pcm.wav"}) {
    SCOPED_TRACE(file);
    EXPECT_LT(wavSeconds(slurp(kBad / file)), 0);
    BadArea area(file);
    fs::copy_file(kBad / file, area.root / "bad" / "sounds" / "snd.wav");
    area.symbols(R"({"symbols": {"bad_snd": {"frames": 1, "sounds": {"1": "bad/snd"}}}})");
    Library lib;
    EXPECT_FALSE(lib.load({area.root.string()}));
    EXPECT_NE(allErrors(lib).find("snd.wav is not a PCM WAV file"), std::string::npos) << allErrors(lib);
  }
  // and the game's own sounds are all PCM
  Library game;
  ASSERT_TRUE(game.load({TT_ASSET_DIR})) << allErrors(game);
}

// Tests run as root, who reads every folder: the load runs in a child as the nobody user.
TEST(BadInputs, AnAssetFolderThatCannotBeReadIsNamed) {
  BadArea area("unreadable");
  area.symbols(R"({"symbols": {"ok": {"frames": 1}}})");
  fs::create_directories(area.root / "locked" / "inner");
  fs::permissions(area.root, fs::perms::all);
  fs::permissions(area.root / "bad", fs::perms::all);
  fs::permissions(area.root / "bad" / "bad.json", fs::perms::all);
  fs::permissions(area.root / "locked", fs::perms::none);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(99);
    Library lib;
    bool loaded = lib.load({area.root.string()});
    bool named = allErrors(lib).find("locked: an asset folder cannot be read") != std::string::npos;
    _exit(!loaded && named ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 99) GTEST_SKIP() << "cannot run as nobody here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the load fails and names the folder";
}

TEST(BadInputs, SimulatorLinesWithCountsPastAnyMeaningFail) {
  for (auto& e : fs::directory_iterator(kBad / "script")) {
    SCOPED_TRACE(e.path().filename().string());
    SimOptions o;
    o.assets = {TT_FIXTURE_DIR};
    o.root = "FixtureRoot";
    Sim sim(o);
    ASSERT_TRUE(sim.start());
    std::ifstream in(e.path());
    std::ostringstream out, err;
    EXPECT_EQ(sim.run(in, e.path().filename().string(), out, err), 1);
    EXPECT_NE(err.str().find(e.path().filename().string() + ":"), std::string::npos) << err.str();
  }
}

TEST(BadInputs, TheStoredQueryOnAFolderFailsTheLine) {
  fs::path store = fs::temp_directory_path() / ("tt-bad-stored-" + std::to_string(::getpid()));
  fs::remove_all(store);
  fs::create_directories(store / "tofli_v1_5.json");  // a folder where the save should be
  SimOptions o;
  o.store = store.string();
  Sim sim(o);
  ASSERT_TRUE(sim.start());
  std::istringstream in("expect stored == 0\n");
  std::ostringstream out, err;
  EXPECT_EQ(sim.run(in, "t.tts", out, err), 1);
  EXPECT_NE(err.str().find("is not a file"), std::string::npos) << err.str();
  fs::remove_all(store);
}
