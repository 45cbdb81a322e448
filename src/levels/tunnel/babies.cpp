// The two baby clips: `baby` on the right half, `babyr` on the left; exactly one is shown at a time.
// They share their cues; where the left one differs, its line says so.
#include "levels/tunnel/tunnel.h"

namespace tunnel {

class BabyClip : public InTunnel {
public:
  // left: `babyr`, whose wheel on the floor is `galr` (`gal1` on the right) and who can take the key
  explicit BabyClip(bool left) : InTunnel(2), wheel_(left ? "galr" : "gal1") {
    // rest
    cue(1, [this] {
      stop();
      tt::mouth(child("baby"), 1);
      tt::enterOnce(*this);
    });
    cue(22, [this] { gotoAndStop(1); });  // end of "enter"
    cue(49, [this] {                      // end of "no"
      gotoAndStop(1);
      release();
    });
    // "standwithgalgal": back from the water with the wheel, into the holding loop
    cue(58, [this, left] {
      setFlag(flag::galgalinhand2, true);
      if (!left) obj(wheel_).gotoAndStop(2);
    });
    cue(68, [this] {
      obj(wheel_).gotoAndStop(2);
      setFlag(flag::galgalinhand2, true);
      release();
    });
    // "loopstandwithgalgal" comes round
    cue(137, [this] { gotoAndPlay("loopstandwithgalgal"); });
    // "standwithgalgalno": shakes its head and puts the wheel down at its feet
    if (!left) cue(138, [this] { obj(wheel_).gotoAndStop(2); });
    cue(185, [this] {
      obj(wheel_).gotoAndStop(1);
      obj(wheel_).show();
    });
    // The input comes free with the flag cleared, not on 185 with the wheel already on the floor: a tap on
    // the turtle in between rode over "with the wheel" and left it lying too.
    cue(190, [this] {
      gotoAndPlay(1);  // the rest cue stops it
      setFlag(flag::galgalinhand2, false);
      release();
    });
    // "takegalgal": picks the wheel up from its feet
    cue(192, [this] { obj(wheel_).hide(); });
    if (left) cue(205, [this] { setFlag(flag::galgalinhand2, true); });
    cue(221, [this] {
      gotoAndPlay("loopstandwithgalgal");
      release();
    });
    if (!left) return;
    // "takekey": out of the water at the edge
    cue(234, [this] { child("tipot").play(); });
    cue(238, [this] {
      floor().path("key.key").hide();
      setFlag(flag::holdkey, true);
    });
    cue(250, [this] {  // "slandwithkey" comes round through here
      if (onDisplay()) release();
    });
    cue(307, [this] { gotoAndPlay("slandwithkey"); });
    cue(343, [this] { gotoAndPlay("slandwithkey"); });  // end of "nokey"
    // "trytakekey": the key is too high up
    cue(379, [this] { gotoAndPlay(382); });
    cue(389, [this] { gotoAndPlay("no"); });
  }

private:
  const char* wheel_;
};

TT_CLIP_AS("tunnel_baby", BabyClip, (false),
           {"enter", "no", "takegalgal", "standwithgalgal", "loopstandwithgalgal", "standwithgalgalno", "empty"},
           {"baby", "baby.head.mouth"}, 221);
TT_CLIP_AS("tunnel_babyr", BabyClip, (true),
           {"enter", "no", "takegalgal", "loopstandwithgalgal", "standwithgalgalno", "empty", "takekey", "trytakekey",
            "nokey", "slandwithkey"},
           {"baby", "baby.head.mouth", "tipot", "key"}, 389);

}  // namespace tunnel
