/*
 * Declares the call that turns a language tag into an ICU locale name.
 */
#pragma once
#include "utypes.h"

extern "C" {
int32_t uloc_forLanguageTag(const char* tag, char* locale, int32_t capacity, int32_t* parsedLength, UErrorCode* err);
}
