#pragma once
// The browser build's case mapping: the few calls the menu's titles need, done by the browser's own
// locale rules (see case_map.cpp). The desktop and the phones use the system's library instead.
#include <cstdint>

typedef char16_t UChar;
enum UErrorCode { U_ZERO_ERROR = 0, U_ILLEGAL_ARGUMENT_ERROR = 1, U_INVALID_CHAR_FOUND = 10, U_BUFFER_OVERFLOW_ERROR = 15 };
inline bool U_FAILURE(UErrorCode e) { return e > U_ZERO_ERROR; }
inline bool U_SUCCESS(UErrorCode e) { return e <= U_ZERO_ERROR; }
