// Sounds: any bytes give a length or -1, and never loop. (The decoder is the system's, so the
// coverage that guides this is the reader's own; a crash inside the decoder still shows.)
#include <string>

#include "platform/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tt::oggSeconds(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
