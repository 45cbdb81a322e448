/*
 * Sums 16-bit voices into one output and turns loud passages down before they clip. Mixer::mix()
 * builds one frame at a time, sends it through Limiter::process(), then clamps and converts it.
 * The limiter delays the sound by its look-ahead, so the gain is already down when a peak comes
 * out. Stopped voices fade out and are erased at the end of a mix() call.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {
// At least one frame, since the fade length is used as a divisor. 10 ms at 44100 gives 441.
int framesOf(double ms, int rate) { return std::max(1, int(std::lround(ms * rate / 1000.0))); }
}  // namespace

// Starts with silence and gains of 1, so the running sum starts at len_. The minimum queue has one
// slot more than the window because a frame is added before the expired one is dropped.
Limiter::Limiter(int rate, int channels)
    : channels_(std::max(1, channels)),
      len_(framesOf(kLookaheadMs, rate) + 1),
      release_(1.0 - std::exp(-1000.0 / (kReleaseMs * rate))),
      delay_(size_t(len_) * size_t(channels_), 0.0f),
      held_(size_t(len_), 1.0),
      minVal_(size_t(len_) + 1),
      minAt_(size_t(len_) + 1),
      sum_(len_) {}

// The knee meets both straight parts without a step; an input right at the ceiling comes out a
// quarter of kKneeDb below it.
double Limiter::targetGain(double peak) {
  // a quadratic knee from kKneeDb below the ceiling up to the ceiling, flat above it
  double top = kCeilingDb, width = 2 * kKneeDb;
  if (peak <= 0) return 1.0;
  double in = 20 * std::log10(peak);
  if (in <= top - kKneeDb) return 1.0;
  double out = in < top + kKneeDb ? in - (in - top + kKneeDb) * (in - top + kKneeDb) / (2 * width) : top;
  return std::pow(10.0, (out - in) / 20);
}

void Limiter::process(float* frame) {
  float level = 0;
  for (int c = 0; c < channels_; ++c) level = std::max(level, std::fabs(frame[c]));
  double want = level > 0.35f ? targetGain(level) : 1.0;  // 0.35 is below the knee: skip the log

  // the lowest gain any frame in the look-ahead asks for
  int cap = len_ + 1;
  while (minSize_ > 0 && minVal_[(minHead_ + minSize_ - 1) % cap] >= want) --minSize_;
  // Older gains that are no lower were just dropped, as this one outlasts them. The queue thus
  // rises from its head, which is the minimum.
  minVal_[(minHead_ + minSize_) % cap] = want;
  minAt_[(minHead_ + minSize_) % cap] = n_;
  ++minSize_;
  while (minAt_[minHead_] <= n_ - len_) {
    minHead_ = (minHead_ + 1) % cap;
    --minSize_;
  }
  double held = minVal_[minHead_];

  // down at once (the box filter below spreads it over the look-ahead), up slowly
  released_ = held < released_ ? held : released_ + (held - released_) * release_;
  sum_ += released_ - held_[size_t(pos_)];
  held_[size_t(pos_)] = released_;
  smoothed_ = sum_ / len_;

  float* slot = &delay_[size_t(pos_) * size_t(channels_)];
  // The next slot holds the frame from len_ - 1 steps ago. With len_ 5, a peak from frame 10
  // leaves at frame 14, under the average of the gains of frames 10 to 14. Each of those had the
  // peak in its window, so the average is no higher than the peak asked for.
  const float* oldest = &delay_[size_t((pos_ + 1) % len_) * size_t(channels_)];
  for (int c = 0; c < channels_; ++c) slot[c] = frame[c];
  for (int c = 0; c < channels_; ++c) frame[c] = float(oldest[c] * smoothed_);
  ++n_;
  if (++pos_ == len_) {
    pos_ = 0;
    sum_ = 0;  // a fresh sum now and then, so rounding never drifts
    for (double h : held_) sum_ += h;
  }
}

Mixer::Mixer(int rate, int channels)
    : channels_(std::max(1, channels)), fadeLen_(framesOf(kFadeMs, rate)),
      frame_(size_t(channels_)), limiter_(rate, channels_) {
  voices_.reserve(2 * kVoices);
}

void Mixer::play(const int16_t* pcm, size_t frames, float gain, const Clip* owner, const std::string& name) {
  if (!pcm || frames == 0) return;
  // Fading voices do not count. At the limit the first live voice, which is the oldest, is faded
  // to make room. The samples are not copied and must outlive the voice.
  int live = 0;
  for (auto& v : voices_) live += v.fade < 0;
  if (live >= kVoices)
    for (auto& v : voices_)
      if (v.fade < 0) {
        stop(v);
        break;
      }
  voices_.push_back({pcm, frames, 0, gain, owner, name, -1});
}

void Mixer::stop(Voice& v) {
  // fade is -1 while live, then the frames left, then 0 when done. A second stop does not restart
  // a fade.
  if (v.fade < 0) v.fade = fadeLen_;
}

void Mixer::stopAll() {
  for (auto& v : voices_) stop(v);
}

void Mixer::stopOwner(const Clip* owner) {
  for (auto& v : voices_)
    if (v.owner == owner) stop(v);
}

std::vector<std::string> Mixer::playing() const {
  std::vector<std::string> out;
  for (auto& v : voices_)
    if (v.fade < 0) out.push_back(v.name);
  return out;
}

void Mixer::mix(int16_t* out, size_t frames) {
  size_t ch = size_t(channels_);
  // Voices and limiter are left untouched, so the sound resumes where it was.
  if (paused_) {
    std::fill(out, out + frames * ch, int16_t(0));
    return;
  }
  float* f = frame_.data();
  for (size_t i = 0; i < frames; ++i) {
    std::fill(frame_.begin(), frame_.end(), 0.0f);
    for (auto& v : voices_) {
      if (v.pos >= v.frames || v.fade == 0) continue;
      float g = v.gain / 32768.0f;
      // With a fade of 4 frames the factors are 1, 0.75, 0.5 and 0.25, then the voice is skipped.
      if (v.fade > 0) g *= float(v.fade--) / float(fadeLen_);
      const int16_t* s = v.pcm + v.pos * ch;
      for (size_t c = 0; c < ch; ++c) f[c] += s[c] * g;
      ++v.pos;
    }
    // Runs even when no voice is left, so the delayed tail still comes out.
    limiter_.process(f);
    for (size_t c = 0; c < ch; ++c) {
      float y = std::clamp(f[c], -1.0f, 1.0f) * 32767.0f;
      out[i * ch + c] = int16_t(std::lrint(y));
    }
  }
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.pos >= v.frames || v.fade == 0; }),
                voices_.end());
}

}  // namespace tt
