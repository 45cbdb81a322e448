#pragma once
// What the asset loaders share: reading a file whole, and the names they accept.
#include <string>

namespace tt {

bool readFile(const std::string& path, std::string& out);
// Names are plain: letters, digits, _ - and one slash between area and name. No way out of assets/.
bool plainName(const std::string& n);

}  // namespace tt
