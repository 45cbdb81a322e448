#pragma once
#include <nlohmann/json.hpp>
#include <functional>
#include <memory>
#include <string>

namespace tt {

// How a store's owner reads its copies: what a whole save looks like, and how two copies combine.
struct StoreRules {
  // The data is as the game writes it. A save that is not is still read (through `merge`), and is kept
  // aside at the next good write.
  std::function<bool(const nlohmann::json&)> valid;
  // Folds one copy into what is read: the save itself first, then every other copy on disk (kept aside
  // earlier, or a write that was cut before its rename), so that nothing any of them holds is lost.
  std::function<void(nlohmann::json& into, const nlohmann::json& copy)> merge;
};

// The player's progress, kept in DIR/NAME.json (e.g. levelCompleted).
class Store {
public:
  // Reads DIR/NAME.json. Missing file: empty store. A damaged file (unparsable, not an object, nested
  // deeper than a save ever is, not a plain file) reads as empty; a file that exists but cannot be read
  // now (no permission, an I/O error) is tried again, and again at every flush. Neither is ever written
  // over: the first good flush keeps it aside (NAME.json.damaged-<unix time>[-n], .unreadable-...,
  // .invalid-... for data `rules.valid` refuses) once the new save is safely on disk.
  // With `rules.merge`, every copy beside the save (NAME.json.*) is read too and folded in. Without it,
  // temporary files a killed write left behind are removed.
  // NAME must be a plain file name (letters, digits, _ - .; not "." or ".."): otherwise returns nullptr.
  static std::unique_ptr<Store> open(const std::string& dir, const std::string& name, StoreRules rules = {});

  const nlohmann::json& get(const std::string& key) const;  // a null json when absent
  void set(const std::string& key, nlohmann::json value);   // memory only
  const nlohmann::json& data() const { return data_; }      // every key, as read and set

  // Writes atomically (temp file, fsync, rename, fsync the folder). Creates DIR if missing.
  // Returns false on any failure, leaving the old file whole and no temp file behind; never throws.
  bool flush();

  bool onDisk() const;  // NAME.json exists now
  const std::string& path() const { return path_; }
  // what the last flush/open failure was, for the log ("" when none)
  const std::string& lastError() const { return error_; }

private:
  Store(std::string dir, std::string path, StoreRules rules)
      : dir_(std::move(dir)), path_(std::move(path)), rules_(std::move(rules)) {}
  enum class Read { Missing, Ok, Damaged, Unreadable };
  Read readSave(nlohmann::json& out);  // the save itself, tried a few times before it counts as unreadable
  void load();
  void readCopies();
  void take(const nlohmann::json& copy);
  bool fail(const std::string& what);
  // The save also under NAME.json.<aside_>-<unix time>[-n] (moved there where it cannot have two names).
  bool keepAside(bool& moved);

  // Why the save on disk must go aside before a new one takes its place ("" when it may be replaced).
  std::string aside_;
  std::string dir_;
  std::string path_;
  std::string error_;
  StoreRules rules_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace tt
