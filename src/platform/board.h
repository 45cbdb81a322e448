#pragma once
// Flag boards: every named field a scene's clips keep, declared once with its owner, type and
// initial value. Reading or writing a field that is not on its clip's board is a content error, so a
// misspelt flag shows at once instead of reading as unset.
#include <map>
#include <string>
#include <vector>

#include "value.h"

namespace tt {

class Clip;
class Library;
struct Symbol;

enum class FlagType { Boolean, Number, Text, Any };  // Any: a flag that takes more than one kind
inline constexpr FlagType kBool = FlagType::Boolean, kNumber = FlagType::Number, kText = FlagType::Text,
                          kAny = FlagType::Any;

struct Flag {
  std::string name;
  std::string owner;   // dot path below the board's clip ("" the clip itself), or "root" for the shell
  FlagType type;
  Value initial;       // unset: the flag starts unset and reads false
  // The clip whose start sets it (startFlags), as a path like `owner`. Empty: the owner's own start,
  // or the board's clip's for a flag kept on the shell (the shell never resets a level's flags).
  std::string when;
  std::string start() const { return !when.empty() ? when : owner == "root" ? "" : owner; }
};

struct Board {
  std::string symbol;  // the clip the owner paths start from: a scene's level clip, the shell
  std::vector<Flag> flags;
};

std::vector<const Board*>& boardRegistry();
struct RegisterBoard {
  explicit RegisterBoard(const Board& b) { boardRegistry().push_back(&b); }
};

// Gives `owner` the initial values of the board's flags that start at `start` (see Flag::when) and
// that `owner` carries.
void startFlags(const Board& b, Clip& owner, const std::string& start = "");

// Every board resolved against the symbols: which fields each symbol's clips may keep.
struct BoardIndex {
  std::map<const Symbol*, std::vector<const Flag*>> fields;
  std::vector<std::string> faults;  // owners the symbols lack, initial values of the wrong kind, twins
  bool active() const { return !fields.empty(); }
  const Flag* find(const Symbol* s, const std::string& name) const;
};
// Boards whose clip is not in the library are left out (another game's symbols, the test fixture).
BoardIndex indexBoards(const Library& lib, const std::string& rootSymbol);
// One line per flag of every board, for `--check`.
std::vector<std::string> listBoards();

}  // namespace tt
