// The symbol files' own JSON reader reads what the general parser reads, value for value, and refuses
// what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_reader.h"

using namespace tt;
using nlohmann::json;

namespace {

json toJson(const JsonNode& n) {
  switch (n.type()) {
    case JsonNode::Type::Null: return nullptr;
    case JsonNode::Type::Bool: return n.get<bool>();
    case JsonNode::Type::Int: return n.get<int64_t>();
    case JsonNode::Type::Uint: return n.get<uint64_t>();
    case JsonNode::Type::Float: return n.get<double>();
    case JsonNode::Type::String: return n.get<std::string>();
    case JsonNode::Type::Array: {
      json a = json::array();
      for (auto& k : n) a.push_back(toJson(k));
      return a;
    }
    case JsonNode::Type::Object: {
      json o = json::object();
      std::string last;
      for (auto& [k, v] : n.items()) {
        EXPECT_TRUE(o.empty() || last < k) << "members out of order or repeated: " << last << ", " << k;
        last = k;
        o[k] = toJson(v);
      }
      return o;
    }
  }
  return nullptr;
}

// Same value and same kinds of number: the dumps match.
void same(const std::string& text) {
  SCOPED_TRACE(text.substr(0, 80));
  json want = json::parse(text, nullptr, false);
  JsonDoc doc;
  std::string why;
  bool ok = doc.read(text, why);
  if (want.is_discarded()) {
    EXPECT_FALSE(ok) << "read what the general parser refuses";
    return;
  }
  ASSERT_TRUE(ok) << why;
  EXPECT_EQ(toJson(doc.root()).dump(), want.dump());
}

}  // namespace

TEST(JsonReader, ReadsAndRefusesAsTheGeneralParserDoes) {
  const char* cases[] = {
      // numbers: kinds, signs, range, the float fast path and its fallback
      "[0, -0, 1, -1, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[0.1, 1.5e3, -2.25E-2, 1e22, 1e23, 9007199254740993, 9007199254740993.0, 123456789012345678901234567890.5]",
      "[1e-400, 4.9e-324, 1.7976931348623157e308, 0.30000000000000004, 3.14159265358979323846, 1E+2]",
      "[1e400]", "[-1e400]", "[01]", "[1.]", "[.5]", "[1e]", "[-]", "[+1]", "[0x10]", "[1.5e+]", "[NaN]", "[Infinity]",
      // texts: escapes, surrogate pairs, UTF-8 checked
      R"(["a\"b\\c\/d\b\f\n\r\t", "\u0041\u00e9\u4e2d\ud83d\ude00", "caf\u00E9", ""])",
      "[\"\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\"]",
      R"(["\ud83d"])", R"(["\ude00"])", R"(["\ud83dx"])", R"(["\u12"])", R"(["\uzzzz"])", R"(["\x"])",
      "[\"\xc0\xaf\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]", "[\"\xe4\xb8\"]", "[\"\xff\"]",
      "[\"tab\there\"]", "[\"a\nb\"]", "[\"open",
      // objects: order, repeated names (the last one stays), long and short names
      R"({"b": 1, "a": 2, "c": {"z": [], "y": {}}, "a": 3})",
      R"({"x": 1, "x": 2, "x": {"k": true}})",
      R"({"symbols": {"Zed": 1, "alpha": 2, "Alpha": 3, "alphabetically_long_name_here": 4, "é": 5, "e": 6}})",
      R"({"q":1,"p":2,"o":3,"n":4,"m":5,"l":6,"k":7,"j":8,"i":9,"h":10,"g":11,"f":12,"e":13,"d":14,"c":15,"b":16,"a":17,"b":18})",
      // words, space, the whole text
      " \t\r\n{ \"a\" : [ true , false , null ] } \n", "\xEF\xBB\xBF{\"bom\": 1}", "", "   ", "{} {}", "{}x", "[1,]",
      "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "[tru]", "[nul]", "[1 2]", "{\"a\":}", "[", "{", "]", "\"just a text\"", "42",
  };
  for (const char* c : cases) same(c);
}

TEST(JsonReader, ReadsEveryAssetFileAsTheGeneralParserDoes) {
  int files = 0;
  for (auto& e : std::filesystem::recursive_directory_iterator(TT_ASSET_DIR)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    SCOPED_TRACE(e.path().filename().string());
    same(ss.str());
    ++files;
  }
  EXPECT_GT(files, 5);
}

TEST(JsonReader, DeepNestingIsRefusedNotOverflowed) {
  // the general parser takes any depth; ours stops at kMaxDepth rather than run out of stack
  std::string ok(JsonDoc::kMaxDepth, '['), deep(JsonDoc::kMaxDepth + 1, '[');
  ok += std::string(JsonDoc::kMaxDepth, ']');
  deep += std::string(JsonDoc::kMaxDepth + 1, ']');
  JsonDoc doc;
  std::string why;
  EXPECT_TRUE(doc.read(ok, why)) << why;
  EXPECT_FALSE(doc.read(deep, why));
  EXPECT_NE(why.find("nested too deep"), std::string::npos) << why;
  std::string huge(100000, '[');
  EXPECT_FALSE(doc.read(huge, why));
}
