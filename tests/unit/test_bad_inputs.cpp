// Files that once broke a loader: each ends in a clear error naming it, never an abort or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/sim.h"
#include "platform/assets.h"
#include "platform/assets_io.h"
#include "platform/engine.h"

namespace fs = std::filesystem;
using namespace tt;

namespace {

// The `..` stays in the path as written, so the inputs are found beside the fixture folder rather
// than inside it.
const fs::path kBad = fs::path(TT_FIXTURE_DIR) / ".." / "bad-inputs";

// Binary mode keeps the bytes as they are on disk, which the sound, font and broken-text cases
// depend on. A file that cannot be opened gives an empty string and no error of its own.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Puts each error on a line of its own, so a test can search all of them with one find and print
// the same text when it fails.
std::string allErrors(const Library& lib) {
  std::string s;
  for (auto& e : lib.errors()) s += e + "\n";
  return s;
}

// An asset folder with one area "bad" holding the file, and a symbol that uses it.
struct BadArea {
  fs::path root;
  // The process id keeps test processes running side by side out of each other's folders. Within
  // one process the tag alone tells folders apart, so two areas with the same tag must not be
  // alive together: the second would wipe the first.
  explicit BadArea(const std::string& tag) {
    root = fs::temp_directory_path() / ("tt-bad-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bad" / "art");
    fs::create_directories(root / "bad" / "sounds");
  }
  // Uses the error_code overloads so that cleaning up does not throw out of a destructor. The
  // owner's rights on the root come back first, since entries cannot be removed from a folder its
  // owner may not write or search.
  ~BadArea() {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  // Replaces bad.json whole. The temporary stream closes at the end of the statement, so the text
  // is on disk before the caller goes on to load the folder.
  void symbols(const std::string& json) const { std::ofstream(root / "bad" / "bad.json") << json; }
};

}  // namespace

TEST(BadInputs, BrokenSymbolFilesEndInAnErrorNamingTheFileAndField) {
  struct Case { const char* file; const char* want; };
  // The late label asks for frame 4294967319, which is 2^32 + 23. Cut to 32 bits it would become
  // 23 and pass as a frame within 30, so the message has to show the full number.
  for (const Case& c : std::vector<Case>{{"json_number_overflow.json", "malformed JSON"},
                                         {"json_text_align_list.json", "text.align: must be a text"},
                                         {"json_text_color_number.json", "text.color: must be a text"},
                                         {"json_text_font_number.json", "text.font: must be a text"},
                                         {"json_text_value_object.json", "text.value: must be a text"},
                                         {"json_ease_intmin.json", "ease: must be -100..100"},
                                         {"json_art_name_40k.json", "is not a plain area/name"},
                                         {"json_fanout_2pow40.json", "an instance would hold more than 20000 clips"},
                                         {"json_label_past_2p32.json", "labels.late: frame 4294967319 is past the last frame 30"},
                                         {"json_key_scale_1e30.json", "keys[0].s: must be -1000..1000"}}) {
    SCOPED_TRACE(c.file);
    Library lib;
    // The second argument is the name the errors carry; the text itself comes from memory, so no
    // asset folder is needed.
    EXPECT_FALSE(lib.loadString(slurp(kBad / c.file), c.file));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find(c.file), std::string::npos) << errs;
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
  }
}

// Symbol sets too big to keep as files: long chains and many long symbols. Each is refused at load
// with the symbol named, and what is left builds at once (nothing deep, nothing huge).
TEST(BadInputs, SymbolSetsPastTheLoadersBoundsAreRefusedNamingTheSymbol) {
  // Builds n + 1 symbols, each placing the next, with an empty one at the end: chain(2) is c0 > c1
  // > c2. With n = 100000 the symbol named is c99936, which has 100000 - 99936 = 64 levels below
  // it; with n = 70000 it is c69936 for the same reason.
  auto chain = [](int n) {
    std::string j = "{\"symbols\":{";
    for (int i = 0; i < n; ++i)
      j += "\"c" + std::to_string(i) + "\":{\"layers\":[[{\"from\":1,\"symbol\":\"c" + std::to_string(i + 1) + "\"}]]},";
    // The closing symbol is there for any n, so the comma that ends each loop entry is always
    // followed by another entry.
    return j + "\"c" + std::to_string(n) + "\":{}}}";
  };
  std::string bomb = "{\"symbols\":{";
  // Each symbol has 100000 frames, so five reach the budget of 500000 exactly. Of the 20000, 19995
  // are left over: one is named in the message and the other 19994 are counted in it.
  for (int i = 0; i < 20000; ++i) bomb += std::string(i ? "," : "") + "\"m" + std::to_string(i) + "\":{\"frames\":100000}";
  bomb += "}}";
  struct Case { const char* file; std::string json; const char* root; std::vector<std::string> want; };
  for (const Case& c : std::vector<Case>{
           {"chain_100k.json", chain(100000), "c0", {"chain_100k.json: symbol \"c99936\": layers: symbols nested more than 64 deep (c99936 > c99937"}},
           {"chain_70k.json", chain(70000), "c0", {"symbol \"c69936\": layers: symbols nested more than 64 deep"}},
           {"json_fanout_2pow40.json", slurp(kBad / "json_fanout_2pow40.json"), "f0", {"symbol \"f26\": layers: an instance would hold more than 20000 clips"}},
           {"frames_bomb_20k.json", bomb, "m0", {"frames_bomb_20k.json: symbol \"m", "frames: too big: the symbols' frames pass 500000",
                                                  "and 19994 more symbols past the budget"}}}) {
    SCOPED_TRACE(c.file);
    Library lib;
    EXPECT_FALSE(lib.loadString(c.json, c.file));
    std::string errs = allErrors(lib);
    // The error text is cut to 2000 characters, so a failure here stays readable even if thousands
    // of symbols were reported one by one.
    for (auto& w : c.want) EXPECT_NE(errs.find(w), std::string::npos) << w << "\n" << errs.substr(0, 2000);
    EXPECT_LT(lib.errors().size(), 5u) << "one fault, named once";
    // what a launch would build anyway stays small
    Engine e(lib);
    // Content errors raised while building are dropped here: this part only measures how many
    // clips come out.
    e.onContentError = [](const std::string&) {};
    // The load has just failed, yet the engine must still give a live root from what the library
    // kept.
    ASSERT_TRUE(e.start(c.root).alive());
    size_t clips = 0;
    // Walks the clip tree with a list of its own instead of recursion, so a very deep tree would
    // be counted and not exhaust the call stack. The pointers are borrowed from the tree, which
    // holds still because no frame is played during the walk.
    std::vector<Clip*> todo{&e.root()};
    while (!todo.empty()) {
      Clip* k = todo.back();
      todo.pop_back();
      ++clips;
      for (auto& ch : k->children()) todo.push_back(ch.get());
    }
    EXPECT_LE(clips, kMaxClips);
  }
}

TEST(BadInputs, ASpanOfMoreKeysThanAClipCountsIsRefused) {
  // One key for each frame from 1 to 65536, one more than the 65535 allowed. 65535 is the largest
  // 16-bit number; a 16-bit count of these keys would wrap to 0. The symbol and its span are 65536
  // frames long too, so no key lies outside them.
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
  for (const Case& c : std::vector<Case>{{"svg_stof_viewbox.svg", "starts with <svgviewBox>, not <svg>"},
                                         {"viewbox_dash.svg", "no usable viewBox"},
                                         {"viewbox_1e99.svg", "no usable viewBox"},
                                         {"viewbox_3e9.svg", "no usable viewBox"},
                                         {"viewbox_100000.svg", "no usable viewBox"},
                                         {"svg_viewbox_50k_digits.svg", "no usable viewBox"},
                                         {"svg_nested_scales.svg", "transforms that stretch or move the drawing far"},
                                         // "eviewBox" is no viewBox to the rasteriser: it drew at a size of its own
                                         {"svg_viewbox_in_another_name.svg", "no blank before the attribute eviewBox"},
                                         {"single_stop_gradient.svg", "a single stop"},
                                         {"svg_second_stop_fake.svg", "a single stop"},
                                         {"svg_second_stop_in_comment.svg", "a single stop"},
                                         {"svg_second_stop_slash.svg", "a single stop"},  // "<stop/>" is named "stop/" there
                                         {"svg_stop_after_the_shape.svg", "a single stop where a shape is drawn"},
                                         {"nanosvg_heap_overflow_initPaint.svg", ""},
                                         {"nanosvg_signed_overflow_sortedEdges.svg", ""},
                                         {"slow_stroke.svg", ""}}) {
    SCOPED_TRACE(c.file);
    BadArea area(c.file);
    // The picture takes the name the symbol asks for, so the error is expected to name pic.svg and
    // not the file in the bad-inputs folder.
    fs::copy_file(kBad / c.file, area.root / "bad" / "art" / "pic.svg");
    area.symbols(R"({"symbols": {"bad_pic": {"frames": 1, "layers": [[{"from": 1, "art": "bad/pic"}]]}}})");
    Library lib;
    // Nothing in this test draws, so the refusal has to come from the load itself.
    EXPECT_FALSE(lib.load({area.root.string()}));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find("pic.svg"), std::string::npos) << errs;
    // Cases with an empty text pass this line whatever the error says, because an empty string is
    // found in any string. For them the refusal and the file's name are the whole check.
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
  }
}

TEST(BadInputs, SoundsThatAreNotWholeOggVorbisFilesAreFaults) {
  struct Case {
    const char* file;
    const char* why;
  };
  for (auto c : {Case{"wav_chunk_len_fffffff8.wav", "is not an Ogg Vorbis file"},  // an old sound left in place
                 Case{"ogg_cut_in_the_headers.ogg", "is not an Ogg Vorbis file"},
                 Case{"ogg_zero_channels.ogg", "is not an Ogg Vorbis file"},
                 Case{"ogg_zero_rate.ogg", "is not an Ogg Vorbis file"},
                 Case{"ogg_cut_in_the_sound.ogg", "is cut short"},
                 Case{"ogg_cut_between_pages.ogg", "is cut short"},  // whole pages: it would play, shorter
                 Case{"ogg_granule_2e40_samples.ogg", "says it lasts longer than any sound"}}) {
    SCOPED_TRACE(c.file);
    // A negative length is how oggSeconds says that the data is no whole sound. It is asked
    // directly first, then the same file goes through a full load, which must turn that answer
    // into an error with its reason.
    EXPECT_LT(oggSeconds(slurp(kBad / c.file)), 0);
    BadArea area(c.file);
    // Even the WAV file is stored as snd.ogg, so its contents and not its extension must give it
    // away.
    fs::copy_file(kBad / c.file, area.root / "bad" / "sounds" / "snd.ogg");
    area.symbols(R"({"symbols": {"bad_snd": {"frames": 1, "sounds": {"1": "bad/snd"}}}})");
    Library lib;
    EXPECT_FALSE(lib.load({area.root.string()}));
    EXPECT_NE(allErrors(lib).find(std::string("snd.ogg ") + c.why), std::string::npos) << allErrors(lib);
  }
  // nothing, or a few bytes of a page, is no sound either
  for (std::string d : {std::string(), std::string("OggS"), std::string(64, '\0')}) EXPECT_LT(oggSeconds(d), 0);
  // and the game's own sounds all load, with the lengths they were made with
  Library game;
  // Stops the test on failure, because the next line goes through the pointer that the lookup
  // returns.
  ASSERT_TRUE(game.load({TT_ASSET_DIR})) << allErrors(game);
  EXPECT_NEAR(game.sound("story/intro_music")->seconds, 4.06, 0.01);
}

// Tests run as root, who reads every folder: the load runs in a child as the nobody user.
TEST(BadInputs, AnAssetFolderThatCannotBeReadIsNamed) {
  BadArea area("unreadable");
  area.symbols(R"({"symbols": {"ok": {"frames": 1}}})");
  // The inner folder has to be made before the rights on its parent are taken away below.
  fs::create_directories(area.root / "locked" / "inner");
  // The child may run as another user, so everything but the locked folder is opened to all.
  // Otherwise the load could fail on the wrong path and the test would not show that the locked
  // one is named.
  fs::permissions(area.root, fs::perms::all);
  fs::permissions(area.root / "bad", fs::perms::all);
  fs::permissions(area.root / "bad" / "bad.json", fs::perms::all);
  fs::permissions(area.root / "locked", fs::perms::none);
  // Giving up root cannot be undone within a process, so only a child does it and the tests that
  // follow keep their rights.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first: once the user id is no longer root, the process may not change its
    // group. Exit code 99 tells the parent that the switch was refused. When the tests do not run
    // as root there is nothing to switch, and the load runs as the current user.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(99);
    Library lib;
    bool loaded = lib.load({area.root.string()});
    bool named = allErrors(lib).find("locked: an asset folder cannot be read") != std::string::npos;
    // _exit ends the child without running destructors or exit handlers. A normal return would let
    // the child delete the folder that the parent still owns and carry on with the test run a
    // second time.
    _exit(!loaded && named ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal fails here, so a crash in the load is not mistaken for an exit
  // code.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 99) GTEST_SKIP() << "cannot run as nobody here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the load fails and names the folder";
}

TEST(BadInputs, SimulatorLinesWithCountsPastAnyMeaningFail) {
  // Each script gets a simulator of its own, so nothing one bad line leaves behind can affect the
  // next.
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
    // The colon after the script's name ties the error to a place in that script, not to a mere
    // mention of it.
    EXPECT_NE(err.str().find(e.path().filename().string() + ":"), std::string::npos) << err.str();
  }
}

TEST(BadInputs, TheStoredQueryOnAFolderFailsTheLine) {
  // The folder is made by hand, not by BadArea, because it stands for the simulator's store and
  // not for assets. The assets stay at their defaults.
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

// What stands where an asset should be is read only when it is a regular file of a sensible size: a FIFO
// without a writer, a folder or a device never blocks or passes the load, and a read that fails says so.
TEST(BadInputs, OnlyRegularFilesOfTheirKindsSizeAreRead) {
  ::alarm(60);  // a FIFO that blocks would hang here: fail loudly instead
  // `file` is where `make` puts the odd entry, relative to the area's root, and `json` is what
  // goes into bad.json beside it.
  struct Case { const char* what; const char* file; std::string json; std::function<void(const fs::path&)> make; const char* want; };
  const std::string pic = R"({"symbols": {"s": {"layers": [[{"from": 1, "art": "bad/pic"}]]}}})";
  const std::string snd = R"({"symbols": {"s": {"sounds": {"1": "bad/snd"}}}})";
  auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
  auto folder = [](const fs::path& p) { fs::create_directories(p / "inner"); };
  auto huge = [](const fs::path& p) {
    // The text starts like a proper SVG, so that the size is what the load objects to. The limit
    // is 2097152 bytes and the file is stretched to one more, the 2097153 in the expected message.
    std::ofstream(p) << "<svg viewBox=\"0 0 10 10\">";
    fs::resize_file(p, kMaxSvgBytes + 1);  // sparse: no disk taken
  };
  // the kernel answers a read of this process's memory at address 0 with EIO
  auto eio = [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); };
  for (const Case& c : std::vector<Case>{
           {"a FIFO picture", "bad/art/pic.svg", pic, fifo, "pic.svg is not a regular file"},
           {"a FIFO sound", "bad/sounds/snd.ogg", snd, fifo, "snd.ogg is not a regular file"},
           {"a FIFO symbol file", "bad/more.json", pic, fifo, "more.json is not a regular file"},
           {"a folder picture", "bad/art/pic.svg", pic, folder, "pic.svg is not a regular file"},
           {"a picture past the size limit", "bad/art/pic.svg", pic, huge, "pic.svg is too large (2097153 bytes, at most 2097152)"},
           {"a picture that fails to read", "bad/art/pic.svg", pic, eio, "cannot read "},
           {"a symbol file that fails to read", "bad/more.json", pic, eio, "more.json: Input/output error"}}) {
    SCOPED_TRACE(c.what);
    // All cases share one tag. That works because each area is destroyed at the end of its turn,
    // before the next is made.
    BadArea area("kind");
    area.symbols(c.json);
    c.make(area.root / c.file);
    Library lib;
    EXPECT_FALSE(lib.load({area.root.string()}));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
    // A failed read can leave an empty or partial text. If that were parsed, the error would blame
    // the contents, so this line and the next rule out both messages.
    EXPECT_EQ(errs.find("malformed JSON"), std::string::npos) << "a read error is a read error: " << errs;
    EXPECT_EQ(errs.find("not an SVG"), std::string::npos) << errs;
  }
  ::alarm(0);
}

// The fonts are opened at load and must draw the menu's titles in every language the shell has.
TEST(BadInputs, AFontThatCannotDrawTheTitlesIsAFault) {
  ::alarm(60);
  const fs::path fonts = fs::path(TT_ASSET_DIR) / "fonts";
  // Held in memory so that the case with a font cut short can write out just its first third.
  std::string round = slurp(fonts / "round.ttf");
  struct Case { const char* what; std::function<void(const fs::path&)> make; const char* want; };
  for (const Case& c : std::vector<Case>{
           {"not a font", [](const fs::path& p) { fs::copy_file(kBad / "font_not_a_font.ttf", p); }, "round.ttf is not a font the game can open"},
           {"an empty file", [](const fs::path& p) { std::ofstream{p}; }, "round.ttf is not a font the game can open"},
           {"a font cut short", [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << round.substr(0, round.size() / 3); }, "round.ttf "},
           {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "round.ttf is not a regular file"},
           {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "round.ttf is not a regular file"},
           // the Chinese font has Latin capitals but not the Turkish dotted capital I of BRİDGE
           {"a font without a title's letter", [&](const fs::path& p) { fs::copy_file(fonts / "cjk.otf", p); }, "round.ttf has no U+0130"}}) {
    SCOPED_TRACE(c.what);
    BadArea area("font");
    fs::create_directories(area.root / "fonts");
    // Every variant is saved as round.ttf, the font the title symbol uses, so one symbol file
    // serves all the cases.
    c.make(area.root / "fonts" / "round.ttf");
    area.symbols(R"({"symbols": {"title": {"text": {"font": "round", "size": 17, "value": "Street"}}}})");
    Library lib;
    EXPECT_FALSE(lib.load({area.root.string()}));
    std::string errs = allErrors(lib);
    EXPECT_NE(errs.find("font \"round\": "), std::string::npos) << errs;
    EXPECT_NE(errs.find(c.want), std::string::npos) << errs;
  }
  ::alarm(0);
  // the game's own fonts draw every title
  BadArea good("font-good");
  // The counterpart to the cases above: the same symbol with the game's own round.ttf has to load,
  // which shows that the font was the cause of the refusals.
  fs::create_directories(good.root / "fonts");
  fs::copy_file(fonts / "round.ttf", good.root / "fonts" / "round.ttf");
  good.symbols(R"({"symbols": {"title": {"text": {"font": "round", "size": 17, "value": "Street"}}}})");
  Library lib;
  EXPECT_TRUE(lib.load({good.root.string()})) << allErrors(lib);
}

// What --check rejects does not start: a scripted symbol without the child its script needs.
TEST(BadInputs, TheSimulatorRefusesAssetsTheCheckRejects) {
  BadArea area("needs");
  // The area serves only for its unique path and its cleanup. Its empty folders go first, so the
  // copy below holds the fixture's files and nothing else.
  fs::remove_all(area.root);
  fs::copy(TT_FIXTURE_DIR, area.root, fs::copy_options::recursive);
  fs::path json = area.root / "fx" / "fixture.json";
  std::string text = slurp(json);
  size_t at = text.find("\"child\": \"btn\"");
  // Without this stop, a fixture that no longer has the text would make the replace below throw,
  // since npos is past the end of the string.
  ASSERT_NE(at, std::string::npos);
  // 14 is the length of the text searched for, quotes included: 7 for the key, 2 for the colon and
  // blank, 5 for the value. Only the first occurrence is renamed.
  text.replace(at, 14, "\"child\": \"renamed\"");
  std::ofstream(json, std::ios::trunc) << text;
  SimOptions o;
  o.assets = {area.root.string()};
  o.root = "FixtureRoot";
  Sim sim(o);
  // The constructor already loads the assets, so the failure shows before start is called, and
  // start must then refuse as well.
  EXPECT_FALSE(sim.loaded());
  EXPECT_FALSE(sim.start());
  std::string errs;
  for (auto& e : sim.loadErrors()) errs += e + "\n";
  EXPECT_NE(errs.find("symbol \"FixtureRoot\": layers: script needs child \"btn\""), std::string::npos) << errs;
}
