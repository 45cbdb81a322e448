// The save: whatever lies on disk opens, takes a new value and writes it back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = (std::filesystem::temp_directory_path() / ("tt-fuzz-store-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/save.json", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  if (auto s = tt::Store::open(dir, "save")) {
    s->get("levelCompleted");
    s->set("levelCompleted", 3);
    s->flush();
  }
  std::filesystem::remove_all(dir);
  return 0;
}
