#pragma once
// The symbol files' JSON, read in one pass into a few flat blocks: a list's items and an object's
// members each lie together, strings point into the text. Objects read as the symbol loader expects:
// members in key order, a repeated key keeping its last value. Only well-formed JSON is taken (UTF-8
// checked, numbers in range); a file it refuses is worded by the general parser (see symbols_json.cpp).
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tt {

struct JsonMember;

class JsonNode {
public:
  enum class Type : uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };
  Type type() const { return t_; }
  bool is_null() const { return t_ == Type::Null; }
  bool is_boolean() const { return t_ == Type::Bool; }
  bool is_object() const { return t_ == Type::Object; }
  bool is_array() const { return t_ == Type::Array; }
  bool is_string() const { return t_ == Type::String; }
  bool is_number() const { return t_ == Type::Int || t_ == Type::Uint || t_ == Type::Float; }
  bool is_number_integer() const { return t_ == Type::Int || t_ == Type::Uint; }
  bool is_number_unsigned() const { return t_ == Type::Uint; }
  bool is_number_float() const { return t_ == Type::Float; }
  // items of a list, members of an object, 0 for null, 1 for anything else
  size_t size() const { return t_ == Type::Array || t_ == Type::Object ? n_ : t_ == Type::Null ? 0 : 1; }

  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // the member, or nullptr when there is none (or this is no object): one look for contains and []
  const JsonNode* find(std::string_view key) const;
  // the member, or a null node when there is none (or this is no object)
  const JsonNode& operator[](std::string_view key) const;
  const JsonNode& operator[](size_t i) const;  // a list's item, or a null node
  // a list's items (nothing for anything else)
  const JsonNode* begin() const { return t_ == Type::Array ? kids_ : nullptr; }
  const JsonNode* end() const { return t_ == Type::Array ? kids_ + n_ : nullptr; }
  // One member as the loader takes it apart: `for (auto& [name, value] : node.items())`.
  struct Item {
    std::string key;
    const JsonNode& value;
  };
  class MemberIter {
  public:
    explicit MemberIter(const JsonMember* m) : m_(m) {}
    const Item& operator*();
    MemberIter& operator++();
    bool operator!=(const MemberIter& o) const { return m_ != o.m_; }

  private:
    const JsonMember* m_;
    std::optional<Item> item_;
  };
  struct Members {
    const JsonMember* b;
    const JsonMember* e;
    MemberIter begin() const { return MemberIter(b); }
    MemberIter end() const { return MemberIter(e); }
  };
  Members items() const;  // an object's members in key order (nothing for anything else)
  // the same as they lie, names not copied
  std::span<const JsonMember> members() const;

  std::string_view text() const { return t_ == Type::String ? std::string_view(s_, n_) : std::string_view(); }
  template <class T>
  T get() const {
    if constexpr (std::is_same_v<T, std::string>) {
      if (t_ != Type::String) throw std::domain_error("a JSON value is not a text");
      return std::string(s_, n_);
    } else {
      static_assert(std::is_arithmetic_v<T>);
      switch (t_) {
        case Type::Int: return static_cast<T>(i_);
        case Type::Uint: return static_cast<T>(u_);
        case Type::Float: return static_cast<T>(d_);
        case Type::Bool: return static_cast<T>(b_);
        default: throw std::domain_error("a JSON value is not a number");
      }
    }
  }
  operator std::string() const { return get<std::string>(); }

private:
  friend class JsonDoc;
  Type t_ = Type::Null;
  bool b_ = false;
  uint32_t n_ = 0;
  union {
    int64_t i_;
    uint64_t u_;
    double d_;
    const char* s_;
    const JsonNode* kids_;
    const JsonMember* members_ = nullptr;
  };
};

// A name points into the text (or a decoded copy): no string of its own, so a file's members are
// a plain block of 32 bytes each.
struct JsonMember {
  const char* key = nullptr;
  uint32_t keyLen = 0;
  JsonNode value;
  std::string_view name() const { return {key, keyLen}; }
};

inline JsonNode::MemberIter& JsonNode::MemberIter::operator++() {
  ++m_;
  return *this;
}

inline const JsonNode::Item& JsonNode::MemberIter::operator*() {
  item_.reset();
  return item_.emplace(Item{std::string(m_->key, m_->keyLen), m_->value});
}

// Names are short: compared byte by byte, with no call.
inline bool jsonKeyEq(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// A few names to look a member's name up in (the fields a symbol, span or key may have).
class JsonNames {
public:
  JsonNames(std::initializer_list<const char*> names) : names_(names.begin(), names.end()) {}
  size_t count(std::string_view n) const {
    for (auto& x : names_)
      if (jsonKeyEq(x, n)) return 1;
    return 0;
  }

private:
  std::vector<std::string> names_;
};

// One read document. Its strings may point into the text it was read from: keep that text alive
// as long as the document.
class JsonDoc {
public:
  static constexpr int kMaxDepth = 256;  // lists and objects inside one another
  // false, with why (and the byte), when the text is not one well-formed JSON value
  bool read(const std::string& text, std::string& why);
  const JsonNode& root() const { return root_; }

private:
  bool value(JsonNode& out, int depth);
  bool string(const char*& s, uint32_t& n);
  bool number(JsonNode& out);
  bool fail(const char* what);
  void space();

  const char* p_ = nullptr;
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  std::string why_;
  JsonNode root_;
  std::vector<JsonNode> nodeStack_;
  std::vector<JsonMember> memberStack_;
  // blocks cut from slabs: a few allocations for the whole file
  template <class T>
  struct Slabs {  // raw memory: every block is written whole before it is read
    std::vector<std::unique_ptr<unsigned char[]>> slabs;
    size_t used = 0, size = 0;
    T* take(size_t n);
  };
  Slabs<JsonNode> lists_;
  Slabs<JsonMember> objects_;
  std::deque<std::string> unescaped_;  // strings that held escapes, decoded
  std::string scratch_;
};

}  // namespace tt
