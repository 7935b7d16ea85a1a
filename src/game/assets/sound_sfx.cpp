// Recipes for the rifles, their mechanics, bullet impacts, explosions and the interface sounds.
// A rifle shot is three layers: the muzzle crack (a few milliseconds of bright noise), the blast body (noise whose
// low pass closes quickly) with a falling sine thump under it, and a rumbling tail; echo and reverb then place it
// in the city. Heavier rifles get a deeper thump, a longer tail and stronger, later echoes.
#include <algorithm>
#include <cmath>

#include "game/assets/sound_recipes.hpp"

namespace sniper::recipes {
namespace {

using namespace dsp;

// Friction noise of metal or polymer sliding: band-passed noise whose grain comes from a jittering amplitude.
void addScrape(Buffer& out, double start, double duration, double centreHz, double q, float gain, Rng& rng) {
  const std::size_t s = framesFor(start);
  const std::size_t n = framesFor(duration);
  if (out.size() < s + n) out.resize(s + n, 0.0f);
  Biquad band = Biquad::bandPass(centreHz, q);
  OnePole grainSmooth(300.0);
  float grainTarget = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    if (i % 64 == 0) grainTarget = rng.range(0.2f, 1.0f);
    const double x = static_cast<double>(i) / static_cast<double>(n);
    const float hump = sine(0.5 * x);
    out[s + i] += gain * hump * grainSmooth.process(grainTarget) * band.process(rng.bipolar());
  }
}

// A low sine whose pitch falls from `fromHz` to `toHz`: the weight behind a blast or a thud.
void addThump(Buffer& out, double start, float gain, double fromHz, double toHz, double sweepTau, double tau) {
  const std::size_t s = framesFor(start);
  const std::size_t n = framesFor(tau * 7.0);
  if (out.size() < s + n) out.resize(s + n, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    phase += (toHz + (fromHz - toHz) * std::exp(-t / sweepTau)) / kRate;
    out[s + i] += gain * attackDecay(t, 0.0015, tau) * sine(phase);
  }
}

// A burst of filtered noise with an exponential decay.
void addNoiseBurst(Buffer& out, double start, float gain, double lowHz, double highHz, double tau, Rng& rng) {
  const std::size_t s = framesFor(start);
  const std::size_t n = framesFor(tau * 7.0);
  if (out.size() < s + n) out.resize(s + n, 0.0f);
  Biquad hp = Biquad::highPass(lowHz);
  Biquad lp = Biquad::lowPass(highHz);
  for (std::size_t i = 0; i < n; ++i) {
    out[s + i] += gain * attackDecay(timeOf(i), 0.0005, tau) * lp.process(hp.process(rng.bipolar()));
  }
}

// Trims to length and fades both ends, so no clip starts or stops on a step (a click), then sets the peak.
void finish(Buffer& out, double lengthSeconds, float peak, double fade = 0.01) {
  out.resize(framesFor(lengthSeconds), 0.0f);
  fadeIn(out, 0.0004);
  fadeOut(out, fade);
  normalize(out, peak);
}

const std::vector<double> kSteelRatios{1.0, 2.76, 5.40, 8.93};
const std::vector<double> kBrassRatios{1.0, 1.58, 2.33, 3.12, 4.21};
const std::vector<double> kGlassRatios{1.0, 2.32, 4.25, 6.63};

}  // namespace

Buffer rifleShot(int weight) {
  const double h = std::clamp(weight, 0, 5) / 5.0;
  Rng rng = Rng::forName("shot_rifle", static_cast<std::uint64_t>(weight) + 1);
  const double length = 0.8 + 1.6 * h;
  Buffer out(framesFor(length), 0.0f);

  // Most of the energy sits in the blast body (150 Hz - 2 kHz), where small speakers can carry it; the thump adds
  // weight without swamping it.
  Biquad crackHp = Biquad::highPass(2000.0 - 700.0 * h);
  Biquad bodyLp = Biquad::lowPass(7000.0);
  Biquad bodyHp = Biquad::highPass(120.0 - 50.0 * h);
  Biquad tailLp = Biquad::lowPass(1100.0 - 500.0 * h);
  Biquad tailHp = Biquad::highPass(90.0 - 30.0 * h);
  Biquad rumbleHp = Biquad::highPass(35.0);
  const double crackTau = 0.0025 + 0.002 * h;
  const double bodyTau = 0.025 + 0.05 * h;
  const double closeTau = 0.02 + 0.04 * h;
  const double tailTau = 0.12 + 0.4 * h;
  const double thumpFrom = 170.0 - 60.0 * h;
  const double thumpTo = 75.0 - 25.0 * h;
  const double thumpTau = 0.025 + 0.05 * h;
  const float thumpGain = static_cast<float>(0.35 + 0.25 * h);
  const float tailGain = static_cast<float>(0.5 + 0.3 * h);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    if (i % 16 == 0) bodyLp.setLowPass(350.0 + (7000.0 - 3500.0 * h) * std::exp(-t / closeTau));
    const float n1 = rng.bipolar();
    const float n2 = rng.bipolar();
    const float crack = crackHp.process(n1) * attackDecay(t, 0.0003, crackTau);
    const float body = bodyHp.process(bodyLp.process(n1)) * attackDecay(t, 0.0008, bodyTau);
    phase += (thumpTo + (thumpFrom - thumpTo) * std::exp(-t / 0.025)) / kRate;
    const float thump = sine(phase) * attackDecay(t, 0.002, thumpTau);
    const float tailEnv = static_cast<float>((1.0 - std::exp(-t / 0.015)) * std::exp(-t / tailTau));
    const float tail = tailHp.process(tailLp.process(n2)) * tailEnv * 2.0f;
    out[i] = rumbleHp.process(1.1f * crack + 1.6f * body + thumpGain * thump + tailGain * tail);
  }
  softClip(out, static_cast<float>(1.3 + 0.7 * h));
  // Reflections off the buildings: later, stronger and darker for the heavy rifles.
  applyEcho(out, 0.12 + 0.2 * h, static_cast<float>(0.2 + 0.2 * h), 2800.0 - 1400.0 * h,
            static_cast<float>(0.16 + 0.2 * h));
  applyReverb(out, static_cast<float>(0.1 + 0.18 * h), static_cast<float>(0.5 + 0.4 * h), 0.5f);
  fadeOut(out, 0.25 + 0.3 * h);
  normalize(out, 0.95f);
  return out;
}

Buffer boltStart() {
  Rng rng = Rng::forName("bolt_start");
  Buffer out;
  addMetalHit(out, 0.0, 0.8f, 1900.0, kSteelRatios, 0.010, rng);    // handle lifts
  addScrape(out, 0.05, 0.19, 2600.0, 2.0, 0.9f, rng);               // bolt slides back
  addMetalHit(out, 0.245, 1.0f, 1250.0, kSteelRatios, 0.018, rng);  // hits the stop
  addThump(out, 0.245, 0.5f, 260.0, 170.0, 0.01, 0.02);
  applyReverb(out, 0.08f, 0.2f, 0.6f);
  finish(out, 0.42, 0.85f);
  return out;
}

Buffer boltEnd() {
  Rng rng = Rng::forName("bolt_end");
  Buffer out;
  addScrape(out, 0.0, 0.14, 2300.0, 2.0, 0.8f, rng);                // bolt runs forward
  addMetalHit(out, 0.145, 1.0f, 1400.0, kSteelRatios, 0.016, rng);  // cartridge chambered
  addThump(out, 0.145, 0.45f, 300.0, 190.0, 0.01, 0.018);
  addMetalHit(out, 0.215, 0.7f, 2100.0, kSteelRatios, 0.010, rng);  // handle locks down
  applyReverb(out, 0.08f, 0.2f, 0.6f);
  finish(out, 0.36, 0.85f);
  return out;
}

Buffer reloadStart() {
  Rng rng = Rng::forName("reload_start");
  Buffer out;
  addMetalHit(out, 0.0, 0.7f, 2600.0, kSteelRatios, 0.008, rng);  // release button
  addScrape(out, 0.04, 0.26, 1300.0, 1.4, 0.8f, rng);             // magazine slides out
  addNoiseBurst(out, 0.30, 0.5f, 300.0, 2500.0, 0.02, rng);       // leaves the well
  addMetalHit(out, 0.30, 0.35f, 900.0, kSteelRatios, 0.02, rng);
  applyReverb(out, 0.08f, 0.25f, 0.6f);
  finish(out, 0.52, 0.85f);
  return out;
}

Buffer reloadEnd() {
  Rng rng = Rng::forName("reload_end");
  Buffer out;
  addScrape(out, 0.0, 0.12, 1500.0, 1.4, 0.7f, rng);               // magazine goes in
  addThump(out, 0.13, 0.6f, 220.0, 130.0, 0.012, 0.03);            // seats
  addMetalHit(out, 0.13, 0.9f, 1650.0, kSteelRatios, 0.012, rng);  // catch clicks
  addScrape(out, 0.36, 0.1, 2400.0, 2.0, 0.6f, rng);               // charging handle back
  addMetalHit(out, 0.47, 1.0f, 1050.0, kSteelRatios, 0.02, rng);   // and slammed home
  addThump(out, 0.47, 0.5f, 250.0, 150.0, 0.01, 0.025);
  applyReverb(out, 0.08f, 0.25f, 0.6f);
  finish(out, 0.7, 0.85f);
  return out;
}

Buffer caseBounce(int variant) {
  Rng rng = Rng::forName("case_bounce", static_cast<std::uint64_t>(variant) + 1);
  const double base = 3300.0 + 550.0 * variant;
  Buffer out;
  double t = 0.0;
  double interval = 0.10 + 0.025 * variant;
  float gain = 1.0f;
  for (int bounce = 0; bounce < 7 && gain > 0.04f; ++bounce) {
    addMetalHit(out, t, gain, base * rng.range(0.96f, 1.04f), kBrassRatios, rng.range(0.025f, 0.05f), rng);
    t += interval * rng.range(0.8f, 1.15f);
    interval *= 0.66;
    gain *= rng.range(0.5f, 0.7f);
  }
  finish(out, t + 0.25, 0.7f, 0.05);
  return out;
}

Buffer dryFire() {
  Rng rng = Rng::forName("dry_fire");
  Buffer out;
  addMetalHit(out, 0.0, 1.0f, 1500.0, {1.0, 2.3, 3.9, 6.1}, 0.014, rng);  // hammer falls on nothing
  addThump(out, 0.0, 0.4f, 420.0, 300.0, 0.005, 0.008);
  addMetalHit(out, 0.045, 0.3f, 2500.0, kSteelRatios, 0.006, rng);  // trigger resets
  finish(out, 0.2, 0.8f);
  return out;
}

Buffer zoomClick() {
  Rng rng = Rng::forName("zoom");
  Buffer out;
  addScrape(out, 0.0, 0.12, 1100.0, 1.0, 0.15f, rng);  // the turret turning
  const float gains[] = {0.55f, 0.75f, 1.0f};
  for (int k = 0; k < 3; ++k) {
    addMetalHit(out, 0.012 + 0.034 * k, gains[k], 3100.0 - 150.0 * k, kSteelRatios, 0.005, rng);
  }
  finish(out, 0.18, 0.7f);
  return out;
}

Buffer uiClick() {
  Rng rng = Rng::forName("click");
  Buffer out(framesFor(0.07), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    out[i] = expDecay(t, 0.006) * sine(1800.0 * t) + 0.5f * expDecay(t, 0.012) * sine(900.0 * t);
  }
  addNoiseBurst(out, 0.0, 0.4f, 2000.0, 9000.0, 0.0008, rng);
  fadeIn(out, 0.0005);
  finish(out, 0.07, 0.55f);
  return out;
}

Buffer uiError() {
  Buffer out(framesFor(0.34), 0.0f);
  PulseOsc a, b;
  Biquad lp = Biquad::lowPass(1800.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Two short buzzes; the slightly detuned pair beats, which reads as "wrong".
    const float env = attackRelease(t, 0.005, 0.02, 0.13) + attackRelease(t - 0.17, 0.005, 0.03, 0.15);
    out[i] = lp.process(env * 0.5f * (a.next(150.0, 0.4) + b.next(157.0, 0.4)));
  }
  finish(out, 0.34, 0.5f);
  return out;
}

Buffer typingTick() {
  // The strike sits 3 ms in, so looped ticks meet at silence and the seam cannot click.
  Rng rng = Rng::forName("typing");
  Buffer out;
  addMetalHit(out, 0.003, 1.0f, 2800.0, {1.0, 1.7, 2.9}, 0.006, rng);  // type bar strikes
  addThump(out, 0.003, 0.6f, 240.0, 170.0, 0.004, 0.012);              // platen thock
  addNoiseBurst(out, 0.018, 0.15f, 1500.0, 6000.0, 0.006, rng);        // key return rattle
  std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(framesFor(0.003)), 0.0f);
  fadeIn(out, 0.0035);
  finish(out, 0.1, 0.6f, 0.03);
  return out;
}

Buffer whoosh() {
  // A bullet passing close in slow motion: air noise swelling and falling in pitch (Doppler), a faint whistle.
  Rng rng = Rng::forName("whoosh");
  const double length = 1.6;
  const double pass = 0.75;  // moment of closest approach
  Buffer out(framesFor(length), 0.0f);
  Biquad air = Biquad::bandPass(600.0, 1.2);
  Biquad body = Biquad::lowPass(220.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double doppler = 1.0 - 0.25 * std::tanh((t - pass) / 0.12);  // 1.25 approaching, 0.75 leaving
    const float env = t < pass ? gaussianBump(t, pass, 0.28) : gaussianBump(t, pass, 0.18);
    if (i % 16 == 0) air.setBandPass(350.0 + 1900.0 * env * doppler, 1.2);
    const float n = rng.bipolar();
    phase += 950.0 * doppler / kRate;
    out[i] = env * (air.process(n) * 1.2f + body.process(n) * 0.8f + 0.06f * sine(phase));
  }
  fadeIn(out, 0.05);
  finish(out, length, 0.8f, 0.05);
  return out;
}

Buffer impactFlesh() {
  Rng rng = Rng::forName("impact_flesh");
  Buffer out;
  addThump(out, 0.0, 0.6f, 170.0, 80.0, 0.02, 0.04);
  addNoiseBurst(out, 0.0, 1.0f, 180.0, 1600.0, 0.03, rng);  // slap
  addScrape(out, 0.005, 0.16, 650.0, 3.0, 0.5f, rng);       // wet squelch
  finish(out, 0.35, 0.85f, 0.05);
  return out;
}

Buffer impactHard() {
  Rng rng = Rng::forName("impact_hard");
  const double length = 0.75;
  Buffer out(framesFor(length), 0.0f);
  addNoiseBurst(out, 0.0, 1.0f, 1200.0, 12000.0, 0.006, rng);  // crack on stone
  addThump(out, 0.0, 0.45f, 300.0, 160.0, 0.01, 0.02);
  addMetalHit(out, 0.0, 0.35f, 2300.0, kSteelRatios, 0.04, rng);
  // Debris: sparse grit, thinning out.
  for (int k = 0; k < 24; ++k) {
    const double at = 0.01 + 0.3 * std::pow(rng.uniform(), 1.7);
    addNoiseBurst(out, at, 0.25f * rng.range(0.3f, 1.0f), 1500.0, 8000.0, 0.002, rng);
  }
  // Ricochet whine.
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i) - 0.02;
    if (t < 0) continue;
    phase += (2600.0 + 1700.0 * std::exp(-t / 0.15)) * (1.0 + 0.01 * sine(23.0 * t)) / kRate;
    out[i] += 0.22f * attackDecay(t, 0.01, 0.14) * sine(phase);
  }
  applyReverb(out, 0.15f, 0.5f, 0.5f);
  finish(out, length, 0.85f, 0.1);
  return out;
}

Buffer impactGlass() {
  Rng rng = Rng::forName("impact_glass");
  const double length = 1.1;
  Buffer out;
  addNoiseBurst(out, 0.0, 1.0f, 2000.0, 14000.0, 0.04, rng);  // the pane breaks
  addThump(out, 0.0, 0.3f, 400.0, 200.0, 0.01, 0.02);
  for (int k = 0; k < 45; ++k) {  // shards falling and tinkling
    const double at = 0.005 + 0.8 * std::pow(rng.uniform(), 1.6);
    const float g = rng.range(0.15f, 0.6f) * static_cast<float>(1.0 - at);
    addMetalHit(out, at, g, rng.range(2400.0f, 7000.0f), kGlassRatios, rng.range(0.015f, 0.05f), rng);
  }
  applyReverb(out, 0.15f, 0.5f, 0.4f);
  finish(out, length, 0.85f, 0.12);
  return out;
}

Buffer explosion() {
  Rng rng = Rng::forName("explosion");
  const double length = 3.4;
  Buffer out(framesFor(length), 0.0f);
  Biquad blastLp = Biquad::lowPass(8000.0);
  Biquad blastHp = Biquad::highPass(70.0);
  Biquad rumbleLp = Biquad::lowPass(260.0);
  Biquad rumbleHp = Biquad::highPass(35.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    if (i % 16 == 0) blastLp.setLowPass(300.0 + 7600.0 * std::exp(-t / 0.15));
    const float n = rng.bipolar();
    const float blast = blastHp.process(blastLp.process(n)) * attackDecay(t, 0.003, 0.4);
    phase += (40.0 + 40.0 * std::exp(-t / 0.25)) / kRate;
    const float sub = sine(phase) * attackDecay(t, 0.006, 0.45);
    const float rumble = rumbleHp.process(rumbleLp.process(rng.bipolar())) * attackDecay(t, 0.06, 0.9) * 3.0f;
    out[i] = 1.6f * blast + 0.45f * sub + 0.6f * rumble;
  }
  // Debris crackle, dense at first.
  for (int k = 0; k < 70; ++k) {
    const double at = 0.02 + 1.6 * std::pow(rng.uniform(), 2.2);
    addNoiseBurst(out, at, rng.range(0.05f, 0.22f) * static_cast<float>(1.0 - at / 2.0), 1800.0, 9000.0, 0.0025, rng);
  }
  out.resize(framesFor(length));
  softClip(out, 2.0f);
  applyEcho(out, 0.36, 0.3f, 1200.0, 0.3f);
  applyReverb(out, 0.3f, 0.85f, 0.5f);
  finish(out, length, 0.95f, 0.5);
  return out;
}

Buffer rocketLaunch() {
  Rng rng = Rng::forName("rocket_launch");
  const double length = 2.8;
  Buffer out(framesFor(length), 0.0f);
  addThump(out, 0.0, 0.9f, 95.0, 40.0, 0.04, 0.09);  // ignition pop
  addNoiseBurst(out, 0.0, 0.9f, 80.0, 3000.0, 0.05, rng);
  Biquad roarLp = Biquad::lowPass(1800.0);
  Biquad hiss = Biquad::bandPass(3500.0, 0.8);
  OnePole flutter(30.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double away = t < 0.9 ? 0.0 : t - 0.9;  // flies off after the first second
    if (i % 16 == 0) roarLp.setLowPass(700.0 + 1100.0 * std::exp(-away / 0.7));
    const float env = static_cast<float>((1.0 - std::exp(-t / 0.08)) * std::exp(-away / 0.7));
    const float n = rng.bipolar();
    const float mod = 0.75f + 0.5f * std::abs(flutter.process(rng.bipolar())) * 6.0f;
    out[i] += env * mod * (roarLp.process(n) + 0.35f * hiss.process(n));
  }
  out.resize(framesFor(length));
  applyReverb(out, 0.25f, 0.7f, 0.5f);
  finish(out, length, 0.9f, 0.3);
  return out;
}

Buffer coin() {
  Buffer out(framesFor(0.55), 0.0f);
  PulseOsc square;
  Biquad lp = Biquad::lowPass(6000.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const bool second = t >= 0.075;
    const double hz = second ? 1318.5 : 987.77;  // B5 then E6
    const float env = second ? expDecay(t - 0.075, 0.14) : 1.0f;
    out[i] = env * lp.process(0.35f * square.next(hz, 0.5) + 0.65f * sine(hz * t));
  }
  fadeIn(out, 0.002);
  finish(out, 0.55, 0.55f, 0.05);
  return out;
}

}  // namespace sniper::recipes
