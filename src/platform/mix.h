#pragma once
// The game's own mixer: sums the playing sounds in float, then a soft limiter keeps the sum below
// full scale, however many sounds a busy scene starts at once. Pure code, no device: the SDL
// backend calls mix() from its audio callback, the tests call it directly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tt {

class Clip;

// A look-ahead peak limiter with a soft knee. Below the knee a sample passes untouched (gain 1),
// above it the gain bends down smoothly towards the ceiling; the gain falls over the look-ahead
// (so a peak is already turned down when it comes out) and rises slowly again, so a loud moment
// does not make the quiet sounds around it swell and dip.
class Limiter {
public:
  static constexpr double kCeilingDb = -3.0;   // the highest peak it lets out
  static constexpr double kKneeDb = 6.0;       // gain reduction starts this far below the ceiling
  static constexpr double kLookaheadMs = 3.0;
  static constexpr double kReleaseMs = 180.0;

  Limiter(int rate, int channels);
  // One frame (channels samples) in, place; the output is the input of latency() frames ago.
  void process(float* frame);
  int latency() const { return len_ - 1; }
  float gain() const { return float(smoothed_); }
  // The gain the knee asks for a peak of this size (1 below the knee).
  static double targetGain(double peak);

private:
  int channels_, len_;
  double release_;
  std::vector<float> delay_;      // len_ frames of input
  std::vector<double> held_;      // the released gain of the last len_ frames (the box filter)
  std::vector<double> minVal_;    // sliding minimum of the target gain: a monotonic queue
  std::vector<long> minAt_;
  int minHead_ = 0, minSize_ = 0;
  long n_ = 0;
  int pos_ = 0;
  double released_ = 1, sum_, smoothed_ = 1;
};

// The voices: at most kVoices at once; a new sound beyond that takes the place of the oldest.
// A stopped voice fades out over a few milliseconds instead of cutting off with a click.
class Mixer {
public:
  static constexpr int kVoices = 24;
  static constexpr double kFadeMs = 8.0;

  Mixer(int rate, int channels);
  // pcm: interleaved frames in the mixer's format, owned by the caller and kept alive while it plays.
  void play(const int16_t* pcm, size_t frames, float gain, const Clip* owner, const std::string& name);
  void stopAll();
  void stopOwner(const Clip* owner);
  void pause(bool p) { paused_ = p; }
  std::vector<std::string> playing() const;  // in the order they started; fading ones are gone
  // Fills frames of interleaved int16 output.
  void mix(int16_t* out, size_t frames);
  const Limiter& limiter() const { return limiter_; }

private:
  struct Voice {
    const int16_t* pcm;
    size_t frames, pos;
    float gain;
    const Clip* owner;
    std::string name;
    int fade;  // frames of fade left once stopped; -1 while it plays
  };
  void stop(Voice& v);
  int channels_, fadeLen_;
  bool paused_ = false;
  std::vector<Voice> voices_;
  std::vector<float> frame_;
  Limiter limiter_;
};

}  // namespace tt
