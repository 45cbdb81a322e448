// Every level's closing cover really closes the scene: near its last frame the cover is drawn opaque.
#include <gtest/gtest.h>

#include <functional>

#include "app/sim.h"
#include "scene/scene.h"

using namespace tt;

namespace {
// The strongest opacity any picture inside c is drawn with (the clip's own alpha times its ancestors').
double strongest(const Clip& c, double above) {
  if (!c.visible()) return 0;
  double a = above * c.alpha(), best = c.isArt() ? a : 0;
  for (auto& k : c.children()) best = std::max(best, strongest(*k, a));
  return best;
}
}  // namespace

TEST(Finishers, EveryFinisherCoversTheSceneBeforeItHandsBack) {
  Sim sim(SimOptions{});
  ASSERT_TRUE(sim.loaded());
  ASSERT_TRUE(sim.start());
  int seen = 0;
  for (auto& [name, info] : classRegistry()) {
    if (!sim.library().symbol(name)) continue;
    auto clip = sim.engine().create(name);
    auto* fin = dynamic_cast<Finisher*>(clip.get());
    if (!fin) continue;
    SCOPED_TRACE(name);
    ++seen;
    sim.engine().root().addChild(clip);
    // the frame before the one that hands back: the cover must be there
    clip->gotoAndStop(fin->kind.lastFrame - 1);
    EXPECT_GE(strongest(*clip, 1.0), 0.95) << "drawn opacity on frame " << fin->kind.lastFrame - 1;
    sim.engine().root().removeChild(*clip);
  }
  EXPECT_GE(seen, 1);
}
