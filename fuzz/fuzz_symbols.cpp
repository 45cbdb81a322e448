// Symbol files: any bytes end in a loaded library or a list of errors.
#include <string>

#include "platform/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::Library lib;
  lib.loadString(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  return 0;
}
