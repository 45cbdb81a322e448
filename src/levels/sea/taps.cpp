// Every tap of the sea, in one place. A tap is dropped while the lock is held; otherwise it takes the
// lock and starts one sequence, chosen by where the baby stands and what it holds. Where several
// things hold at once, each of their sequences is started in turn and the last start wins. A
// sequence in the middle runs on `baby`, on the right on `rightside`, on the left on `leftside`.
#include "levels/sea/sea.h"

namespace sea {

namespace {
bool take(const Clip& c) { return tt::takeLock(c.root()); }
void run(Clip& c, const char* label) { c.gotoAndPlay(label); }
// The baby on the right cannot reach it: a refusal by what it holds (the closed bottle, the stick, the
// bottle), or a plain "no".
void refuseOnTheRight(const Board& b) {
  Clip& r = b.rightside();
  if (b.allDone()) run(r, "nobottkashur");
  if (b.makel()) run(r, "nomakel");
  if (b.bott()) run(r, "nobott");
  if (!b.allDone() && !b.makel() && !b.bott()) run(r, "no");
}
void starsTo60(const Board& b) {
  for (const char* s : {"stars.star1", "stars.star2"}) b.leftside().path(s).gotoAndStop(60);
}
}  // namespace

// The baby's big button: a refusal in the middle, the way back from either side.
void tapBtnbig(Clip& baby) {
  if (!take(baby)) return;
  Board b(baby);
  if (b.middle()) {
    if (b.pnin()) run(b.baby(), "nopnin");
    if (b.bott()) run(b.baby(), "nobott");
    if (!b.pnin() && !b.bott()) run(b.baby(), "no");
  } else if (b.right()) {
    Clip& r = b.rightside();
    if (b.allDone()) run(r, "nobottkashur");
    if (b.makel()) run(r, "nomakel");
    if (b.bott()) run(r, b.crabIn() ? "dropbottback" : "jump2middelbott");
    if (!b.allDone() && !b.makel() && !b.bott()) run(r, "jump2middel");
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "backwithbott" : "jump2middel");
  }
}

// The clam, wherever the baby stands: it opens from its rest (and lets the lock go at once), unless
// the baby already holds a pearl.
void tapClam(Clip& tzdaf) {
  if (tzdaf.currentFrame() != 1 || !take(tzdaf)) return;
  Board b(tzdaf);
  if (b.pnin()) run(b.baby(), "nopnin");
  else tzdaf.play();
}

// The pearl in the open clam.
void tapPearl(Clip& tzdaf) {
  if (!take(tzdaf)) return;
  Board b(tzdaf);
  if (b.middle()) {
    run(b.baby(), b.bott() ? "trrowbott" : "takepnin");
  } else if (b.right()) {
    refuseOnTheRight(b);
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "bottno" : "no");
  }
}

// The stick is good for the crab on the coral and for the bottle set down there; the baby holding it
// refuses every way off the right part, and only those two take it from its hand. With both gone (the
// bottle taken up again and carried back to the left) a stick in the hand could never be put down.
static bool stickHasAUse(const Board& b) {
  Clip& r = b.rightside();
  return r.child("crabut").visible() || r.child("bottbut").visible();
}

// The stick lying on the right part.
void tapStick(Clip& stick) {
  if (!take(stick)) return;
  Board b(stick);
  if (b.middle()) {
    if (b.bott()) run(b.baby(), "nobott");
    if (b.pnin()) run(b.baby(), "nopnin");
    if (!b.bott() && !b.pnin()) run(b.baby(), "no");
  } else if (b.right()) {
    if (b.bott()) run(b.rightside(), b.crabIn() ? "withbotttakemakel" : "nobott");
    else run(b.rightside(), stickHasAUse(b) ? "getmakel" : "no");
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "trygetmakelbott" : "trygetmakel");
  }
}

// The left part: throw a pearl there (the stars come out), or put the bottle back. With the baby
// already on the left it does nothing, and the lock stays free.
void tapLeftBtn(Clip& leftside) {
  Board b(leftside);
  if (b.left() || !take(leftside)) return;
  if (b.middle()) {
    if (b.bott()) run(b.baby(), "trrowbott");
    if (b.pnin()) run(b.baby(), "trrowpninleft");
    if (!b.bott() && !b.pnin()) run(b.baby(), "no");
  } else if (b.right()) {
    Clip& r = b.rightside();
    if (b.bott()) run(r, "nobott");
    if (b.makel()) run(r, "nomakel");
    if (b.allDone()) run(r, "nobottkashur");
    if (!b.bott() && !b.makel() && !b.allDone()) run(r, "no");
  }
}

// The left part while the stars are out: the baby jumps over on them.
void tapLeftBtn2(Clip& leftside) {
  if (!take(leftside)) return;
  Board b(leftside);
  if (b.middle()) {
    if (b.pnin()) return run(b.baby(), "nopnin");
    starsTo60(b);
    run(b.baby(), "jump2left");
  } else if (b.right()) {
    Clip& r = b.rightside();
    if (b.bott()) run(r, "nobott");
    if (b.makel()) run(r, "nomakel");
    if (!b.bott() && !b.makel()) run(r, "no");
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "bottno" : "no");
  }
}

// The bottle lying on the left part.
void tapLeftBottle(Clip& bottbasic) {
  if (!take(bottbasic)) return;
  Board b(bottbasic);
  if (b.middle()) run(b.baby(), b.pnin() ? "trrowpninbott" : "trygetleft");
  else if (b.right()) run(b.rightside(), b.makel() ? "nomakel" : "trytakebacbuk");
  else if (b.left()) run(b.leftside(), "takebott");
}

// The right part: the baby jumps over to it.
void tapRightBtn(Clip& rightside) {
  if (!take(rightside)) return;
  Board b(rightside);
  if (b.middle()) {
    if (b.bott()) run(b.baby(), "jumprightwithbott");
    if (b.pnin()) run(b.baby(), "nopnin");
    if (!b.bott() && !b.pnin()) run(b.baby(), "jump2right");
  } else if (b.right()) {
    refuseOnTheRight(b);
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "bottno" : "no");
  }
}

// The right end of the coral: a pearl thrown there.
void tapRightBtn2(Clip& rightside) {
  if (!take(rightside)) return;
  Board b(rightside);
  if (b.middle()) {
    if (b.bott()) run(b.baby(), "trygetbott");
    if (b.pnin()) {
      rightside.set("trrow", "right");
      run(b.baby(), "trrowpnin");
    }
    if (!b.bott() && !b.pnin()) run(b.baby(), "trygetright");
  } else if (b.right()) {
    Clip& r = b.rightside();
    if (b.bott()) run(r, "try2getbott");
    if (b.makel()) run(r, "nomakel");
    if (b.allDone()) run(r, "nobottkashur");
    if (!b.bott() && !b.makel() && !b.allDone()) run(r, "try2get");
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "bottno" : "trygetright");
  }
}

// The crab at the left end of the coral (and that end itself once the crab has run off).
void tapCrab(Clip& rightside) {
  if (!take(rightside)) return;
  Board b(rightside);
  bool crabLeft = rightside.get("crabOnLeftSide").truthy();
  if (b.middle()) {
    if (b.bott()) run(b.baby(), "trygetbott");
    if (b.pnin()) {
      rightside.set("trrow", "left");
      run(b.baby(), "trrowpnin");
    }
    if (!b.bott() && !b.pnin()) run(b.baby(), "trygetright");
  } else if (b.right()) {
    if (b.makel()) run(rightside, "makelcrab");
    if (b.bott()) run(rightside, crabLeft ? "changewithcrab" : "change");
    if (!b.makel() && !b.bott()) run(rightside, crabLeft ? "touchShellCrab" : "touchShell");
  } else if (b.left()) {
    run(b.leftside(), b.bott() ? "bottno" : "trygetright");
  }
}

// The bottle set down on the right part.
void tapBottle(Clip& rightside) {
  if (!take(rightside)) return;
  Board b(rightside);
  if (b.middle()) {
    if (b.pnin()) {
      rightside.set("trrow", "left");
      run(b.baby(), "trrowpnin");
    } else {
      run(b.baby(), "trygetright");
    }
  } else if (b.right()) {
    if (b.makel() && !b.crabIn()) run(rightside, "makelcrab");
    if (b.crabIn()) run(rightside, b.makel() ? "finishim" : "takebott");
    if (!b.makel() && !b.crabIn()) run(rightside, "no");
  } else if (b.left()) {
    run(b.leftside(), "trygetright");
  }
}

// The whale answers at any time and never touches the lock: once the bottle is closed with the crab
// in it, the baby sends it off; before that the whale only ducks away. It starts from its rest.
void tapWhale(Clip& livyatan) {
  if (livyatan.currentFrame() != 1) return;
  Board b(livyatan);
  if (b.allDone()) {
    Clip& r = b.rightside();
    int f = r.currentFrame();
    // The whale answers whatever holds the input, but once the bottle goes into the water nothing else
    // may: a tap on the baby on the way restarted the right part with a refusal and called the bottle back.
    if (f < r.labelFrame("endingstory") || f > 532) {
      lock(r);
      r.gotoAndPlay("endingstory");
    }
  } else {
    livyatan.gotoAndPlay("dontshow");
  }
}

}  // namespace sea
