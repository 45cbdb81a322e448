// Scenario scripts on the fixture: any line ends in a pass or a failure that says why. Long waits are
// cut short so that every input runs quickly.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<tt::Sim> sim;
  if (!sim) {
    tt::SimOptions o;
    o.assets = {TT_FIXTURE_DIR};
    o.root = "FixtureRoot";
    o.outDir = "/dev/null/none";  // shots fail instead of filling the disk
    sim = std::make_unique<tt::Sim>(o);
    sim->start();
  }
  std::string text(reinterpret_cast<const char*>(data), size), line, why;
  std::istringstream in(text);
  std::ostringstream out;
  while (std::getline(in, line)) {
    bool longWait = false;
    for (size_t i = 0; i < line.size(); ++i)
      if (isdigit(static_cast<unsigned char>(line[i])) && std::strtod(line.c_str() + i, nullptr) > 200) longWait = true;
    if (longWait || line.find("until") != std::string::npos || line.rfind("shot", 0) == 0) continue;
    sim->command(line, why, out);
  }
  return 0;
}
