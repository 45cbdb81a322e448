// The grown-ups' gate over the game, and the soft answer to a touch on nothing.
#include "gate.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine.h"

namespace tt {

namespace {

constexpr const char* kName = "gate";

class ShellGate : public Clip {
public:
  std::string url;

  ShellGate() {
    cue(1, [this] { setUp(); });
    cue(5, [this] { stop(); });
  }

private:
  void setUp() {
    // every touch on the gate is the gate's: nothing below it hears it, nothing answers it
    onPress(this, "gate", [] {});
    child("veil").onPress(this, &ShellGate::shut);
    Clip& panel = child("panel");
    for (int i = 0; i < gate::kDice; ++i) {
      dice_[i] = randomInt(1, 6);
      panel.child("d" + std::to_string(i + 1)).gotoAndStop(dice_[i]);
    }
    // the keys trade places at random each time: a child cannot learn where the right one is
    std::vector<std::pair<float, float>> at;
    for (int k = 1; k <= 9; ++k) {
      Clip& key = panel.child("k" + std::to_string(k));
      at.push_back({key.x(), key.y()});
    }
    for (int i = 8; i > 0; --i) std::swap(at[size_t(i)], at[size_t(randomInt(0, i))]);
    for (int k = 1; k <= 9; ++k) {
      Clip& key = panel.child("k" + std::to_string(k));
      key.setX(at[size_t(k - 1)].first);
      key.setY(at[size_t(k - 1)].second);
      key.child("n").setText(std::to_string(k));
      key.onPress(this, "k" + std::to_string(k), [this, k] { press(k); });
    }
    engine().setTimer(gate::kCloseAfterMs, false, [this] { shut(); }, this);
  }

  void press(int k) {
    if (k != dice_[next_]) return shut();
    child("panel").child("d" + std::to_string(next_ + 1)).setAlpha(0.3f);  // this one is done
    if (++next_ < gate::kDice) return;
    std::string to = url;
    Engine& e = engine();
    shut();
    if (e.app && !to.empty()) e.app->openLink(to);
  }

  void shut() { removeSelf(); }

  std::array<int, gate::kDice> dice_{};
  int next_ = 0;
};
TT_CLIP(ShellGate, "shell_gate", {}, {"veil", "panel.d1", "panel.d4", "panel.k1.n", "panel.k9.n"}, 5);

// The touch answer plays once and goes.
class ShellTouch : public Clip {
public:
  ShellTouch() {
    cue(8, [this] { removeSelf(); });
  }
};
TT_CLIP(ShellTouch, "shell_touch", {}, {}, 8);

}  // namespace

namespace gate {

Clip& current(const Clip& any) { return any.root().child(kName); }

void ask(Clip& from, const std::string& url) {
  Clip& root = from.root();
  if (!root.alive() || current(root).alive()) return;
  auto g = root.create("shell_gate");
  auto* sg = dynamic_cast<ShellGate*>(g.get());
  if (!sg) return;
  sg->url = url;
  g->setName(kName);
  root.addChild(g);
}

bool close(const Clip& any) {
  Clip& g = current(any);
  if (!g.alive()) return false;
  g.removeSelf();
  return true;
}

}  // namespace gate

void answerTouch(Clip& shell, float x, float y) {
  constexpr int kMost = 3;  // a hammering hand gets a few stars, never a cloud of them
  std::vector<Clip*> shown;
  for (auto& c : shell.children())
    if (c->alive() && c->symbolName() == "shell_touch") shown.push_back(c.get());
  for (size_t i = 0; i + kMost <= shown.size(); ++i) shown[i]->removeSelf();
  auto t = shell.create("shell_touch");
  if (!t) return;
  t->setName("touch");
  t->setX(x);
  t->setY(y);
  t->setRotation(float(shell.engine().tickCount() * 37 % 72));  // each star turned its own way
  t->setMouseEnabled(false);  // never hit: the next touch goes to what lies below
  t->setMouseChildren(false);
  shell.addChild(t);
}

}  // namespace tt
