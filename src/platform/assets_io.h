#pragma once
// What the asset loaders share: reading a file whole, and the names they accept.
#include <cstddef>
#include <string>

namespace tt {

// The most a file of each kind may hold: far above what the game ships (docs/asset-format.md), low
// enough that a broken or hostile file cannot take the device's memory.
inline constexpr size_t kMaxSymbolFileBytes = size_t(16) << 20;
inline constexpr size_t kMaxSvgBytes = size_t(2) << 20;
inline constexpr size_t kMaxSoundBytes = size_t(32) << 20;
inline constexpr size_t kMaxFontBytes = size_t(32) << 20;

// Reads a regular file of at most `limit` bytes into `out`. A FIFO, a device or a folder is refused
// without blocking. Returns "" on success, else why, naming the file ("cannot read FILE: <error>").
std::string readFile(const std::string& path, std::string& out, size_t limit);
// Names are plain: letters, digits, _ - and one slash between area and name, at most kMaxNameLength
// bytes. No way out of assets/.
inline constexpr size_t kMaxNameLength = 200;
bool plainName(const std::string& n);
// A name as a message shows it: a long one cut short.
inline std::string shownName(const std::string& n) { return n.size() <= 60 ? n : n.substr(0, 60) + "..."; }

}  // namespace tt
