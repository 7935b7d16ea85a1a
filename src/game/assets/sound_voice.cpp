// Vocal cries by formant synthesis: a band-limited glottal buzz whose pitch follows a contour (with vibrato, jitter
// and, for the scream, a rough subharmonic) is shaped by four band-pass formants gliding between two vowels, plus
// breath noise through the same formants. Also the heartbeat loop.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/assets/sound_recipes.hpp"

namespace sniper::recipes {
namespace {

using namespace dsp;

struct Vowel {
  std::array<double, 4> hz;
};

struct CryShape {
  double length;                          // s
  double startHz, peakHz, peakAt, endHz;  // pitch contour: rise to the peak, then fall
  Vowel from, to;                         // vowel glide over the cry
  double bandwidth;                       // Hz of the first formant; higher ones widen
  double vibratoHz, vibratoDepth;
  float breath;     // noise share
  float roughness;  // subharmonic amplitude modulation (strain)
  double attack, release;
};

double pitchAt(const CryShape& c, double t) {
  if (t < c.peakAt) {
    const double x = t / c.peakAt;
    return c.startHz + (c.peakHz - c.startHz) * sine(0.25 * x);
  }
  const double x = (t - c.peakAt) / (c.length - c.peakAt);
  return c.peakHz * std::pow(c.endHz / c.peakHz, x * x * (3.0 - 2.0 * x));
}

Buffer formantCry(const CryShape& c, Rng rng) {
  Buffer out(framesFor(c.length), 0.0f);
  SawOsc glottis;
  OnePole tilt(1400.0);
  OnePole jitter(12.0);
  std::array<Biquad, 4> formants;
  const std::array<float, 4> gains{1.0f, 0.75f, 0.35f, 0.2f};
  double subPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double x = t / c.length;
    if (i % 32 == 0) {
      const double glide = x * x * (3.0 - 2.0 * x);
      for (std::size_t f = 0; f < 4; ++f) {
        const double hz = c.from.hz[f] + (c.to.hz[f] - c.from.hz[f]) * glide;
        const double bw = c.bandwidth * (1.0 + 0.5 * static_cast<double>(f));
        formants[f].setBandPass(hz, hz / bw);
      }
    }
    const double vibrato = 1.0 + c.vibratoDepth * sine(c.vibratoHz * t) * std::min(1.0, t / 0.15);
    const double f0 = pitchAt(c, t) * vibrato * (1.0 + 0.6 * jitter.process(rng.bipolar()));
    float source = glottis.next(f0);
    source = 0.4f * source + 0.6f * tilt.process(source) * 2.0f;  // softer top end than a raw saw
    subPhase += 0.5 * f0 / kRate;
    source *= 1.0f + c.roughness * sine(subPhase);
    const float excitation = source + c.breath * rng.bipolar();
    float voice = 0.0f;
    for (std::size_t f = 0; f < 4; ++f) voice += gains[f] * formants[f].process(excitation);
    // Louder where the voice strains higher.
    const float effort = static_cast<float>(0.6 + 0.4 * (f0 / c.peakHz));
    out[i] = voice * effort * attackRelease(t, c.attack, c.release, c.length);
  }
  applyReverb(out, 0.12f, 0.45f, 0.5f);
  fadeOut(out, 0.03);
  normalize(out, 0.9f);
  return out;
}

}  // namespace

Buffer cryMale() {
  const CryShape c{
      1.1,  170.0, 245.0, 0.16, 125.0, {{730.0, 1090.0, 2440.0, 3400.0}}, {{570.0, 840.0, 2410.0, 3300.0}}, 90.0, 5.5,
      0.03, 0.12f, 0.18f, 0.04, 0.35};
  return formantCry(c, Rng::forName("cry_male"));
}

Buffer cryFemale() {
  const CryShape c{1.0,
                   330.0,
                   480.0,
                   0.13,
                   300.0,
                   {{850.0, 1220.0, 2810.0, 3800.0}},
                   {{620.0, 1000.0, 2700.0, 3700.0}},
                   110.0,
                   6.0,
                   0.035,
                   0.16f,
                   0.1f,
                   0.035,
                   0.3};
  return formantCry(c, Rng::forName("cry_female"));
}

Buffer scream() {
  const CryShape c{1.5,
                   650.0,
                   1050.0,
                   0.25,
                   760.0,
                   {{1000.0, 1750.0, 2900.0, 4000.0}},
                   {{900.0, 1450.0, 2800.0, 3900.0}},
                   160.0,
                   7.0,
                   0.05,
                   0.25f,
                   0.35f,
                   0.05,
                   0.4};
  return formantCry(c, Rng::forName("scream"));
}

Buffer heartbeat() {
  // One "lub-dub" per 0.8 s (75 beats a minute), rendered on the circle so it can loop for as long as the tension
  // lasts.
  Buffer loop(framesFor(0.8), 0.0f);
  auto beat = [](double fromHz, double toHz, double tau, float gain) {
    Buffer b(framesFor(tau * 8.0), 0.0f);
    double phase = 0.0;
    Biquad band = Biquad::bandPass(220.0, 0.8);
    Rng rng = Rng::forName("heartbeat", static_cast<std::uint64_t>(fromHz));
    for (std::size_t i = 0; i < b.size(); ++i) {
      const double t = timeOf(i);
      phase += (toHz + (fromHz - toHz) * std::exp(-t / 0.03)) / kRate;
      const float env = attackDecay(t, 0.008, tau);
      // The upper harmonic and the thud noise keep it audible on speakers that cannot reproduce 50 Hz.
      b[i] = gain * env * (sine(phase) + 0.45f * sine(2.0 * phase) + 1.2f * band.process(rng.bipolar()));
    }
    fadeOut(b, 0.02);
    return b;
  };
  addCircular(loop, beat(70.0, 45.0, 0.05, 1.0f), framesFor(0.01));
  addCircular(loop, beat(80.0, 52.0, 0.04, 0.7f), framesFor(0.28));
  normalize(loop, 0.85f);
  return loop;
}

}  // namespace sniper::recipes
