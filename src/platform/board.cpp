/*
 * Collects the declared flag boards, resolves each flag's owner path to a symbol, and answers
 * which fields a symbol's clips may keep. The index is keyed by symbol, not by clip, so all clips
 * of one symbol share one set of fields. It points into the registered boards, so their flag lists
 * must stay unchanged while it is in use.
 */
#include "board.h"

#include <set>

#include "assets.h"
#include "clip.h"
#include "engine.h"

namespace tt {

std::vector<const Board*>& boardRegistry() {
  // Made on the first call, so a RegisterBoard object in any source file can add to it during
  // static initialization, whatever the order.
  static std::vector<const Board*> r;
  return r;
}

void startFlags(const Board& b, Clip& owner, const std::string& start) {
  if (!owner.alive()) return;
  const BoardIndex& ix = owner.engine().boards();
  // The default start "" matches both the board clip's own flags and those on "root" without a
  // `when`; the index lookup then tells the two apart by the owner's symbol. With an inactive
  // index that lookup is skipped.
  for (auto& f : b.flags)  // a start may set flags of several clips: only the owner's go to it
    if (f.start() == start && f.initial.isSet() && (!ix.active() || ix.find(owner.symbol(), f.name)))
      owner.set(f.name, f.initial);
}

const Flag* BoardIndex::find(const Symbol* s, const std::string& name) const {
  auto it = fields.find(s);
  if (it == fields.end()) return nullptr;
  for (const Flag* f : it->second)
    if (f->name == name) return f;
  return nullptr;
}

namespace {

// The symbol of the child at a dot path below `s`, through the names its timeline gives.
const Symbol* childSymbol(const Symbol* s, const std::string& path) {
  // For "a.b" the parts start at 0 and 2, and i = 4 ends the walk. A missing part makes s null,
  // which ends it too.
  for (size_t i = 0; s && i <= path.size();) {
    size_t j = path.find('.', i);
    if (j == std::string::npos) j = path.size();
    const std::string part = path.substr(i, j - i);
    const Symbol* next = nullptr;
    for (auto& layer : s->layers)
      for (auto& sp : layer)
        if (sp.child == part && sp.symbol) next = sp.symbol;
    s = next;
    i = j + 1;
  }
  return s;
}

const char* typeName(FlagType t) {
  switch (t) {
    case FlagType::Boolean: return "boolean";
    case FlagType::Number: return "number";
    case FlagType::Text: return "text";
    default: return "any";
  }
}

bool fits(const Value& v, FlagType t) {
  if (!v.isSet() || t == FlagType::Any) return true;
  if (t == FlagType::Number) return v.isNumber();
  if (t == FlagType::Text) return v.isText();
  // Boolean has no test of its own here: a set value that is neither number nor text passes as
  // one.
  return !v.isNumber() && !v.isText();
}

std::string ownerName(const Board& b, const Flag& f) { return f.owner.empty() ? b.symbol : f.owner; }

}  // namespace

BoardIndex indexBoards(const Library& lib, const std::string& rootSymbol) {
  BoardIndex ix;
  const Symbol* root = lib.symbol(rootSymbol);
  for (const Board* b : boardRegistry()) {
    const Symbol* top = lib.symbol(b->symbol);
    if (!top) continue;
    std::set<std::pair<std::string, std::string>> seen;
    for (auto& f : b->flags) {
      const std::string where = "board " + b->symbol + ": flag \"" + f.name + "\" on " + ownerName(*b, f);
      const Symbol* s = f.owner == "root" ? root : f.owner.empty() ? top : childSymbol(top, f.owner);
      if (!s) {
        ix.faults.push_back(where + ": " + (f.owner == "root" ? "no root symbol \"" + rootSymbol + "\""
                                                              : b->symbol + " has no child \"" + f.owner + "\""));
        continue;
      }
      // A wrong initial value is reported but the flag is still indexed, so lookups of the field
      // go on finding it.
      if (!fits(f.initial, f.type))
        ix.faults.push_back(where + ": initial value " + f.initial.text() + " is not a " + typeName(f.type));
      // clips of one kind may be listed one by one (three levers), but a clip's flag only once
      if (!seen.insert({f.owner, f.name}).second) ix.faults.push_back(where + ": listed twice");
      else if (!ix.find(s, f.name)) ix.fields[s].push_back(&f);
    }
  }
  return ix;
}

std::vector<std::string> listBoards() {
  std::vector<std::string> out;
  for (const Board* b : boardRegistry())
    for (auto& f : b->flags) {
      // An unset boolean "open" on "door" in board "hall" reads "board hall: door.open boolean
      // unset".
      std::string line = "board " + b->symbol + ": " + ownerName(*b, f) + "." + f.name + " " + typeName(f.type);
      line += f.initial.isSet() ? " = " + f.initial.text() : " unset";
      if (!f.when.empty()) line += " (set at " + f.when + "'s start)";
      out.push_back(line);
    }
  return out;
}

}  // namespace tt
