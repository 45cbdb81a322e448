// The baby clip's ten hit buttons: each looks at the lock, takes it, and starts one sequence by what
// the baby holds. The rows "cannot arise" (the button is gone while that item can be held) let the
// lock go again.
#include "levels/boss/boss.h"

namespace boss {

void standardRefusal(Clip& baby, Held h) {
  switch (h) {
    case Held::Rock: return baby.gotoAndPlay("redrockno");
    case Held::Key: return baby.gotoAndPlay("keyno");
    case Held::Cheese: return baby.gotoAndPlay("cheeseno");
    case Held::Nothing: return;
  }
}

// The push button of the machine.
void Baby::tapPush() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  start("pushthebut");
}

// The cuckoo clock's weight: pulling it turns the clock.
void Baby::tapKukia() {
  if (!take(*this)) return;
  switch (held(room())) {
    case Held::Rock: return start("rocktokukia");
    case Held::Key: return start("keykukia");
    case Held::Cheese: return start("cheeseno");
    case Held::Nothing: return start("turnkukia");
  }
}

// The snack.
void Baby::tapTofli() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  start("tofli");
}

// The red rock on the table.
void Baby::tapRedrock() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  room().set("holdRedrock", true);
  room().set("rockcolor", int(kRed));
  start("takeRedrock");
}

// The dog that keeps the key.
void Baby::tapShatiach() {
  if (!take(*this)) return;
  switch (held(room())) {
    case Held::Rock: return start("rocktoshatiach");
    case Held::Key: return release(*this);  // its key is already given
    case Held::Cheese: return start("cheeseno");
    case Held::Nothing: return start("takekeyfromshatiach");
  }
}

// The mouse hole.
void Baby::tapHole() {
  if (!take(*this)) return;
  switch (held(room())) {
    case Held::Rock: return start("rocktohole");
    case Held::Key: return start("keyno");
    case Held::Cheese: return start("cheesehole");
    case Held::Nothing: return start("gotohole");
  }
}

// The sacks.
void Baby::tapSakim() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  start("gotosakim");
}

// The blue stone shown by the cuckoo clock: too high for the baby, not for its friend.
void Baby::tapBluerock() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  if (room().get("albertinplace").truthy()) {
    start("alberttakeblue");
    room().child("kukia").stop();  // the stone stays out while the friend jumps for it
  } else {
    start("trygetred");
  }
}

// The lock of the door.
void Baby::tapLock() {
  if (!take(*this)) return;
  switch (held(room())) {
    case Held::Rock: return start("redrockno");
    case Held::Key: return start("keylock");
    case Held::Cheese: return start("cheeseno");
    case Held::Nothing: return start("trygetlock");
  }
}

// The white rock under the hen: the friend fetches it once the cook's dish is done.
void Baby::tapWhite() {
  if (!take(*this)) return;
  Held h = held(room());
  if (h != Held::Nothing) return standardRefusal(*this, h);
  if (!room().get("mangoout").truthy()) return start("no");
  child("albert").gotoAndPlay("takewithe");
}

}  // namespace boss
