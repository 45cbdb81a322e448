// Level 6, the cave: the level clip with its two scenes, the finisher and the figures that live by themselves.
#include "levels/cave/cave.h"
#include "platform/geometry.h"

namespace cave {

void stageToLocal(const Clip& c, float x, float y, float& lx, float& ly) {
  tt::Mat m;
  for (const Clip* p = &c; p->alive(); p = &p->parent()) m = tt::Mat::of(p->transform()) * m;
  tt::Mat inv;
  if (!m.invert(inv)) inv = tt::Mat{};
  inv.apply(x, y, lx, ly);
}

// The flag board: the four flags kept on the shell (each cleared on the first frame of a chamber clip),
// then the clips' own.
const tt::Board kBoard{"Level6", {
  {"holdingDiamond", "root", tt::kBool, false, "chamber.zeroa"},       // the arm holds the diamond
  {"babyHoldDiamond", "root", tt::kBool, false, "chamber.baby"},       // the baby holds the diamond
  {"statueHoldsDiamond", "root", tt::kBool, false, "chamber.statue"},  // the diamond is in the statue
  {"spiderStopActing", "root", tt::kBool, false, "chamber.statue"},    // the spider no longer answers taps
  {"pose", "chamber.game.a1", tt::kNumber, {}},         // each node a1 to a11: the pose its triple shows
  {"stiffness", "chamber.game.a1", tt::kNumber, {}},    // and how it floats
  {"floatCenter", "chamber.game.a1", tt::kNumber, {}},
  {"floatRange", "chamber.game.a1", tt::kNumber, {}},
  {"yMov", "chamber.game.a1", tt::kNumber, {}},
  {"i", "chamber.game.spider.spider", tt::kNumber, {}},      // the spider's passes hanging, of `loops`
  {"loops", "chamber.game.spider.spider", tt::kNumber, {}},
  {"i", "entrance.babywalk", tt::kNumber, {}},                // the walk cycles so far
  {"allowPlaying", "entrance.puzzle", tt::kBool, {}},         // the shells may be moved
  {"shellsNum", "entrance.puzzle.game", tt::kNumber, 8},
  {"sum", "entrance.puzzle.game", tt::kNumber, 0},            // shells in their places after the last move
  {"trys", "entrance.puzzle.game", tt::kNumber, 0},           // moves so far
  {"distToDrop", "entrance.puzzle.game", tt::kNumber, 45},
  {"emptyLocation", "entrance.puzzle.game", tt::kNumber, 9},
  {"shellInLocation", "entrance.puzzle.game", tt::kText, {}}, // the shell in each place, one digit a place
  {"combination", "entrance.puzzle.game", tt::kText, {}},
  {"num", "entrance.puzzle.game.s1", tt::kNumber, {}},        // each shell s1 to s8: its number
  {"inLocation", "entrance.puzzle.game.s1", tt::kNumber, {}}, // the place it lies in
  {"newLocation", "entrance.puzzle.game.s1", tt::kNumber, {}},
  {"dist", "entrance.puzzle.game.s1", tt::kNumber, {}},       // how far it is from the empty place
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

// Frame 2 is the entrance with the shell puzzle, frame 3 the chamber with the light board. The level
// reaches frame 2 by itself; the puzzle's closing moves it on to the chamber.
class Level6 : public Clip {
public:
  Level6() {
    cue(2, [this] { stop(); });
    cue(3, [this] {
      stop();
      stopAllSounds();
    });
  }
};
TT_CLIP(Level6, "Level6", {}, {"entrance", "chamber", "black"}, 3);

// The black cover: waits on its frame 2 until the baby jumps into the way out.
TT_FINISHER(B, "cave_black");
TT_CLIP_AS("cave_black_pic", tt::InertClip, ());

// A torch that flares up once as the chamber is lit, from a few frames in, and then burns still.
class Torch : public tt::RandomStart {
public:
  Torch() : RandomStart(2, 5) {
    cue(35, [this] { stop(); });
  }
};
TT_CLIP(Torch, "cave_torch", {}, {}, 35);

// The bat under the chamber's roof: hangs and now and then does one of six things.
TT_CLIP_AS("cave_bat", tt::RandomIdle, (1, "s", 6, tt::wholeAbove(0, 99, 95), {4, 29, 62, 93, 118, 152, 183, 210}),
           {"s1", "s2", "s3", "s4", "s5", "s6"}, {}, 210);

// The snail by the entrance: picks its special first, and plays it about once in a hundred passes.
class Snail : public Clip {
public:
  Snail() {
    cue(1, [this] {
      int n = randomInt(1, 3);
      if (randomInt(0, 99) == 97) gotoAndPlay("s" + std::to_string(n));
    });
    for (int f : {2, 60, 140, 206, 266}) cue(f, [this] { gotoAndPlay(1); });
  }
};
TT_CLIP(Snail, "cave_snail", {"s1", "s2", "s3"}, {}, 266);

}  // namespace cave
