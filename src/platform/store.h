#pragma once
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

namespace tt {

// The player's progress, kept in DIR/NAME.json (e.g. levelCompleted).
class Store {
public:
  // Reads DIR/NAME.json. Missing file: empty store. A damaged file (unparsable, not an object, nested
  // deeper than a save ever is) reads as empty and is kept aside (renamed to NAME.json.damaged-<unix
  // time>[-n]) so a parent could recover it. A file that exists but cannot be read reads as empty too,
  // and is kept aside (NAME.json.unreadable-...) before the first flush writes a new one. Temporary files
  // a killed write left behind are removed.
  // NAME must be a plain file name (letters, digits, _ - .; not "." or ".."): otherwise returns nullptr.
  static std::unique_ptr<Store> open(const std::string& dir, const std::string& name);

  const nlohmann::json& get(const std::string& key) const;  // a null json when absent
  void set(const std::string& key, nlohmann::json value);   // memory only

  // Writes atomically (temp file, fsync, rename, fsync the folder). Creates DIR if missing.
  // Returns false on any failure, leaving the old file whole and no temp file behind; never throws.
  bool flush();

  bool onDisk() const;  // NAME.json exists now
  const std::string& path() const { return path_; }
  // what the last flush/open failure was, for the log ("" when none)
  const std::string& lastError() const { return error_; }

private:
  Store(std::string dir, std::string path) : dir_(std::move(dir)), path_(std::move(path)) {}
  void load();
  bool fail(const std::string& what);
  bool keepAside(const char* why);  // renames the file to NAME.json.<why>-<unix time>[-n]

  // The file was there but could not be read (no permission, an I/O error): it is never overwritten;
  // the first flush keeps it aside first.
  bool unreadable_ = false;
  std::string dir_;
  std::string path_;
  std::string error_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace tt
