// Sounds: any bytes give a length or -1, and never loop.
#include <string>

#include "platform/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::wavSeconds(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
