// Level 5, the island: the level clip, its clearance timer, and the tap table every hit button uses.
#include "levels/island/island.h"

namespace island {

// The flag board: the level's flags (set on its frame 2), then the clips' own.
const tt::Board kBoard{"Level5", {
  {flag::snakeplace, "", tt::kText, "left"},
  {flag::eat, "", tt::kBool, false},
  {flag::cocuntinplace, "", tt::kBool, false},
  {flag::tukioncave, "", tt::kBool, false},
  {flag::tukiinplace, "", tt::kBool, false},
  {flag::makushinplace, "", tt::kBool, false},
  {flag::babywithmakush, "", tt::kBool, false},  // cleared (no value) once the basket is placed
  {flag::babywithnotza, "", tt::kBool, false},
  {flag::babywithbond, "", tt::kBool, false},
  {flag::babywithcocunt, "", tt::kBool, false},
  {flag::babywithpri, "", tt::kBool, false},
  {flag::alldone, "", tt::kBool, false},
  {"cocuntFlag", "baby", tt::kBool, {}},        // its frame 1 has shown
  {"land", "pot", tt::kBool, false},            // the parrot may land by the pot
  {"i", "pot.tuki", tt::kNumber, 1},            // the parrot's meals so far
  {"made", "pot.tuki.pulke", tt::kBool, {}},    // its frame 1 has shown
  {"i", "monkey", tt::kNumber, {}},             // the monkey's passes through its loop, of `loops`
  {"loops", "monkey", tt::kNumber, {}},
  {"r", "bob", tt::kNumber, {}},                // the special drawn: 1 or 2
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level5 : public Clip {
public:
  Level5() {
    cue(2, [this] {  // the playing frame: the scene waits here to the end
      stop();
      tt::startFlags(kBoard, *this);
      child("makush").hide();
      timer = engine().setTimer(10000, true, [this] { tm(); }, this);
    });
  }
  // The island clears memory more often than the shell does; once the level is gone it stops.
  void tm() {
    if (!onDisplay()) {
      engine().cancelTimer(timer);
      timer = 0;
      return;
    }
    if (auto* shell = tt::shellOf(*this)) shell->doClearance();
    if (engine().memory) {
      engine().memory->finishImminent(1);
      engine().memory->collect();
    }
  }
  int timer = 0;
};
TT_CLIP(Level5, "Level5", {},
        {"baby", "baby.btn", "baby.makush", "baby.cocunt", "baby.notza", "baby.bond", "snake", "monkey", "tree1",
         "tree2", "rock", "pot", "pot.tuki", "bob", "makush", "sagir"},
        2);

void tap(Clip& level, const TapRow& row) {
  // until the level stands on its playing frame its flags are not set: a tap then would read them all
  // as false (and the basket as already placed)
  if (!level.alive() || level.currentFrame() != 2) return;
  if (!take(level)) return;
  struct Held {
    bool on;
    const Act& act;
  };
  const Held held[] = {
      {row.testsAlldone && level.get(flag::alldone).truthy(), row.alldone},
      {level.get(flag::babywithmakush) == true, row.makush},  // the placed basket (no value) is not held
      {level.get(flag::babywithnotza).truthy(), row.notza},
      {level.get(flag::babywithbond).truthy(), row.bond},
      {level.get(flag::babywithcocunt).truthy(), row.cocunt},
      {level.get(flag::babywithpri).truthy(), row.pri},
  };
  bool any = false;
  for (const Held& h : held) {
    if (!h.on) continue;
    any = true;
    if (h.act.label) level.child("baby").gotoAndPlay(h.act.label);
    else if (h.act.fn) h.act.fn(level);
  }
  if (any) return;
  if (row.empty.label) level.child("baby").gotoAndPlay(row.empty.label);
  else if (row.empty.fn) row.empty.fn(level);
}

namespace {
bool snakeRight(const Clip& level) { return level.get(flag::snakeplace) == tt::Value("right"); }
}  // namespace

namespace taps {
// object            alldone?  alldone        makush              notza           bond           cocunt        pri           empty-handed
const TapRow baby{true, "noalldone", "nomakush", "notzano", "nobond", "nococunet", "nopri",
                  Act([](Clip& level) {
                    // once the basket lies by the rock the baby has a banana for every tap
                    Clip& baby = level.child("baby");
                    if (!level.get(flag::babywithmakush).isSet()) {
                      level.set(flag::babywithpri, true);
                      baby.gotoAndPlay("takepri");
                    } else {
                      baby.gotoAndPlay("no");
                    }
                  })};
const TapRow snake{true, "noalldone", "nomakush",
                   Act([](Clip& level) { level.child("baby").gotoAndPlay(snakeRight(level) ? "snakeright" : "snakeleft"); }),
                   "nobond", "nococunet", "nopri", "no"};
const TapRow pot{true, "noalldone", "nomakush", "notzano", Act(), "nococunet", "potpri", "touchpot"};
const TapRow monkey{true, "noalldone", "nomakush", "notzamonkey", "monkeybond", "nococunet", "pritomonky",
                    Act([](Clip& level) { level.child("monkey").gotoAndPlay(snakeRight(level) ? "go2Tree2" : "go2Tree1"); })};
const TapRow rock{true, "noalldone", "putmakushinplace", "notzano", "nobond", "nococunet", "nopri", "no"};
const TapRow bob{true, "boballdone", "nomakush", "notzabob", "bobbond", "bobcocunet", "pritobob", "gotoniger"};
const TapRow bond{false, Act(), "nomakush", "notzano", Act(), "cocunetbond", "nopri", "takebond"};
const TapRow notza{true, "noalldone", "nomakush", Act(), "nobond", "nococunet", "nopri", "takenotza"};
const TapRow cocunt{false, Act(), "nomakush", "notzano", "bondcocunt", Act(), "nopri", "takecocunet"};
const TapRow makush{true, "noalldone", Act(), Act(), Act(), Act(), Act(),
                    Act([](Clip& level) {
                      level.child("baby").gotoAndPlay("takemakush");
                      level.set(flag::babywithmakush, true);
                      level.path("baby.makush").gotoAndStop(2);
                    })};
}  // namespace taps

// The finisher waits on its frame 2 until the turtle, walking off, plays it.
TT_FINISHER(B, "sagir");

}  // namespace island
