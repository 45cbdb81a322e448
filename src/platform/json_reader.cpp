/*
 * Parses one JSON text by recursive descent: read() sets the cursor p_ on the text, and value()
 * picks a branch by the next byte, calling string(), number() or itself and moving p_ past what it
 * took. Items of an unfinished list or object wait on nodeStack_ or memberStack_, then are copied
 * as one block into slab memory that the finished node points to. Members are sorted by key on the
 * way, which find() relies on for its binary search. A failure keeps its first reason and passes
 * false up through the calls.
 */
#include "json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace tt {

namespace {
// One shared node answers failed lookups, so a chain such as a["x"]["y"] stays valid when "x" is
// missing.
const JsonNode kNull{};

// Bytes compare as unsigned, so UTF-8 names sort after ASCII ones even where char is signed; a
// prefix sorts first. The sort in value() and the search in find() must share this order.
bool keyLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  return a.size() < b.size();
}
}  // namespace

template <class T>
T* JsonDoc::Slabs<T>::take(size_t n) {
  // Slabs are freed as plain bytes and no element's destructor is run, so T must not need one.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  constexpr size_t kSlab = 4096;
  if (used + n > size) {
    // The rest of the old slab is given up: with 4000 of 4096 used, a request for 200 starts a new
    // slab. A request above 4096 gets a slab of its own size. Old slabs never move, so blocks
    // handed out stay valid.
    size = std::max(kSlab, n);
    slabs.emplace_back(new unsigned char[size * sizeof(T)]);  // new[] of bytes: aligned for any type
    used = 0;
  }
  T* at = reinterpret_cast<T*>(slabs.back().get()) + used;
  used += n;
  return at;
}

const JsonNode* JsonNode::find(std::string_view key) const {
  if (t_ != Type::Object) return nullptr;
  const JsonMember* b = members_;
  const JsonMember* e = members_ + n_;
  // A short object is scanned in order; a larger one is binary searched, which is correct only
  // because value() left the members sorted and without repeats.
  if (n_ <= 8) {
    for (; b != e; ++b)
      if (jsonKeyEq(b->name(), key)) return &b->value;
    return nullptr;
  }
  auto it = std::lower_bound(b, e, key, [](const JsonMember& m, std::string_view k) { return keyLess(m.name(), k); });
  return it != e && jsonKeyEq(it->name(), key) ? &it->value : nullptr;
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
  const JsonNode* v = find(key);
  return v ? *v : kNull;
}

const JsonNode& JsonNode::operator[](size_t i) const { return t_ == Type::Array && i < n_ ? kids_[i] : kNull; }

JsonNode::Members JsonNode::items() const {
  if (t_ != Type::Object) return {nullptr, nullptr};
  return {members_, members_ + n_};
}

std::span<const JsonMember> JsonNode::members() const {
  if (t_ != Type::Object) return {};
  return {members_, n_};
}

bool JsonDoc::fail(const char* what) {
  // Later calls do not overwrite the first reason. The byte counts from the start of the text, a
  // byte order mark included.
  if (why_.empty()) why_ = std::string(what) + " at byte " + std::to_string(p_ - begin_);
  return false;
}

void JsonDoc::space() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

bool JsonDoc::read(const std::string& text, std::string& why) {
  begin_ = p_ = text.data();
  end_ = text.data() + text.size();
  why_.clear();
  root_ = JsonNode();
  if (text.size() >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;  // a byte order mark
  space();
  bool ok = value(root_, 0);
  if (ok) {
    space();
    if (p_ != end_) ok = fail("text after the value");
  }
  // A failed value() returns without removing its unfinished items, so both stacks are emptied
  // here before the next read.
  nodeStack_.clear();
  memberStack_.clear();
  if (!ok) why = why_;
  return ok;
}

namespace {

// the length of one well-formed UTF-8 sequence at p, or 0
size_t utf8(const unsigned char* p, const unsigned char* end) {
  unsigned c = p[0];
  // The bound is tested before the byte is read, so a sequence cut off by the end of the text
  // gives 0.
  auto cont = [&](size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
  // Leads 0xC0 and 0xC1 could only spell overlong forms, so they fall through to 0, as does a
  // stray continuation byte.
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (c == 0xED && p[1] >= 0xA0) return 0;  // a surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (c == 0xF4 && p[1] >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

// Reads four characters without a bound: the caller must know they are there. "00e9" gives 14 * 16
// + 9 = 233; a character that is no hex digit gives -1.
int hex4(const char* p) {
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    char c = p[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// Takes a code point already cleared of lone surrogates. 0xE9 becomes the bytes C3 A9: its top
// bits go into the lead, its low six into the continuation.
void putUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) out += char(cp);
  else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | cp >> 18);
    out += char(0x80 | (cp >> 12 & 0x3F));
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// At the opening quote. A string without escapes is left in the text; one with escapes is decoded.
bool JsonDoc::string(const char*& s, uint32_t& n) {
  // The first pass finds the closing quote and checks the bytes; decoding waits for a second pass,
  // needed only when an escape was seen.
  const char* start = ++p_;
  bool escaped = false;
  while (true) {
    if (p_ >= end_) return fail("a text without its closing quote");
    unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') break;
    if (c < 0x20) return fail("a control character in a text");
    if (c == '\\') {
      escaped = true;
      if (p_ + 1 >= end_) return fail("a text without its closing quote");
      // strchr also finds the zero that ends its list, hence the extra test of e below: a zero
      // byte after the backslash is no escape.
      char e = p_[1];
      if (e == 'u') {
        if (end_ - p_ < 6) return fail("a short \\u escape");
        // The four digits are skipped unchecked, even if one is a quote; hex4 refuses them in the
        // second pass, which can therefore read them without passing stop.
        p_ += 6;
      } else if (std::strchr("\"\\/bfnrt", e) && e) p_ += 2;
      else return fail("an unknown escape");
      continue;
    }
    if (c < 0x80) {
      ++p_;
      continue;
    }
    size_t len = utf8(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
    if (!len) return fail("a text that is not UTF-8");
    p_ += len;
  }
  const char* stop = p_++;
  if (size_t(stop - start) > UINT32_MAX) return fail("a text too long");
  if (!escaped) {
    s = start;
    n = uint32_t(stop - start);
    return true;
  }
  std::string& out = scratch_;
  out.clear();
  for (const char* q = start; q < stop;) {
    if (*q != '\\') {
      out += *q++;
      continue;
    }
    char e = q[1];
    q += 2;
    switch (e) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        int cp = hex4(q);
        q += 4;
        if (cp < 0) return fail("a \\u escape that is not hexadecimal");
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a lone low surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // A missing, malformed or wrong partner ends up outside the low range, so one test below
          // refuses them all.
          int lo = stop - q >= 6 && q[0] == '\\' && q[1] == 'u' ? hex4(q + 2) : -1;
          if (lo < 0xDC00 || lo > 0xDFFF) return fail("a high surrogate without its low one");
          q += 6;
          // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        }
        putUtf8(out, unsigned(cp));
        break;
      }
      default: out += e;  // " \ /
    }
  }
  // A deque does not move its elements when it grows at the end, so pointers into earlier decoded
  // strings, even short ones held inside the string object, stay good.
  unescaped_.push_back(out);
  s = unescaped_.back().data();
  n = uint32_t(unescaped_.back().size());
  return true;
}

// Takes the longest number at p_ and leaves what follows for the caller to judge. Whole numbers
// become Uint, or Int with a minus sign; those that do not fit, and any with a point or exponent,
// become Float.
bool JsonDoc::number(JsonNode& out) {
  const char* start = p_;
  const bool neg = *p_ == '-';
  if (neg) ++p_;
  if (p_ >= end_ || !(*p_ >= '0' && *p_ <= '9')) return fail("a number without digits");
  uint64_t mant = 0;
  int digits = 0;
  bool big = false;  // more digits than 64 bits hold
  // A leading zero ends the whole part: "012" reads as 0 and the caller then refuses the "12".
  if (*p_ == '0') ++p_;
  else
    for (; p_ < end_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
      unsigned d = unsigned(*p_ - '0');
      // Tests for overflow before multiplying: after 1844674407370955161 a 5 still fits and a 6
      // does not. Once big is set, mant is no longer used for the result.
      if (mant > (UINT64_MAX - d) / 10) big = true;
      else mant = mant * 10 + d;
      ++digits;
    }
  bool isFloat = false;
  int frac = 0;
  if (p_ < end_ && *p_ == '.') {
    isFloat = true;
    ++p_;
    if (p_ >= end_ || !(*p_ >= '0' && *p_ <= '9')) return fail("a number without digits after its point");
    for (; p_ < end_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
      // Fraction digits join the same whole number and frac counts them: 1.25 becomes mant 125
      // with frac 2.
      if (!big && mant <= (UINT64_MAX - 9) / 10) {
        mant = mant * 10 + unsigned(*p_ - '0');
        ++frac;
      } else big = true;
    }
  }
  int exp = 0;
  bool expBig = false;
  if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
    isFloat = true;
    ++p_;
    bool eneg = false;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) eneg = *p_++ == '-';
    if (p_ >= end_ || !(*p_ >= '0' && *p_ <= '9')) return fail("a number without digits in its exponent");
    for (; p_ < end_ && *p_ >= '0' && *p_ <= '9'; ++p_) {
      // Stopping here keeps exp below a million, so the int cannot overflow however many digits
      // follow.
      if (exp < 100000) exp = exp * 10 + (*p_ - '0');
      else expBig = true;
    }
    if (eneg) exp = -exp;
  }
  if (!isFloat && !big) {
    if (!neg) {
      out.t_ = JsonNode::Type::Uint;
      out.u_ = mant;
      return true;
    }
    if (mant <= uint64_t(INT64_MAX) + 1) {
      out.t_ = JsonNode::Type::Int;
      // The lowest int64 has no positive counterpart, so it cannot be made by negating and is
      // named directly.
      out.i_ = mant == uint64_t(INT64_MAX) + 1 ? INT64_MIN : -int64_t(mant);
      return true;
    }
  }
  // a whole number past 64 bits is read as a float, as every JSON reader here does
  double v;
  static const double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // The power of ten left to apply: 2.5e3 has mant 25, frac 1 and exp 3, so 25 is multiplied by 10
  // to the 2.
  const int e10 = exp - frac;
  if (!big && !expBig && mant <= (uint64_t(1) << 53) && e10 >= -22 && e10 <= 22) {
    // exact: both are exact doubles, and one multiply or divide rounds once
    v = e10 >= 0 ? double(mant) * pow10[e10] : double(mant) / pow10[-e10];
    if (neg) v = -v;
  } else {
    // The copy ends strtod exactly where the checked number ends. 1e999 comes back infinite and is
    // refused; a number too small for a double is still finite and passes.
    std::string tok(start, p_);
    v = std::strtod(tok.c_str(), nullptr);
    if (!std::isfinite(v)) return fail("a number out of range");
  }
  out.t_ = JsonNode::Type::Float;
  out.d_ = v;
  return true;
}

// On success p_ stands just past the value and both stacks are back to their size on entry, which
// lets nested calls share them.
bool JsonDoc::value(JsonNode& out, int depth) {
  if (p_ >= end_) return fail("the text ends where a value should be");
  switch (*p_) {
    case '{': {
      // Bounds the recursion: 256 nested levels are read and one more is refused.
      if (depth >= kMaxDepth) return fail("lists and objects nested too deep");
      ++p_;
      // Members of enclosing objects lie below base. It is an index, not an iterator, because
      // nested objects may make the vector reallocate.
      const size_t base = memberStack_.size();
      space();
      if (p_ < end_ && *p_ == '}') ++p_;
      else
        for (;;) {
          space();
          if (p_ >= end_ || *p_ != '"') return fail("an object's member without a quoted name");
          const char* ks;
          uint32_t kn;
          if (!string(ks, kn)) return false;
          // Held locally until its value is read: a nested object pushes and removes its own
          // members on the same stack meanwhile.
          JsonMember m;
          m.key = ks;
          m.keyLen = kn;
          space();
          if (p_ >= end_ || *p_ != ':') return fail("a member's name without ':'");
          ++p_;
          space();
          if (!value(m.value, depth + 1)) return false;
          memberStack_.push_back(std::move(m));
          space();
          // After a comma the loop demands another quoted name, so {"a":1,} is refused.
          if (p_ < end_ && *p_ == ',') {
            ++p_;
            continue;
          }
          if (p_ < end_ && *p_ == '}') {
            ++p_;
            break;
          }
          return fail("an object without ',' or '}'");
        }
      auto first = memberStack_.begin() + std::ptrdiff_t(base), last = memberStack_.end();
      auto less = [](const JsonMember& a, const JsonMember& b) { return keyLess(a.name(), b.name()); };
      if (last - first <= 16) {  // most objects are a key's few fields: an insertion sort, stable
        // Starts at the second member, or at the end when there is none.
        for (auto i = first + (first != last); i < last; ++i)
          if (less(*i, i[-1])) {
            JsonMember m = std::move(*i);
            auto j = i;
            for (; j > first && less(m, j[-1]); --j) *j = std::move(j[-1]);
            *j = std::move(m);
          }
      } else if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
      // a repeated name keeps its last value
      auto keep = first;
      // Stable sorting leaves equal names in text order: b:1, a:2, b:3 becomes a:2, b:1, b:3, and
      // b:1 is skipped because its neighbour has the same name. Writing at keep never runs ahead
      // of it, so members still to be compared are intact.
      for (auto it = first; it != last; ++it) {
        if (it + 1 != last && it[1].name() == it->name()) continue;
        if (keep != it) *keep = std::move(*it);
        ++keep;
      }
      const size_t n = size_t(keep - first);
      out = JsonNode();
      out.t_ = JsonNode::Type::Object;
      out.n_ = uint32_t(n);
      // An empty object takes no block and keeps a null pointer with a count of 0.
      if (n) {
        JsonMember* at = objects_.take(n);
        // Slab memory holds no objects yet, so members are constructed in place, not assigned.
        std::uninitialized_copy(first, keep, at);
        out.members_ = at;
      }
      memberStack_.resize(base);
      return true;
    }
    case '[': {
      if (depth >= kMaxDepth) return fail("lists and objects nested too deep");
      ++p_;
      const size_t base = nodeStack_.size();
      space();
      if (p_ < end_ && *p_ == ']') ++p_;
      else
        for (;;) {
          space();
          JsonNode v;
          if (!value(v, depth + 1)) return false;
          // Copying the node is enough: anything nested in it already lies in slabs or text that
          // stay put.
          nodeStack_.push_back(v);
          space();
          // A closing bracket right after a comma reaches value(), which refuses it, so [1,]
          // fails.
          if (p_ < end_ && *p_ == ',') {
            ++p_;
            continue;
          }
          if (p_ < end_ && *p_ == ']') {
            ++p_;
            break;
          }
          return fail("a list without ',' or ']'");
        }
      const size_t n = nodeStack_.size() - base;
      out = JsonNode();
      out.t_ = JsonNode::Type::Array;
      out.n_ = uint32_t(n);
      if (n) {
        JsonNode* at = lists_.take(n);
        std::uninitialized_copy(nodeStack_.begin() + std::ptrdiff_t(base), nodeStack_.end(), at);
        out.kids_ = at;
      }
      nodeStack_.resize(base);
      return true;
    }
    case '"': {
      out = JsonNode();
      out.t_ = JsonNode::Type::String;
      return string(out.s_, out.n_);
    }
    case 't':
    case 'f':
    case 'n': {
      // Only the word's own letters are matched: "nullx" reads as null and the caller refuses the
      // "x".
      for (const char* word : {"true", "false", "null"}) {
        size_t len = std::strlen(word);
        if (size_t(end_ - p_) >= len && std::memcmp(p_, word, len) == 0) {
          out = JsonNode();
          p_ += len;
          if (word[0] != 'n') {
            out.t_ = JsonNode::Type::Bool;
            out.b_ = word[0] == 't';
          }
          return true;
        }
      }
      return fail("an unknown word");
    }
    default:
      // "+1" and ".5" do not start a number here and end as unexpected characters.
      if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) {
        out = JsonNode();
        return number(out);
      }
      return fail("an unexpected character");
  }
}

}  // namespace tt
