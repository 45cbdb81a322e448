// The mixer: the game's real sounds summed as a busy scene sums them, through the code the SDL
// backend runs in its audio callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include "app/sim.h"
#include "platform/assets.h"
#include "platform/assets_io.h"
#include "platform/headless/services.h"
#include "platform/mix.h"
#include "platform/sdl/services.h"

using namespace tt;

namespace {

const int kRate = 22050;  // the files' rate, so they go in as they are

// The samples of one of our mono sounds, decoded.
std::vector<int16_t> readSound(const std::string& name) {
  // A name is area and file joined by a slash, so "street/crack" becomes street/sounds/crack.ogg
  // under the asset directory. allSounds() builds names in the same form.
  auto slash = name.find('/');
  std::string path = std::string(TT_ASSET_DIR) + "/" + name.substr(0, slash) + "/sounds/" + name.substr(slash + 1) + ".ogg";
  OggVorbis_File vf;
  // A file that won't open marks the test as failed but doesn't stop it: the caller gets an empty
  // vector and carries on.
  if (ov_fopen(path.c_str(), &vf) != 0) {
    ADD_FAILURE() << path << ": no samples";
    return {};
  }
  std::vector<int16_t> s;
  char buf[8192];
  int link;
  // Asks for signed 16-bit samples in the machine's own byte order, so the bytes can be copied
  // straight into int16_t. ov_read returns a byte count, 0 at the end and a negative number on
  // error, and the loop stops on either of the last two.
  for (long n; (n = ov_read(&vf, buf, sizeof buf, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &link)) > 0;) {
    size_t at = s.size();
    s.resize(at + size_t(n) / 2);
    std::memcpy(s.data() + at, buf, size_t(n));
  }
  // Also closes the file that ov_fopen opened.
  ov_clear(&vf);
  return s;
}

std::vector<std::string> allSounds() {
  std::vector<std::string> out;
  for (auto& area : std::filesystem::directory_iterator(TT_ASSET_DIR)) {
    auto dir = area.path() / "sounds";
    if (!std::filesystem::is_directory(dir)) continue;
    for (auto& f : std::filesystem::directory_iterator(dir))
      if (f.path().extension() == ".ogg")
        out.push_back(area.path().filename().string() + "/" + f.path().stem().string());
  }
  // Directory iteration has no defined order; sorting gives the tests the same sequence on any
  // machine.
  std::sort(out.begin(), out.end());
  return out;
}

struct Stack {
  std::vector<int16_t> out;
  int peak = 0;          // of the limited mix
  double rawPeak = 0;    // of the plain sum, full scale 1
  float lowestGain = 1;
};

// Starts the sounds at the given offsets (ms) at the game's gain and mixes until all are over.
Stack mixTogether(const std::vector<std::pair<std::string, double>>& sounds) {
  // Holds the decoded samples until the mixing is done, since the mixer is handed pointers into
  // these vectors. A sound listed twice has one entry here, shared by both voices.
  std::map<std::string, std::vector<int16_t>> pcm;
  Mixer m(kRate, 1);
  size_t total = 0;
  for (auto& [name, at] : sounds) {
    pcm.emplace(name, readSound(name));
    total = std::max(total, size_t(at * kRate / 1000) + pcm[name].size());
  }
  // in callback-sized pieces, each sound starting at the top of the piece it falls in, as in the game
  const size_t piece = 256;
  // Starts are rounded down to a piece, so from + i stays below total. The extra element keeps the
  // vector non-empty even with no sounds.
  std::vector<double> raw(total + 1, 0.0);
  for (auto& [name, at] : sounds) {
    // Must round as the starts list below does, or the plain sum and the mix would describe
    // different scenes. 790 ms is sample 17419, which falls in the piece at 17408; 800 ms is
    // sample 17640 and lands in that same piece.
    size_t from = size_t(at * kRate / 1000) / piece * piece;
    for (size_t i = 0; i < pcm[name].size(); ++i) raw[from + i] += pcm[name][i] * SdlSound::kSoundGain / 32768.0;
  }
  Stack r;
  for (double v : raw) r.rawPeak = std::max(r.rawPeak, std::fabs(v));
  // The limiter delays its output, so the run goes 512 samples past the last sound's end to let
  // the tail come out.
  r.out.resize(total + 512);
  size_t next = 0;
  std::vector<std::pair<size_t, std::string>> starts;
  for (auto& [name, at] : sounds) starts.push_back({size_t(at * kRate / 1000) / piece * piece, name});
  // The loop below walks this list once with next, so it has to be in order of start. Sounds in
  // the same piece go in by name.
  std::sort(starts.begin(), starts.end());
  for (size_t at = 0; at < r.out.size(); at += piece) {
    for (; next < starts.size() && starts[next].first <= at; ++next) {
      auto& p = pcm[starts[next].second];
      m.play(p.data(), p.size(), SdlSound::kSoundGain, nullptr, starts[next].second);
    }
    size_t n = std::min(piece, r.out.size() - at);
    // One frame per call, so the gain can be read after each sample; a single call for the piece
    // would show just the gain it ended on.
    for (size_t i = 0; i < n; ++i) {
      m.mix(&r.out[at + i], 1);
      r.lowestGain = std::min(r.lowestGain, m.limiter().gain());
    }
  }
  // Widened to int first, because the magnitude of -32768 doesn't fit in an int16_t.
  for (int16_t v : r.out) r.peak = std::max(r.peak, std::abs(int(v)));
  return r;
}

// The floor of 1e-9 keeps silence away from log10(0) and prints it as -180 dB. Full scale gives 0,
// and half of it about -6.
double dbfs(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

}  // namespace

TEST(Mix, OneSoundAloneComesOutAsItWentIn) {
  // every sound of the game, alone, mono and stereo: only delayed by the look-ahead
  for (int ch : {1, 2})
    for (auto& name : allSounds()) {
      SCOPED_TRACE(name + " x" + std::to_string(ch));
      auto mono = readSound(name);
      std::vector<int16_t> in;
      // Repeats each sample once per channel, giving interleaved frames: 5, 7 becomes 5, 5, 7, 7
      // in stereo.
      for (int16_t v : mono) in.insert(in.end(), size_t(ch), v);
      Mixer m(kRate, ch);
      // Lengths given to play() and mix() are in frames, not samples, hence mono.size() here and
      // the division by ch below.
      m.play(in.data(), mono.size(), SdlSound::kSoundGain, nullptr, name);
      // 200 frames beyond the sound make room for the delay. The comparison reads at i + lag, so
      // the limiter's latency must not exceed 200 frames.
      std::vector<int16_t> out((mono.size() + 200) * size_t(ch));
      m.mix(out.data(), out.size() / size_t(ch));
      size_t lag = size_t(m.limiter().latency());
      int worst = 0;
      for (size_t i = 0; i < mono.size(); ++i)
        for (size_t c = 0; c < size_t(ch); ++c) {
          // Input is scaled by 1/32768 and output by 32767, so even an untouched sample shrinks by
          // a hair. At a gain of 0.5, 20000 would be expected back as 10000 (9999.7 rounded).
          int want = int(std::lrint(mono[i] * SdlSound::kSoundGain * 32767.0 / 32768.0));
          worst = std::max(worst, std::abs(out[(i + lag) * size_t(ch) + c] - want));
        }
      EXPECT_LE(worst, 2) << "a sound alone never reaches the limiter's knee";
      EXPECT_TRUE(m.playing().empty());
    }
}

TEST(Mix, TheLoudestMomentsStayBelowFullScale) {
  // the street's busiest moments as they happen (ms after the first sound), and the worst case:
  // the 24 loudest sounds of the game starting on the same sample
  auto loudest = allSounds();
  std::map<std::string, int> peak;
  for (auto& n : loudest) {
    auto s = readSound(n);
    for (int16_t v : s) peak[n] = std::max(peak[n], std::abs(int(v)));
  }
  // The stable sort leaves equally loud sounds in name order, so the choice of the loudest doesn't
  // vary from run to run.
  std::stable_sort(loudest.begin(), loudest.end(), [&](auto& a, auto& b) { return peak[a] > peak[b]; });
  std::vector<std::pair<std::string, double>> all24;
  // Fills all the voices the mixer has, which needs at least kVoices sounds in the assets.
  for (int i = 0; i < Mixer::kVoices; ++i) all24.push_back({loudest[size_t(i)], 0});

  struct Case {
    const char* what;
    std::vector<std::pair<std::string, double>> sounds;
  } cases[] = {
      {"stick pickup",
       {{"street/crack", 0}, {"common/drop", 790}, {"common/pickup", 800}, {"common/chime", 840}, {"common/giggle", 920}}},
      {"bee with painter",
       {{"street/buzz", 0}, {"street/buzz", 1000}, {"street/swish", 500}, {"street/hum", 1200},
        {"street/swish", 1500}, {"street/buzz", 2000}, {"street/grumble", 2100}}},
      {"shot with celebration",
       {{"street/boing", 0}, {"common/whoosh", 40}, {"street/splat", 300}, {"street/light", 320},
        {"common/chime", 330}, {"street/light", 600}, {"common/giggle", 650}, {"shell/fanfare", 700}}},
      {"24 at once", all24},
  };
  // The limiter's ceiling in sample units, with up to one step of slack for rounding. A ceiling of
  // -1 dB, for example, would give 29204.
  const int ceiling = int(32767 * std::pow(10.0, Limiter::kCeilingDb / 20) + 1);
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stack s = mixTogether(c.sounds);
    std::printf("[mix] %-22s plain sum %+6.1f dBFS, mix peak %+6.1f dBFS, lowest gain %+5.1f dB\n", c.what,
                dbfs(s.rawPeak), dbfs(s.peak / 32767.0), dbfs(s.lowestGain));
    EXPECT_LE(s.peak, ceiling);
    // Holds whatever kCeilingDb is set to: at 0 dB the check above would let full scale through.
    EXPECT_LT(s.peak, 32767);
  }
  // Guards the test itself: if the plain sum stayed within full scale, this case would say nothing
  // about the limiter.
  EXPECT_GT(mixTogether(all24).rawPeak, 1.0) << "the worst case would clip without the limiter";
}

TEST(Mix, AfterALoudMomentTheGainComesBackSmoothly) {
  // a bee hums on; 24 sounds crash in at 0.5 s: its level dips, then returns without wobbling
  Mixer m(kRate, 1);
  auto bee = readSound("street/buzz"), boing = readSound("street/boing");
  std::vector<float> gain;
  std::vector<int16_t> out(kRate * 6);
  for (size_t at = 0; at < out.size(); at += 256) {
    // True for one piece in each second, the first to start at or after the second's mark. For the
    // mark at 22050 that is the piece at 22272.
    if (at % kRate < 256) m.play(bee.data(), bee.size(), SdlSound::kSoundGain, nullptr, "street/buzz");
    // 11008 is 43 pieces of 256, about 0.5 s. It must stay a multiple of 256, or at would step
    // past it and the crash would not start.
    if (at == 11008)
      for (int i = 0; i < 18; ++i) m.play(boing.data(), boing.size(), SdlSound::kSoundGain, nullptr, "street/boing");
    // Frame by frame again, so gain[i] is the gain just after output sample i and the checks below
    // can index it by time.
    for (size_t i = at; i < std::min(out.size(), at + 256); ++i) {
      m.mix(&out[i], 1);
      gain.push_back(m.limiter().gain());
    }
  }
  auto lowest = std::min_element(gain.begin(), gain.end());
  EXPECT_LT(*lowest, 0.5f) << "the crash is turned down";
  // after the dip the gain only rises (no pumping), and is back to whole within 1.5 s of the crash's end
  size_t end = 11008 + boing.size();
  for (size_t i = end; i + 1 < gain.size(); ++i) ASSERT_GE(gain[i + 1], gain[i] - 1e-6f) << i;
  // Needs 1.5 s (33075 samples) of output after the crash, so with 6 s mixed the boing can be at
  // most 88216 samples long.
  EXPECT_GT(gain[end + size_t(kRate * 1.5)], 0.98f);
  // Exact equality is meant: below the knee the limiter must not act at all. Its look-ahead can't
  // disturb this range, since the crash isn't handed to the mixer until sample 11008.
  for (size_t i = size_t(kRate * 0.1); i < 11008; ++i) ASSERT_EQ(gain[i], 1.0f) << "the bee alone is untouched";
}

TEST(Mix, VoicesStopByOwnerFadeOutAndPause) {
  std::vector<int16_t> level(kRate, 3000);  // a plain level: every change below is the mixer's
  int a = 0, b = 0;
  // Two distinct addresses that serve as owner marks. No Clip lies behind them, so they may be
  // compared but not dereferenced.
  auto* A = reinterpret_cast<const Clip*>(&a);
  auto* B = reinterpret_cast<const Clip*>(&b);
  Mixer m(kRate, 1);
  m.play(level.data(), level.size(), 1, A, "a1");
  m.play(level.data(), level.size(), 1, B, "b1");
  m.play(level.data(), level.size(), 1, A, "a2");
  std::vector<int16_t> out(level.size());
  m.mix(out.data(), 1000);
  m.stopOwner(A);
  // The list drops stopped sounds immediately, even though their fade is still to be heard in the
  // next mix.
  EXPECT_EQ(m.playing(), std::vector<std::string>{"b1"}) << "stopped at once for the game";
  m.mix(out.data() + 1000, 1000);
  int jump = 0;
  // Starts at 100 to skip the onset from silence. Three voices sum to about 9000 and one to 3000,
  // so an abrupt stop at frame 1000 would show as a step of some 6000.
  for (size_t i = 100; i < 2000; ++i) jump = std::max(jump, std::abs(out[i] - out[i - 1]));
  EXPECT_LT(jump, 100) << "a stopped sound fades out, no click";
  EXPECT_NEAR(out[1999], 3000, 1) << "and the other one plays on";

  m.pause(true);
  m.mix(out.data(), 500);
  EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 500, [](int16_t v) { return v == 0; }));
  m.pause(false);
  // b1 has played 2000 frames, so this leaves it 100 short of its end. Had the 500 paused frames
  // counted, it would already be over.
  m.mix(out.data(), level.size() - 2000 - 100);
  EXPECT_EQ(m.playing(), std::vector<std::string>{"b1"}) << "paused time does not count";
  m.mix(out.data(), 200);
  EXPECT_TRUE(m.playing().empty()) << "it ends on its own";

  // more than the voices there are: the oldest makes room for the newest
  for (int i = 0; i <= Mixer::kVoices; ++i) m.play(level.data(), level.size(), 1, nullptr, "v" + std::to_string(i));
  // kVoices + 1 sounds were started and playing() lists the oldest first, so v0 is the one that
  // gave way.
  auto names = m.playing();
  ASSERT_EQ(names.size(), size_t(Mixer::kVoices));
  EXPECT_EQ(names.front(), "v1");
  EXPECT_EQ(names.back(), "v" + std::to_string(Mixer::kVoices));
  m.stopAll();
  EXPECT_TRUE(m.playing().empty());
}

TEST(Mix, TheSdlServicePlaysStopsAndPausesThroughTheMixer) {
  // on SDL's dummy device: its audio thread runs the callback as a phone's would
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto path = [](const char* area, const char* name) {
    return std::string(TT_ASSET_DIR) + "/" + area + "/sounds/" + name + ".ogg";
  };
  {
    SdlSound sound;
    Sound music{"story/intro_music", path("story", "intro_music"), 4.0};
    Sound chirp{"story/chirp", path("story", "chirp"), 0.7};
    int a = 0, b = 0;
    auto* A = reinterpret_cast<const Clip*>(&a);
    auto* B = reinterpret_cast<const Clip*>(&b);
    sound.play(music, A);
    // The chunk is filled in by play(), so this check can't come before the first call.
    if (!music.chunk) GTEST_SKIP() << "no audio device here";
    sound.play(music, B);
    sound.play(chirp, A);
    // The same sound under two owners takes two voices, which lets stopOwner(A) below end one copy
    // and leave B's running.
    EXPECT_EQ(sound.playing(), (std::vector<std::string>{"story/intro_music", "story/intro_music", "story/chirp"}));
    sound.stopOwner(A);
    EXPECT_EQ(sound.playing(), std::vector<std::string>{"story/intro_music"});
    sound.pause(true);
    EXPECT_EQ(sound.playing(), std::vector<std::string>{"story/intro_music"}) << "paused, not stopped";
    sound.pause(false);
    sound.stopAll();
    EXPECT_TRUE(sound.playing().empty());
  }
  // Comes after the block so that the sound service is destroyed before SDL's audio is shut down.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Mix, EverySoundPlaysThroughSdlMixerAsLongAsItsHeadersSay) {
  // the player's decoder and the loader's length reader agree on every file the game ships
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlSound sound;
    int rate = 0, channels = 0;
    Uint16 format;
    if (!Mix_QuerySpec(&rate, &format, &channels)) GTEST_SKIP() << "no audio device here";
    for (auto& name : allSounds()) {
      SCOPED_TRACE(name);
      auto slash = name.find('/');
      Sound s{name, std::string(TT_ASSET_DIR) + "/" + name.substr(0, slash) + "/sounds/" + name.substr(slash + 1) + ".ogg"};
      std::string data;
      // readFile reports failure as text, so an empty result means the file was read.
      ASSERT_EQ(readFile(s.path, data, kMaxSoundBytes), "");
      sound.play(s, nullptr);
      auto* c = static_cast<Mix_Chunk*>(s.chunk);
      ASSERT_TRUE(c) << Mix_GetError();
      // The chunk is already converted to the device's format, so its byte length is divided by
      // the device's rate and channels, not the file's. At 44100 Hz in stereo, 352800 bytes are 2
      // s. This counts on 16-bit output.
      EXPECT_NEAR(double(c->alen) / (sizeof(int16_t) * size_t(channels) * size_t(rate)), oggSeconds(data), 0.01);
      sound.stopAll();
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unsetenv("SDL_AUDIODRIVER");
}

namespace {
// The headless sound service, noting when each sound starts and stops on the game clock.
class Recorder : public HeadlessSound {
public:
  // Covers three kinds of event: a start has a name, a stop of one owner has an empty name, and a
  // stop of everything has all set as well.
  struct Event {
    double ms;
    std::string name;  // empty: a stop
    const Clip* owner;
    bool all;
  };
  explicit Recorder(const Engine& e) : e_(e) {}
  void play(Sound& s, const Clip* owner) override {
    events.push_back({e_.now(), s.name, owner, false});
    HeadlessSound::play(s, owner);
  }
  void stopAll() override {
    events.push_back({e_.now(), "", nullptr, true});
    HeadlessSound::stopAll();
  }
  void stopOwner(const Clip* owner) override {
    events.push_back({e_.now(), "", owner, false});
    HeadlessSound::stopOwner(owner);
  }
  std::vector<Event> events;

private:
  // A reference, not a copy, so now() gives the running clock; the engine must outlive the
  // recorder.
  const Engine& e_;
};
}  // namespace

TEST(Mix, AWholePlayThroughOfTheStreetStaysBelowFullScale) {
  // the street's solution as its scenario plays it, every sound at the time the game starts it
  std::ifstream in(std::string(TT_FIXTURE_DIR) + "/../scenarios/street_solution.tts");
  ASSERT_TRUE(in);
  std::stringstream script;
  script << in.rdbuf();
  Sim sim(SimOptions{});
  ASSERT_TRUE(sim.loaded());
  auto rec = std::make_unique<Recorder>(sim.engine());
  // Ownership moves to the engine on the next line; this pointer keeps the log within reach and is
  // good as long as the engine holds the service. The swap comes before start() so that sounds
  // made while starting are logged too.
  Recorder* r = rec.get();
  sim.engine().sound = std::move(rec);
  ASSERT_TRUE(sim.start());
  std::ostringstream out, err;
  ASSERT_EQ(sim.run(script, "street_solution.tts", out, err), 0) << err.str();
  // Shows that the script really made noise, and makes events.back() below valid.
  ASSERT_GT(r->events.size(), 100u);

  std::map<std::string, std::vector<int16_t>> pcm;
  Mixer m(kRate, 1);
  const size_t piece = 256;
  // Runs 5 s past the last event so that sounds still playing then are mixed too.
  size_t next = 0, total = size_t((r->events.back().ms / 1000 + 5) * kRate);
  std::vector<int16_t> buf(piece);
  int peak = 0, loudWindows = 0, windowPeak = 0;
  float lowest = 1;
  for (size_t at = 0; at < total; at += piece) {
    // Events are taken in the order logged, so a stop and a start at the same moment keep their
    // sequence. Each takes effect at the first piece not before its time: 100 ms is sample 2205,
    // so it acts from 2304.
    for (; next < r->events.size() && r->events[next].ms * kRate / 1000 <= double(at); ++next) {
      auto& e = r->events[next];
      // Tested before the name, because a stop of everything has an empty name as well.
      if (e.all) m.stopAll();
      else if (e.name.empty()) m.stopOwner(e.owner);
      else {
        // Decoded on first use and kept. Adding entries to a std::map doesn't move the others, so
        // pointers already given to the mixer stay valid.
        auto& p = pcm[e.name];
        if (p.empty()) p = readSound(e.name);
        m.play(p.data(), p.size(), SdlSound::kSoundGain, e.owner, e.name);
      }
    }
    m.mix(buf.data(), piece);
    lowest = std::min(lowest, m.limiter().gain());
    for (int16_t v : buf) windowPeak = std::max(windowPeak, std::abs(int(v)));
    // 22050 / 2 / 256 is 43 in whole numbers, so a window is 43 pieces, or 11008 samples.
    if ((at / piece + 1) % (kRate / 2 / piece) == 0) {  // about half a second
      loudWindows += windowPeak > 16384;
      peak = std::max(peak, windowPeak);
      windowPeak = 0;
    }
  }
  std::printf("[mix] street play-through: %zu sounds over %.0f s, peak %+.1f dBFS, %d half-seconds above -6 dBFS, "
              "lowest gain %+.1f dB\n",
              r->started.size(), r->events.back().ms / 1000, dbfs(peak / 32767.0), loudWindows, dbfs(lowest));
  // The peak is what decides the test; the loud windows and the lowest gain are just printed.
  EXPECT_LE(peak, int(32767 * std::pow(10.0, Limiter::kCeilingDb / 20) + 1));
}
