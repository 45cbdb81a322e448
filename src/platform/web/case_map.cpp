// Upper case for the menu's titles in the browser: the browser knows every language's rules
// (tr: i becomes İ, de: ß becomes SS), so the page asks it rather than carrying the tables.
#include <emscripten.h>

#include <cstring>
#include <string>

#include "unicode/uloc.h"
#include "unicode/ustring.h"

// writes the upper-cased text at dest (up to cap units) and returns its length; -1: the browser refused
EM_JS(int, tt_upper_js, (const char16_t* src, int n, const char* tag, char16_t* dest, int cap), {
  var s = "";
  for (var i = 0; i < n; ++i) s += String.fromCharCode(HEAPU16[(src >> 1) + i]);
  var t = UTF8ToString(tag);
  var u;
  try {
    // toLocaleUpperCase throws on a malformed tag; the title then gets the general rules instead.
    u = t ? s.toLocaleUpperCase(t) : s.toUpperCase();
  } catch (e) {
    u = s.toUpperCase();
  }
  for (var j = 0; j < u.length && j < cap; ++j) HEAPU16[(dest >> 1) + j] = u.charCodeAt(j);
  return u.length;
});

extern "C" {

UChar* u_strFromUTF8(UChar* dest, int32_t cap, int32_t* outLen, const char* src, int32_t n, UErrorCode* err) {
  if (!err || U_FAILURE(*err)) return nullptr;
  // A negative length means the text ends at its zero, as in the other conversions here.
  if (n < 0) n = int32_t(std::strlen(src));
  std::u16string out;
  for (int32_t i = 0; i < n;) {
    unsigned char c = static_cast<unsigned char>(src[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte gives 0 and is refused.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (!len || i + len > n) return *err = U_INVALID_CHAR_FOUND, nullptr;
    // The mask keeps the lead byte's payload. For C3 A9, 0xC3 & 0x1f is 3, then (3 << 6) | 0x29 is
    // 0xE9.
    char32_t cp = len == 1 ? c : c & (0x7f >> len);
    for (int k = 1; k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(src[i + k]);
      if ((d >> 6) != 2) return *err = U_INVALID_CHAR_FOUND, nullptr;
      cp = (cp << 6) | (d & 0x3f);
    }
    i += len;
    // Beyond 16 bits a pair is needed: 0x1F600 less 0x10000 is 0xF600, giving D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += char16_t(0xd800 + (cp >> 10));
      out += char16_t(0xdc00 + (cp & 0x3ff));
    } else out += char16_t(cp);
  }
  // Set before the size check, so a caller whose buffer was too small learns the size to allocate.
  if (outLen) *outLen = int32_t(out.size());
  if (int32_t(out.size()) > cap) return *err = U_BUFFER_OVERFLOW_ERROR, nullptr;
  std::memcpy(dest, out.data(), out.size() * sizeof(UChar));
  // An exact fit succeeds without a closing zero, so callers must go by the length.
  if (int32_t(out.size()) < cap) dest[out.size()] = 0;
  return dest;
}

char* u_strToUTF8(char* dest, int32_t cap, int32_t* outLen, const UChar* src, int32_t n, UErrorCode* err) {
  if (!err || U_FAILURE(*err)) return nullptr;
  if (n < 0) for (n = 0; src[n];) ++n;
  std::string out;
  for (int32_t i = 0; i < n; ++i) {
    char32_t cp = src[i];
    // Joins a pair only when its second half lies within n: D83D DE00 becomes 0x1F600 again, and
    // ++i consumes the second unit.
    if (cp >= 0xd800 && cp < 0xdc00 && i + 1 < n && src[i + 1] >= 0xdc00 && src[i + 1] < 0xe000)
      cp = 0x10000 + ((cp - 0xd800) << 10) + (src[++i] - 0xdc00);
    if (cp < 0x80) out += char(cp);
    else if (cp < 0x800) out += char(0xc0 | (cp >> 6)), out += char(0x80 | (cp & 0x3f));
    else if (cp < 0x10000)
      out += char(0xe0 | (cp >> 12)), out += char(0x80 | ((cp >> 6) & 0x3f)), out += char(0x80 | (cp & 0x3f));
    else
      out += char(0xf0 | (cp >> 18)), out += char(0x80 | ((cp >> 12) & 0x3f)),
          out += char(0x80 | ((cp >> 6) & 0x3f)), out += char(0x80 | (cp & 0x3f));
  }
  if (outLen) *outLen = int32_t(out.size());
  if (int32_t(out.size()) > cap) return *err = U_BUFFER_OVERFLOW_ERROR, nullptr;
  std::memcpy(dest, out.data(), out.size());
  if (int32_t(out.size()) < cap) dest[out.size()] = 0;
  return dest;
}

int32_t u_strToUpper(UChar* dest, int32_t cap, const UChar* src, int32_t n, const char* locale, UErrorCode* err) {
  if (!err || U_FAILURE(*err)) return 0;
  if (n < 0) for (n = 0; src[n];) ++n;
  std::string tag = locale ? locale : "";
  // Browser tags use hyphens: "zh_TW" must become "zh-TW", or the call would throw and lose the
  // language's own rules.
  for (char& c : tag)
    if (c == '_') c = '-';
  int m = tt_upper_js(src, n, tag.c_str(), dest, cap);
  if (m < 0) return *err = U_ILLEGAL_ARGUMENT_ERROR, 0;
  // Upper case can be longer than its source, as ß becomes SS. Only cap units were written, but
  // the full length is returned for a second try.
  if (m > cap) *err = U_BUFFER_OVERFLOW_ERROR;
  else if (m < cap) dest[m] = 0;
  return m;
}

// "zh-Hant-TW" becomes "zh_Hant_TW"; the browser reads either
int32_t uloc_forLanguageTag(const char* tag, char* locale, int32_t cap, int32_t* parsed, UErrorCode* err) {
  if (!err || U_FAILURE(*err)) return 0;
  std::string s = tag ? tag : "";
  for (char& c : s)
    if (c == '-') c = '_';
  if (parsed) *parsed = int32_t(s.size());
  // Unlike the conversions above, this needs room for the closing zero: "tr_TR" has 5 characters
  // and needs a cap of 6. On overflow locale is left untouched.
  if (int32_t(s.size()) >= cap) return *err = U_BUFFER_OVERFLOW_ERROR, int32_t(s.size());
  std::memcpy(locale, s.c_str(), s.size() + 1);
  return int32_t(s.size());
}
}
