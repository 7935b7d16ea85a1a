// Small signal-processing kit the sound recipes are written with: a platform-independent random generator, filters,
// band-limited oscillators, envelopes, echo and reverb, and helpers for loops. Loops are rendered on a circle (events
// that run past the end wrap to the start, filters run twice round so their state at the seam is the steady state),
// which makes every loop seamless by construction instead of patching the seam with a crossfade.
// Sound recipes (registered through synth.hpp) are written with it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace sniper::dsp {

inline constexpr int kRate = 44100;  // Hz, the rate of every synthesised clip
// Part of every cached sound's key: raise it when a change in this kit changes what recipes make, and every
// player's cached sounds are made again.
inline constexpr std::uint32_t kKitVersion = 1;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

std::size_t framesFor(double seconds);
inline double timeOf(std::size_t frame) { return static_cast<double>(frame) / kRate; }
double midiToHz(double note);  // 69 = A4 = 440 Hz

// xorshift64* seeded from a name: the same numbers on every compiler and platform (std distributions are not).
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  static Rng forName(std::string_view name, std::uint64_t salt = 0);
  std::uint64_t next();
  float uniform();                  // [0, 1)
  float bipolar();                  // [-1, 1)
  float range(float lo, float hi);  // [lo, hi)
  int below(int n);                 // 0 .. n-1

 private:
  std::uint64_t state_;
};

// RBJ biquad in transposed direct form II. The set* calls keep the state, so a filter can sweep while it runs.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q = 0.7071);
  static Biquad highPass(double hz, double q = 0.7071);
  static Biquad bandPass(double hz, double q);  // 0 dB at the centre
  void setLowPass(double hz, double q = 0.7071);
  void setHighPass(double hz, double q = 0.7071);
  void setBandPass(double hz, double q);
  float process(float x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// One-pole low pass, for smoothing and gentle darkening.
class OnePole {
 public:
  explicit OnePole(double hz = 1000.0) { set(hz); }
  void set(double hz);
  float process(float x) { return z_ += a_ * (x - z_); }

 private:
  float a_ = 1, z_ = 0;
};

// Band-limited sawtooth and pulse (polyBLEP); phase in cycles.
class SawOsc {
 public:
  explicit SawOsc(double phase = 0) : phase_(phase) {}
  float next(double hz);

 private:
  double phase_;
};

class PulseOsc {
 public:
  explicit PulseOsc(double phase = 0) : phase_(phase) {}
  float next(double hz, double width = 0.5);

 private:
  double phase_;
};

// Sine of a phase in cycles, from an interpolated table: the recipes call it tens of millions of times and the
// table's error (about 1e-7) is far below what a 16-bit output can show.
inline constexpr int kSineTableSize = 4096;
const float* sineTable();  // kSineTableSize + 1 entries, the last equal to the first
inline float sine(double cycles) {
  const double x = (cycles - std::floor(cycles)) * kSineTableSize;
  const int i = std::min(static_cast<int>(x), kSineTableSize - 1);
  const float frac = static_cast<float>(x - i);
  const float* t = sineTable();
  return t[i] + frac * (t[i + 1] - t[i]);
}

// Envelopes, t in seconds.
inline float expDecay(double t, double tau) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }
float attackDecay(double t, double attack, double tau);
// Linear attack, hold at 1, linear release to 0 that ends at `length`.
float attackRelease(double t, double attack, double release, double length);
inline float gaussianBump(double t, double centre, double width) {
  const double d = (t - centre) / width;
  return static_cast<float>(std::exp(-0.5 * d * d));
}

// Freeverb-style mono reverb (parallel damped combs into series all-passes).
class Reverb {
 public:
  // Long enough for the largest room's tail to fall below -90 dB.
  static constexpr std::size_t kWarmupFrames = 6 * kRate;

  Reverb(float roomSize, float damping);
  float process(float x);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  float feedback_;
  float damping_;
};

// A smooth saturator close to tanh (Pade approximant, exact limit of +-1 from |x| = 3), several times cheaper than
// std::tanh, which matters when a whole 30 s track goes through it.
inline float saturate(float x) {
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// One-shot helpers (in place).
void normalize(Buffer& buffer, float peak);
// Scales to an RMS level, but never past `maxPeak`: tracks that share one volume setting then sound equally loud.
void normalizeLoudness(Buffer& buffer, float rms, float maxPeak);
void fadeIn(Buffer& buffer, double seconds);
void fadeOut(Buffer& buffer, double seconds);
void softClip(Buffer& buffer, float drive);
void add(Buffer& into, const Buffer& event, std::size_t startFrame, float gain = 1.0f);  // grows `into` to fit
// Feedback echo: repeats every `delay` s, each `feedback` times quieter and darker (low pass in the loop).
void applyEcho(Buffer& buffer, double delay, float feedback, double lowPassHz, float mix);
void applyReverb(Buffer& buffer, float wet, float roomSize, float damping);
// Damped sinusoids at inharmonic ratios: the ring of a small metal part (bolt, case, scope ring).
void addMetalHit(Buffer& buffer, double atSeconds, float gain, double baseHz, const std::vector<double>& ratios,
                 double tau, Rng& rng);
// Plucked string (Karplus-Strong), for the twangy spy guitar.
Buffer pluck(double hz, double seconds, float brightness, Rng& rng);

// Loop helpers: a loop buffer is a circle of loop.size() frames.
void addCircular(Buffer& loop, const Buffer& event, std::ptrdiff_t startFrame, float gain = 1.0f);
// The same event into two loops of the same length at two gains (a dry bus and an effect send) in one pass.
void addCircular2(Buffer& a, float gainA, Buffer& b, float gainB, const Buffer& event, std::ptrdiff_t startFrame);
// Runs `process` (float -> float, stateful) round the circle and keeps the result. A warm-up pass over the last
// `warmupFrames` of the loop (all of it by default) first brings the state to what it is at the seam; it needs to
// be only as long as the process's memory.
template <class Process>
void filterCircular(Buffer& loop, Process&& process,
                    std::size_t warmupFrames = std::numeric_limits<std::size_t>::max()) {
  for (std::size_t i = loop.size() - std::min(warmupFrames, loop.size()); i < loop.size(); ++i) {
    static_cast<void>(process(loop[i]));
  }
  for (float& x : loop) x = process(x);
}
void applyReverbCircular(Buffer& loop, float wet, float roomSize, float damping);
// The nearest frequency that completes a whole number of cycles in `loopFrames`, so a steady tone meets itself.
double loopHz(double hz, std::size_t loopFrames);

}  // namespace sniper::dsp
