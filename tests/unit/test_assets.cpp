// The asset loader names the file, the symbol and the field of every fault, and never crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/engine.h"

namespace fs = std::filesystem;
using namespace tt;

namespace {

// A throwaway asset folder with one area, "a", holding a sound picture and a sound file that are
// both called "ok". A test adds its own JSON with write and loads dir; the folder goes when the
// object leaves scope, even after a failed ASSERT, which returns from the test.
struct Folder {
  fs::path dir;
  Folder() {
    // The process id keeps test programs running side by side apart, and the counter keeps the
    // folders of one process apart.
    dir = fs::temp_directory_path() / ("tt-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    // An earlier process with the same id may have ended before its destructor ran; its files
    // would otherwise mix with this test's.
    fs::remove_all(dir);
    fs::create_directories(dir / "a" / "art");
    fs::create_directories(dir / "a" / "sounds");
    write("a/art/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)");
    fs::copy_file(fs::path(TT_FIXTURE_DIR) / "fx/sounds/pop.ogg", dir / "a/sounds/ok.ogg");
  }
  ~Folder() { fs::remove_all(dir); }
  // A static inside a function is shared by every Folder and needs no definition outside the
  // class.
  static int& counter() { static int n = 0; return n; }
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before a load reads it.
    std::ofstream(dir / rel) << text;
  }
};

// Joins the errors one to a line, so that one search covers them all and a failing check can print
// the whole list.
std::string allErrors(const Library& lib) {
  std::string s;
  for (auto& e : lib.errors()) s += e + "\n";
  return s;
}

}  // namespace

TEST(Assets, FaultsAreNamedByFileSymbolAndField) {
  // Each string in want must occur somewhere in the joined errors; other errors beside them do not
  // fail the case.
  struct Case { const char* name; std::string json; std::vector<std::string> want; };
  // Frames count from 1 and spans include both ends: 1..5 and 5..9 overlap because both hold frame
  // 5. Indexes in the messages count from 0, so layers[0][1] is the second span of the first
  // layer.
  std::vector<Case> cases = {
      {"malformed JSON", R"({"symbols": {"S": {"frames": 3,}}})", {"a/s.json: malformed JSON", "line 1"}},
      {"not an object", R"([1, 2])", {"a/s.json: must be an object with \"symbols\""}},
      {"unknown symbol", R"({"symbols": {"S": {"frames": 2, "layers": [[{"from": 1, "symbol": "Nope"}]]}}})",
       {"a/s.json: symbol \"S\": layers[0][0].symbol: unknown symbol \"Nope\""}},
      {"overlapping spans", R"({"symbols": {"S": {"frames": 9, "layers": [[{"from": 1, "to": 5, "art": "a/ok"}, {"from": 5, "to": 9, "art": "a/ok"}]]}}})",
       {"symbol \"S\": layers[0][1].from: span 5..9 overlaps span 1..5"}},
      {"label past the last frame", R"({"symbols": {"S": {"frames": 4, "labels": {"go": 5}}}})",
       {"symbol \"S\": labels.go: frame 5 is past the last frame 4"}},
      {"span past the last frame", R"({"symbols": {"S": {"frames": 4, "layers": [[{"from": 2, "to": 6, "art": "a/ok"}]]}}})",
       {"layers[0][0].from: span 2..6 is not within frames 1..4"}},
      {"key outside its span", R"({"symbols": {"S": {"frames": 9, "layers": [[{"from": 2, "to": 4, "art": "a/ok", "keys": [{"f": 2}, {"f": 7}]}]]}}})",
       {"layers[0][0].keys[1].f: key frame 7 is outside its span 2..4"}},
      {"missing SVG", R"({"symbols": {"S": {"layers": [[{"from": 1, "art": "a/gone"}]]}}})",
       {"symbol \"S\": layers[0][0].art: art \"a/gone\" not found"}},
      {"unparsable SVG", R"({"symbols": {"S": {"layers": [[{"from": 1, "art": "a/bad"}]]}}})",
       {"art \"a/bad\"", "bad.svg"}},
      {"missing sound", R"({"symbols": {"S": {"frames": 2, "sounds": {"2": "a/gone"}}}})",
       {"symbol \"S\": sounds.2: sound \"a/gone\" not found"}},
      {"a name that leaves the folder", R"({"symbols": {"S": {"layers": [[{"from": 1, "art": "../../etc/passwd"}]]}}})",
       {"is not a plain area/name"}},
      {"unknown field", R"({"symbols": {"S": {"frames": 2, "lables": {}}}})", {"symbol \"S\": lables: unknown field"}},
      {"a symbol inside itself", R"({"symbols": {"S": {"layers": [[{"from": 1, "symbol": "T"}]]}, "T": {"layers": [[{"from": 1, "symbol": "S"}]]}}})",
       {"contains itself"}},
      {"bad hit shape", R"({"symbols": {"S": {"hit": {"rect": [0, 0, -3, 4]}}}})", {"symbol \"S\": hit.rect:"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no file of one case can satisfy or upset the next.
    Folder f;
    // Written for every case, though only "unparsable SVG" refers to it.
    f.write("a/art/bad.svg", "<svg this is not finished");
    f.write("a/s.json", c.json);
    Library lib;
    EXPECT_FALSE(lib.load({f.dir.string()}));
    std::string errs = allErrors(lib);
    for (auto& w : c.want) EXPECT_NE(errs.find(w), std::string::npos) << "want: " << w << "\ngot: " << errs;
  }
}

TEST(Assets, AGoodSetLoadsAndBuildsWithoutFaults) {
  Folder f;
  f.write("a/s.json", R"({"symbols": {"S": {"frames": 3, "labels": {"go": 2}, "sounds": {"2": "a/ok"},
     "layers": [[{"from": 1, "to": 3, "art": "a/ok", "keys": [{"f": 1, "x": 5}, {"f": 3, "x": 15}]}]]}}})");
  Library lib;
  // ASSERT rather than EXPECT: the lines below dereference what the library hands out, which is
  // pointless after a failed load.
  ASSERT_TRUE(lib.load({f.dir.string()})) << allErrors(lib);
  const Symbol* s = lib.symbol("S");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->label("go"), 2);
  // Frame 2 lies halfway between the keys on frames 1 and 3, so x is 5 + (15 - 5) / 2 = 10. This
  // pins down that values between keys are interpolated linearly.
  EXPECT_FLOAT_EQ(s->layers[0][0].at(2).x, 10);
  EXPECT_NEAR(lib.sound("a/ok")->seconds, 0.1, 0.5);
}

// Loading reports the cycle, yet an engine can still be started on that library, so building needs
// its own stop against endless nesting.
TEST(Assets, TheCreatedSymbolContainingItselfDoesNotBuildForever) {
  Folder f;
  f.write("a/s.json", R"({"symbols": {"S": {"layers": [[{"from": 1, "symbol": "S"}]]}}})");
  Library lib;
  EXPECT_FALSE(lib.load({f.dir.string()}));
  Engine e(lib);
  // Replaced before start, so that a content error raised while building is swallowed here.
  e.onContentError = [](const std::string&) {};
  EXPECT_TRUE(e.start("S").alive());
  // The only layer places another S from frame 1 on; no children means that the inner S was left
  // out while the outer one lives.
  EXPECT_EQ(e.root().numChildren(), 0);
}

TEST(Assets, ScriptNeedsAreCheckedAgainstSymbols) {
  // FxAnim (tests/fixture) needs labels idle/go/done, the child kid and 40 frames
  Folder f;
  // The JSON agrees with itself, so it loads. It falls short only of the scripts: 12 frames
  // against a cue on 40, one label of three, no "kid", and a root whose single child is "anim",
  // not "btn".
  f.write("a/s.json", R"({"symbols": {"FxAnim": {"frames": 12, "labels": {"idle": 1}},
                                       "FixtureRoot": {"layers": [[{"from": 1, "child": "anim", "symbol": "FxAnim"}]]}}})");
  Library lib;
  ASSERT_TRUE(lib.load({f.dir.string()})) << allErrors(lib);
  std::string all;
  // These complaints come back as a list of their own and leave the result of load alone.
  for (auto& m : lib.checkScripts()) all += m + "\n";
  for (const char* w : {"symbol \"FxAnim\": labels: script needs label \"go\"", "needs label \"done\"",
                        "frames: script has a cue on frame 40 but the symbol has 12", "script needs child \"kid\"",
                        "symbol \"FixtureRoot\": layers: script needs child \"btn\""})
    EXPECT_NE(all.find(w), std::string::npos) << w << "\n" << all;
}

TEST(Assets, APictureFileMustReadThroughAsOneWellFormedSvg) {
  // loading refuses these by reading them, without rasterising anything
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10")";
  struct Case { std::string svg; const char* want; };  // want "": the picture is fine
  // The head stops before its closing '>', so a case can add attributes to the root or close it at
  // once. substr(5) drops "<svg ", which puts the same attributes on a <g>. The limits are tried
  // from both sides: scale(1.4) passes, while skewX(89.999) shifts x by about 57,000 times y, and
  // a width of 10000 is 1000 times the viewBox's 10.
  std::vector<Case> cases = {
      {head + "><rect width='10' height=\"10\"/></svg>", ""},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY a \"b\"> ]>\n<!-- a <g> in a comment -->" + head +
           "><style><![CDATA[ g > rect { fill: red } ]]></style><g><rect/></g></svg>",
       ""},
      {head + "/>", ""},
      {head + " width=\"10\" height=\"10\"><rect/></svg>", ""},
      {head + "><g><rect width=\"10\"", "ends inside <rect>"},             // cut off in a tag
      {head + "><g><rect/></g>", "ends inside <svg>"},                      // cut off between tags
      {head + "><g><rect/></svg>", "closes </svg> where it is not open"},    // mismatched close
      {head + "><rect width=10/></svg>", "unquoted attribute (width)"},
      {head + "><rect width=\"10/></svg>", "ends inside the attribute width"},
      {head + "><rect fill/></svg>", "attribute without a value (fill)"},
      {head + "></svg><svg viewBox=\"0 0 1 1\"/>", "second root element <svg>"},
      {"<g " + head.substr(5) + "/>", "starts with <g>, not <svg>"},
      {head + " width=\"-4\"/>", "negative or unreadable width"},
      {head + "><!-- never closed </svg>", "ends inside a comment"},
      {head + ">< rect/></svg>", "'<' that starts no tag"},
      // what the rasteriser would read otherwise than we do: its size from each <svg>, attributes split
      // at blanks, the last of two
      {head + "><svg viewBox=\"0 0 1 1\"/></svg>", "an <svg> inside the picture"},
      {head + "><rect width=\"1\"height=\"1\"/></svg>", "no blank before the attribute height"},
      {head + " viewBox=\"0 0 1 1\"/>", "repeats the attribute viewBox"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><!-- viewBox=\"0 0 10 10\" --></svg>", "no usable viewBox on <svg>"},
      {head + " width=\"10000\"/>", "width or height far from its viewBox"},
      {head + "><g transform=\"translate(5 5) rotate(30 1 1) scale(1.4)\"><rect/></g></svg>", ""},
      {head + "><rect style=\"transform: scale(9)\"/></svg>", "a transform outside a transform attribute"},
      {head + "><g transform=\"skewX(89.999)\"><rect/></g></svg>", "stretch or move the drawing far"},
      {head + "><g transform=\"scale(2\"><rect/></g></svg>", "a transform it cannot read"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.svg);
    Art a;
    // The text goes straight into the picture, so check runs without a folder or a library.
    a.data = c.svg;
    std::string why = a.check();
    // A good picture needs its own branch: searching for "" succeeds in any string, so the find
    // below would pass whatever reason check gave.
    if (!*c.want) EXPECT_EQ(why, "");
    else EXPECT_NE(why.find(c.want), std::string::npos) << why;
  }
}
