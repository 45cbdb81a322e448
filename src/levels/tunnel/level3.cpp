// Level 3, the tunnel: the level clip, the tunnel scene clip with the two holes, the pipe puzzle and its
// drip, the closing stretch and the things that live by themselves.
#include <array>

#include "levels/tunnel/tunnel.h"

namespace tunnel {

// The flag board: the level's flags, then the clips' own.
const tt::Board kBoard{"Level3", {
  {flag::foodinhand, "", tt::kBool, false},
  {flag::galgalinhand, "", tt::kBool, false},
  {flag::galgalinhand2, "", tt::kBool, false},
  {flag::babyinrightside, "", tt::kBool, true},
  {flag::waterup, "", tt::kBool, false},
  {flag::playonce, "", tt::kBool, false},
  {flag::holdkey, "", tt::kBool, false},
  {"runningForTheFirstTime", "tunnel.baby", tt::kBool, {}},   // the entrance has played
  {"runningForTheFirstTime", "tunnel.babyr", tt::kBool, {}},
  {"done", "tunnel.galgalinhole", tt::kBool, false},          // the wheel there has been turned
  {"done", "tunnel.galgaltake", tt::kBool, false},            // the wheel there has been taken
}};
const tt::RegisterBoard kRegisterBoard(kBoard);

class Level3 : public Clip {
public:
  Level3() {
    cue(1, [this] {
      tt::startFlags(kBoard, *this);
      tt::setLock(root(), false);
    });
    cue(2, [this] { stop(); });   // the playing frame: waits for taps
    cue(27, [this] { stop(); });  // end of the closing stretch
  }
};
TT_CLIP(Level3, "Level3", {}, {"tunnel", "tipa", "tunnel.pipe", "tunnel.floorbg", "closing"}, 27);

// The tunnel scene clip: both halves and everything on them; the two holes are its own bare buttons.
class TunnelScene : public InTunnel {
public:
  TunnelScene() : InTunnel(1) {
    cue(1, [this] {
      stop();
      for (const char* n : {"babyr", "galgaltake", "galgalinhole2", "galgalinhole", "galr", "gal1"}) child(n).hide();
      child("butl").onPress(this, &TunnelScene::tapLeftHole);
      child("butr").onPress(this, &TunnelScene::tapRightHole);
    });
  }
  // The hole on the right: the first wheel goes in here.
  void tapRightHole() {
    if (!take()) return;
    const bool food = is(flag::foodinhand), wheel = is(flag::galgalinhand);
    if (food || wheel) {
      if (food) start("plant", "no");
      if (wheel) start("galgal", "putinhole");
    } else {
      start("baby", "no");
    }
  }
  // The hole on the left: the wheel brought over goes in here.
  void tapLeftHole() {
    if (!take()) return;
    const bool food = is(flag::foodinhand), onRight = right();
    const bool wheel = is(flag::galgalinhand), wheel2 = is(flag::galgalinhand2);
    if (food || onRight) {
      if (onRight && wheel) start("galgal", "no");
      if (onRight && !wheel && !food) start("baby", "no");
      if (food) start("plant", "no");
      if (wheel2 && onRight) start("baby", "standwithgalgalno");
    } else if (wheel2) {
      child("galgal2").gotoAndPlay(3);  // the baby sets the wheel in
      child("babyr").hide();
      child("butl").hide();
    } else {
      start("babyr", "no");
    }
  }
};
TT_CLIP(TunnelScene, "tunnel_scene", {},
        {"baby", "babyr", "butr", "butl", "galgal", "galgalinhole", "galgaltake", "galgal2", "galgalinhole2", "gal1",
         "galr", "plant", "pipe", "floorbg", "floorbg.key", "floorbg.tur", "venta", "door"},
        1);

// The pipe: 17 pieces, each turned by its own button, lock or no lock.
namespace {
struct Piece {
  const char* name;
  int target;  // the frame the piece must show for the pipe to be whole
};
constexpr std::array<Piece, 17> kPieces{{{"p2", 3}, {"p3", 4}, {"p4", 3}, {"p5", 4}, {"p6", 3}, {"p7", 2},
                                         {"p8", 2}, {"p9", 2}, {"p10", 2}, {"p11", 2}, {"p12", 1}, {"p13", 2},
                                         {"p14", 1}, {"p15", 2}, {"p16", 2}, {"p17", 1}, {"p18", 2}}};
// The way the water runs, from the tank to the mouth over the water: a drip falls under the first piece
// that is turned wrong.
constexpr std::array<const char*, 17> kFlow{"p7", "p8", "p9",  "p2",  "p3",  "p10", "p11", "p12", "p13",
                                            "p4", "p5", "p15", "p16", "p14", "p18", "p6",  "p17"};
}  // namespace

class Pipe : public Clip {
public:
  Pipe() {
    cue(1, [this] {
      stop();
      for (const Piece& p : kPieces) {
        Clip& piece = child(p.name);
        piece.gotoAndStop(randomInt(1, piece.totalFrames() - 1));
        piece.child("water").stop();  // dry until the pipe is whole
        piece.child("water").hide();
        const std::string name = p.name;
        piece.child("but").onPress(this, "turn", [this, name] { turn(name); });
      }
    });
  }
  // A piece turns to its next position; from its last it comes round to its first.
  void turn(const std::string& name) {
    Clip& piece = child(name);
    const int positions = piece.totalFrames() - 1;
    piece.gotoAndStop(piece.currentFrame() >= positions ? 1 : piece.currentFrame() + 1);
    Clip& click = child("click");
    click.gotoAndStop(click.currentFrame() == 2 ? 3 : 2);  // a new frame each time, so quick taps all click
  }
  int piecesInPlace() const {
    int n = 0;
    for (const Piece& p : kPieces) n += child(p.name).currentFrame() == p.target;
    return n;
  }
  // The first piece along the water's way that is turned wrong (none when the pipe is whole).
  Clip& firstOpen() const {
    for (const char* n : kFlow)
      for (const Piece& p : kPieces)
        if (n == std::string(p.name) && child(n).currentFrame() != p.target) return child(n);
    return Clip::absent();
  }
  void lock() {
    for (const Piece& p : kPieces) {
      Clip& piece = child(p.name);
      piece.child("but").hide();
      piece.child("water").gotoAndStop(piece.currentFrame());  // the water runs through it
      piece.child("water").show();
    }
  }
};
TT_CLIP(Pipe, "tunnel_pipe", {},
        {"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13", "p14", "p15", "p16", "p17",
         "p18", "p2.but", "p18.but", "click"},
        1);

// A pipe piece holds the position it is turned to.
class PipePiece : public Clip {
public:
  PipePiece() {
    cue(1, [this] { stop(); });
  }
};
TT_CLIP(PipePiece, "tunnel_piece_corner", {}, {"but", "water"}, 1);
TT_CLIP(PipePiece, "tunnel_piece_straight", {}, {"but", "water"}, 1);

// The click of a turned piece: silent on 1; it clicks on arriving at 2 or 3.
class Click : public Clip {
public:
  Click() {
    for (int f : {1, 2, 3}) cue(f, [this] { stop(); });
  }
};
TT_CLIP(Click, "tunnel_click", {}, {}, 3);

// The drip under the open pipe: rests until a failed check plays it.
class Tipa : public Clip {
public:
  Tipa() {
    cue(1, [this] { stop(); });
  }
};
TT_CLIP(Tipa, "tunnel_tipa", {}, {}, 1);

// The pipe check, run when the baby turns the wheel in the right hole. Called by that wheel's tap.
void pipeCheck(Clip& level, Clip& scene, Clip& wheelInHole) {
  auto* found = dynamic_cast<Pipe*>(&scene.child("pipe"));
  if (!found || !found->alive()) return;
  Pipe& pipe = *found;
  if (pipe.piecesInPlace() == int(kPieces.size())) {
    pipe.lock();
    if (!level.get(flag::waterup).truthy()) scene.child("floorbg").play();  // the flood
    wheelInHole.set("done", true);
  } else {
    Clip& open = pipe.firstOpen();
    Clip& tipa = level.child("tipa");
    if (open.alive()) {
      tipa.setX(scene.x() + pipe.x() + open.x());
      tipa.setY(scene.y() + pipe.y() + open.y());
    }
    tipa.play();
  }
}

// ---------------------------------------------------------------- the closing stretch

// The closing: outside the door the water runs on, the giraffe bends down to say hello and goodbye.
class Closing : public Clip {
public:
  Closing() {
    cue(76, [this] { child("raf").gotoAndPlay("move1"); });
    cue(110, [this] { tt::mouth(child("raf"), 3); });
    cue(222, [this] { stop(); });
  }
};
TT_CLIP(Closing, "tunnel_closing", {}, {"water", "water2", "blackall", "raf", "goodbye", "finisher"}, 222);

// The giraffe waving goodbye: starts "bye" once, then loops its own frames 2..31.
class Goodbye : public Clip {
public:
  Goodbye() {
    cue(1, [this] { child("raf").gotoAndPlay("bye"); });
    cue(31, [this] { gotoAndPlay(2); });
  }
};
TT_CLIP(Goodbye, "tunnel_goodbye", {}, {"raf"}, 31);

// The giraffe: idles, bends down to talk ("move1"), says goodbye ("bye") and nods on ("loop").
class Raf : public Clip {
public:
  Raf() {
    cue(1, [this] { tt::mouth(*this, 1); });
    cue(21, [this] { gotoAndPlay(1); });
    cue(22, [this] { tt::mouth(*this, 5); });
    cue(41, [this] { tt::mouth(*this, 4); });
    cue(64, [this] { gotoAndPlay(1); });
    cue(86, [this] { tt::mouth(*this, 3); });
    cue(129, [this] { gotoAndPlay("loop"); });
  }
};
TT_CLIP(Raf, "tunnel_raf", {"move1", "bye", "loop"}, {"head", "head.mouth"}, 129);

TT_FINISHER(F, "tunnel_finisher");

// ---------------------------------------------------------------- things that live by themselves

// The bat under the roof: now and then stretches, swings or peeks.
TT_CLIP_AS("tunnel_bat", tt::RandomIdle, (1, "s", 3, tt::drawAbove(0.97), {2, 60, 140, 206, 244}), {"s1", "s2", "s3"},
           {}, 244);
// The mouse at its hole: now and then sniffs, peeks, washes, runs or waves; falls still once gone.
TT_CLIP_AS("tunnel_mouse", tt::RandomIdle, (1, "s", 5, tt::wholeAbove(0, 99, 95), {4, 26, 59, 89, 146}, 2),
           {"s1", "s2", "s3", "s4", "s5"}, {}, 146);
// The lantern's flame flickers; once gone it rests.
TT_CLIP_AS("tunnel_lantern", tt::OffStageStopper, (2), {}, {}, 2);
// Glow-worms on the roof and the swinging lamp, each starting somewhere in its loop.
TT_CLIP_AS("tunnel_glow", tt::RandomStart, (1, 150), {}, {}, 150);
TT_CLIP_AS("tunnel_lamp", tt::RandomStart, (1, 70), {}, {}, 70);
// The arch in front lets every tap through.
TT_CLIP_AS("tunnel_arch", tt::InertClip, ());

}  // namespace tunnel
