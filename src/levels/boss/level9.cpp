// Level 9, Boss: the level clip, the room with its flag board, and the level's closing.
#include "levels/boss/boss.h"

namespace boss {

// The flag board: the room's flags (set on its frame 1), the two kept on the shell, then the clips' own.
const tt::Board kBoard{"Level9", {
  {"holdRedrock", "room", tt::kBool, false},
  {"holdYellowrock", "room", tt::kBool, false},
  {"holdBluerock", "room", tt::kBool, false},
  {"holdWhiterock", "room", tt::kBool, false},
  {"holdKey", "room", tt::kBool, false},
  {"holdCheese", "room", tt::kBool, false},
  {"rockcolor", "room", tt::kNumber, 1},          // the held rock: 1 red, 2 yellow, 3 blue, 4 white
  {"koma", "room", tt::kText, "1"},               // the slot being filled, "1" to "4"
  {"mouseinhole", "room", tt::kBool, false},      // the mouse sits in its hole
  {"yellowinplace", "room", tt::kBool, false},    // the yellow rock lies in the hole for the baby
  {"blueStoneInKukia", "room", tt::kBool, true},
  {"showbtn", "room", tt::kBool, true},           // `kukia` may still show the blue stone's button
  {"showkey", "room", tt::kBool, false},          // the key hangs on the orange chain
  {"albertinplace", "room", tt::kBool, false},    // the friend is out and has made friends
  {"mangoout", "room", tt::kBool, false},         // the cook's dish is done
  {"chilliInPlace", "root", tt::kBool, {}},       // each spice stands at the cook (its own cues say)
  {"garlicInPlace", "root", tt::kBool, {}},
  {"flagkeyflore", "room.baby", tt::kBool, {}},   // its frame 1 has shown
  {"flagcheese", "room.baby.mouse", tt::kBool, {}},
  {"moving", "room.baby.man.chilli", tt::kBool, {}},  // the spice is on its way
  {"moving", "room.baby.man.garlic", tt::kBool, {}},
  {"needMoreSpices", "room.baby.man.cook", tt::kBool, {}},
  {"hot", "room.baby.man.cook", tt::kBool, {}},   // the dish is too hot
  {"down", "room.baby.redchine", tt::kBool, {}},  // the chain has been pulled down
  {"down", "room.baby.orangechine", tt::kBool, {}},
  {"down", "room.baby.rope", tt::kBool, {}},
  {"clickNumber", "room.game", tt::kNumber, {}},  // presses on the slots so far
  {"clickNumber", "room.game.s1", tt::kNumber, {}},  // each slot s1 to s4: the press that filled it
  {"activeStone", "room.game.s1", tt::kBool, {}},    // it holds a stone
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

int mix(int first, int second) {
  if (first == kNone) return kNone;
  if (second == kNone) return first;
  int a = first < second ? first : second, b = first < second ? second : first;
  if (a == kRed && b == kYellow) return kOrange;
  if (a == kRed && b == kBlue) return kRedBlue;
  if (a == kYellow && b == kBlue) return kYellowBlue;
  if (a == kRed && b == kWhite) return kPink;
  if (a == kYellow && b == kWhite) return kYellowWhite;
  if (a == kBlue && b == kWhite) return kBlueWhite;
  return a;  // the same colour twice cannot happen: each rock has one slot
}

bool holdsRock(const Clip& room) {
  for (const char* f : {"holdRedrock", "holdYellowrock", "holdBluerock", "holdWhiterock"})
    if (room.get(f).truthy()) return true;
  return false;
}

Held held(const Clip& room) {
  if (holdsRock(room)) return Held::Rock;
  if (room.get("holdKey").truthy()) return Held::Key;
  if (room.get("holdCheese").truthy()) return Held::Cheese;
  return Held::Nothing;
}

// The level: frame 2 is the room, frame 3 the closing that leads into the ending.
class Level9 : public Clip {
public:
  Level9() {
    cue(2, [this] {
      release(*this);
      stop();
    });
    cue(3, [this] { stop(); });
  }
};
TT_CLIP(Level9, "Level9", {}, {"room", "room.baby", "room.game", "room.kukia", "end"}, 3);

// The room carries the flag board; every flag starts here.
class Room : public Clip {
public:
  Room() {
    cue(1, [this] {
      stop();
      tt::startFlags(kBoard, *this, "room");
      path("baby.bluerokebtn").hide();
    });
  }
};
TT_CLIP(Room, "boss_room", {}, {"baby", "game", "kukia", "baby.bluerokebtn"}, 1);

// The closing: a warm glow fills the room, then the ending takes over.
TT_FINISHER(Ending, "boss_end");

// Figures of the room that live by themselves.
// The goldfish in its bowl: a little bubble, and now and then a lap of the bowl.
TT_CLIP_AS("boss_fish", tt::IdleRestarter, (5, tt::wholeAbove(0, 99, 5)), {}, {}, 5);
// The cat asleep in its basket: breathes, and now and then lifts its head and yawns.
TT_CLIP_AS("boss_cat", tt::IdleRestarter, (26, tt::wholeAbove(0, 99, 10)), {}, {}, 26);

}  // namespace boss
