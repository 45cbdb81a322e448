#include <deque>

#include "services.h"

namespace tt {

namespace {

class AdvertsBase : public Adverts {
public:
  void setListener(std::function<void(const AdvertEvent&)> fn) override { listener_ = std::move(fn); }
  // the service's log keeps its last lines, like the trace: every launch adds a line or two
  void nativeLog(const std::string& line) override {
    log_.push_back(line);
    if (log_.size() > kLogLines) log_.erase(log_.begin());
  }
  const std::vector<std::string>& nativeLogLines() const override { return log_; }
  // events are delivered between frames, on the game thread
  void update() override {
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& e : due)
      if (listener_) listener_(e);
  }

protected:
  static constexpr size_t kLogLines = 2000;
  void post(AdvertEvent e) { pending_.push_back(std::move(e)); }
  std::function<void(const AdvertEvent&)> listener_;
  std::vector<std::string> log_;
  std::deque<AdvertEvent> pending_;
};

// This build has no advertising provider: every request fails, and says so.
class NoAdverts : public AdvertsBase {
public:
  std::string name() const override { return "NoAds"; }
  void start(const std::string&, const std::string&) override {}
  void cache(const std::string& location) override {
    post({"interstitialFailed", location, "no advertising provider in this build"});
  }
  bool hasCached(const std::string&) const override { return false; }
  void show(const std::string&) override {}
  bool showing() const override { return false; }
};

// The simulator's fake: a cache request is answered one display frame later.
class FakeAdverts : public AdvertsBase {
public:
  std::string name() const override { return "FakeAds"; }
  void start(const std::string&, const std::string&) override {}
  void cache(const std::string& location) override {
    // One failure uses up the flag. It skips requested_, so it needs one update() to arrive where
    // a success needs two.
    if (failNext_) {
      failNext_ = false;
      post({"interstitialFailed", location, "fake failure"});
      return;
    }
    requested_.push_back(location);
  }
  void update() override {
    // Delivery has to come first: after the loop below, a new request would be answered within the
    // same update().
    AdvertsBase::update();  // what became due last frame
    for (auto& l : requested_) {
      cached_ = true;
      post({"interstitialCached", l});
    }
    requested_.clear();
  }
  bool hasCached(const std::string&) const override { return cached_; }
  void show(const std::string& location) override {
    if (!cached_ || showing_) return;
    // Showing uses up the cached advert, so another show() needs a fresh cache request.
    cached_ = false;
    showing_ = true;
    shownAt_ = location;
    post({"interstitialShown", location});
  }
  bool showing() const override { return showing_; }
  void close() override {
    if (!showing_) return;
    showing_ = false;
    post({"interstitialDismissed", shownAt_});
    post({"interstitialClosed", shownAt_});
  }
  void failNext() override { failNext_ = true; }

private:
  std::vector<std::string> requested_;
  bool cached_ = false, showing_ = false, failNext_ = false;
  std::string shownAt_;
};

}  // namespace

std::unique_ptr<Adverts> makeNoAdverts() { return std::make_unique<NoAdverts>(); }
std::unique_ptr<Adverts> makeFakeAdverts() { return std::make_unique<FakeAdverts>(); }

}  // namespace tt
