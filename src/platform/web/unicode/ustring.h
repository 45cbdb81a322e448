/*
 * Declares the conversions between UTF-8 and UTF-16 and the upper-casing that runs between them,
 * since case mapping works on UChar text.
 */
#pragma once
#include "utypes.h"

extern "C" {
UChar* u_strFromUTF8(UChar* dest, int32_t destCapacity, int32_t* destLength, const char* src, int32_t srcLength,
                     UErrorCode* err);
char* u_strToUTF8(char* dest, int32_t destCapacity, int32_t* destLength, const UChar* src, int32_t srcLength,
                  UErrorCode* err);
int32_t u_strToUpper(UChar* dest, int32_t destCapacity, const UChar* src, int32_t srcLength, const char* locale,
                     UErrorCode* err);
}
