// Level 9, Boss: the level clip, the room with its flag board, and the level's closing.
#include "levels/boss/boss.h"

namespace boss {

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
      for (const char* f : {"holdRedrock", "holdYellowrock", "holdBluerock", "holdWhiterock", "holdKey", "holdCheese"})
        set(f, false);
      set("rockcolor", 1);
      set("koma", "1");
      set("mouseinhole", false);
      set("yellowinplace", false);
      set("blueStoneInKukia", true);
      set("showbtn", true);
      set("showkey", false);
      set("albertinplace", false);
      set("mangoout", false);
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
