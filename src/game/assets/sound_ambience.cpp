// Ambience and vehicle loops. Each is built on the circle: steady tones use frequencies that complete whole cycles
// in the loop, sweeps use a closed-form phase that returns to a whole number of cycles, events (passing cars,
// rotor slaps, engine firings) wrap round, and every filter runs twice round so its state at the seam is settled.
#include <algorithm>
#include <cmath>

#include "game/assets/sound_recipes.hpp"

namespace sniper::recipes {
namespace {

using namespace dsp;

Buffer whiteNoise(std::size_t frames, Rng& rng) {
  Buffer b(frames);
  for (float& s : b) s = rng.bipolar();
  return b;
}

}  // namespace

Buffer cityLoop() {
  // 12 s of distant traffic: a low wash, cars passing (band-passed noise sweeping down as they go by, with an engine
  // note), a couple of far-off horns and a brake hiss, all in a wide reverb.
  Rng rng = Rng::forName("city_loop");
  const std::size_t n = framesFor(12.0);
  Buffer loop = whiteNoise(n, rng);
  {
    Biquad lp = Biquad::lowPass(420.0);
    Biquad lp2 = Biquad::lowPass(900.0);
    filterCircular(loop, [&](float x) { return 1.6f * lp.process(x) + 0.15f * lp2.process(x); });
  }
  Buffer events(n, 0.0f);
  for (int car = 0; car < 8; ++car) {
    const double duration = rng.range(2.5f, 4.5f);
    Buffer b(framesFor(duration), 0.0f);
    Biquad band = Biquad::bandPass(700.0, 0.8);
    Biquad engineLp = Biquad::lowPass(300.0);
    SawOsc engine;
    const double engineHz = rng.range(38.0f, 70.0f);
    const float gain = rng.range(0.35f, 1.0f);
    for (std::size_t i = 0; i < b.size(); ++i) {
      const double t = timeOf(i);
      const double x = t / duration;
      const double doppler = 1.0 - 0.15 * std::tanh((x - 0.5) * 6.0);
      if (i % 32 == 0) band.setBandPass(650.0 * doppler, 0.8);
      const float env = gaussianBump(x, 0.5, 0.14) * gain;
      b[i] = env * (band.process(rng.bipolar()) + 0.25f * engineLp.process(engine.next(engineHz * doppler)));
    }
    addCircular(events, b, static_cast<std::ptrdiff_t>(rng.uniform() * static_cast<float>(n)));
  }
  for (int horn = 0; horn < 2; ++horn) {
    const double duration = horn == 0 ? 0.35 : 0.6;
    Buffer b(framesFor(duration), 0.0f);
    PulseOsc a, c;
    Biquad lp = Biquad::lowPass(1800.0);
    const double hz = horn == 0 ? 415.0 : 370.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const float env = attackRelease(timeOf(i), 0.02, 0.06, duration);
      b[i] = 0.12f * env * lp.process(a.next(hz) + c.next(hz * 1.26));
    }
    addCircular(events, b, static_cast<std::ptrdiff_t>(framesFor(horn == 0 ? 3.1 : 8.4)));
  }
  {
    Buffer hiss(framesFor(0.7), 0.0f);
    Biquad band = Biquad::bandPass(4200.0, 1.5);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
      hiss[i] = 0.12f * attackRelease(timeOf(i), 0.05, 0.4, 0.7) * band.process(rng.bipolar());
    }
    addCircular(events, hiss, static_cast<std::ptrdiff_t>(framesFor(6.2)));
  }
  applyReverbCircular(events, 0.5f, 0.8f, 0.4f);
  for (std::size_t i = 0; i < n; ++i) loop[i] = 0.5f * loop[i] + events[i];
  normalize(loop, 0.5f);
  return loop;
}

Buffer helicopterLoop() {
  // 4 s: 42 rotor slaps (10.5 a second), the turbine whine, a tail-rotor buzz and broadband rumble.
  Rng rng = Rng::forName("helicopter_loop");
  const std::size_t n = framesFor(4.0);
  Buffer loop(n, 0.0f);
  const int slaps = 42;
  for (int k = 0; k < slaps; ++k) {
    Buffer slap(framesFor(0.09), 0.0f);
    Biquad lp = Biquad::lowPass(1300.0);
    Biquad hp = Biquad::highPass(80.0);
    const float g = rng.range(0.85f, 1.0f);
    for (std::size_t i = 0; i < slap.size(); ++i) {
      const double t = timeOf(i);
      slap[i] =
          g * attackDecay(t, 0.003, 0.018) * (2.5f * hp.process(lp.process(rng.bipolar())) + 0.5f * sine(90.0 * t));
    }
    addCircular(loop, slap, static_cast<std::ptrdiff_t>(n * static_cast<std::size_t>(k) / slaps));
  }
  const double whine = loopHz(1650.0, n);
  const double whine2 = loopHz(2475.0, n);
  const double tail = loopHz(52.0, n);
  const double wobble = loopHz(0.5, n);
  Buffer rumble = whiteNoise(n, rng);
  {
    Biquad lp = Biquad::lowPass(260.0);
    filterCircular(rumble, [&](float x) { return lp.process(x); });
  }
  PulseOsc buzz;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    const float w = 1.0f + 0.2f * sine(wobble * t);
    loop[i] += 0.03f * w * (sine(whine * t) + 0.4f * sine(whine2 * t)) + 0.3f * rumble[i];
    loop[i] += 0.04f * buzz.next(tail, 0.2);
  }
  {
    Biquad lp = Biquad::lowPass(5000.0);
    filterCircular(loop, [&](float x) { return lp.process(x); });
  }
  normalize(loop, 0.6f);
  return loop;
}

Buffer carEngineLoop() {
  // 3 s of a car cruising: firing pulses at 56 a second with a half-order throb, exhaust rumble and some intake hiss.
  Rng rng = Rng::forName("car_engine_loop");
  const std::size_t n = framesFor(3.0);
  const double half = loopHz(28.0, n);
  const double firing = 2.0 * half;
  const int pulses = static_cast<int>(std::lround(firing * 3.0));
  Buffer loop(n, 0.0f);
  for (int k = 0; k < pulses; ++k) {
    Buffer p(framesFor(0.03), 0.0f);
    Biquad lp = Biquad::lowPass(900.0);
    const float g = rng.range(0.8f, 1.0f) * (k % 2 ? 0.85f : 1.0f);
    for (std::size_t i = 0; i < p.size(); ++i)
      p[i] = g * attackDecay(timeOf(i), 0.001, 0.005) * lp.process(rng.bipolar());
    addCircular(loop, p,
                static_cast<std::ptrdiff_t>(n * static_cast<std::size_t>(k) / static_cast<std::size_t>(pulses)));
  }
  Buffer hiss = whiteNoise(n, rng);
  Buffer rumble = whiteNoise(n, rng);
  {
    Biquad band = Biquad::bandPass(2000.0, 1.0);
    filterCircular(hiss, [&](float x) { return band.process(x); });
    Biquad lp = Biquad::lowPass(140.0);
    filterCircular(rumble, [&](float x) { return lp.process(x); });
  }
  const double drift = loopHz(0.67, n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    float tone = 0.2f * sine(half * t);
    const float harmonics[] = {0.35f, 0.35f, 0.3f, 0.2f, 0.12f, 0.08f};
    for (int k = 0; k < 6; ++k) tone += harmonics[k] * sine((k + 1) * firing * t);
    loop[i] = 2.0f * loop[i] + (1.0f + 0.08f * sine(drift * t)) * tone * 0.6f + 0.5f * rumble[i] + 0.05f * hiss[i];
  }
  {
    Biquad lp = Biquad::lowPass(1600.0);
    filterCircular(loop, [&](float x) { return lp.process(x); });
  }
  normalize(loop, 0.6f);
  return loop;
}

Buffer sirenLoop() {
  // Two 3 s wails (700 Hz up to 1350 Hz and back). The mean frequency times the loop length is a whole number of
  // cycles, so the closed-form phase is continuous at the seam.
  const std::size_t n = framesFor(6.0);
  const double period = 3.0;
  const double mean = 1025.0;
  const double swing = 325.0;
  Buffer loop(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    const double phase = mean * t - swing * period / kTwoPi * sine(t / period);
    loop[i] = sine(phase) + 0.35f * sine(2.0 * phase) + 0.18f * sine(3.0 * phase) + 0.08f * sine(5.0 * phase);
  }
  Biquad lp = Biquad::lowPass(3500.0);
  Biquad hp = Biquad::highPass(400.0);
  filterCircular(loop, [&](float x) { return hp.process(lp.process(x)); });
  applyReverbCircular(loop, 0.35f, 0.75f, 0.5f);
  normalize(loop, 0.5f);
  return loop;
}

Buffer droneLoop() {
  // 4 s of a quadcopter: four rotors a few hertz apart (so they beat), each a buzzy harmonic tone, plus blade hiss
  // pulsing with the rotors.
  Rng rng = Rng::forName("drone_loop");
  const std::size_t n = framesFor(4.0);
  const double rotors[] = {loopHz(182.0, n), loopHz(185.25, n), loopHz(188.5, n), loopHz(192.75, n)};
  const double sway[] = {loopHz(0.5, n), loopHz(0.75, n), loopHz(1.0, n), loopHz(1.25, n)};
  Buffer hiss = whiteNoise(n, rng);
  {
    Biquad band = Biquad::bandPass(2600.0, 0.9);
    filterCircular(hiss, [&](float x) { return band.process(x); });
  }
  Buffer loop(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = timeOf(i);
    float v = 0.0f;
    for (int r = 0; r < 4; ++r) {
      const double ph = rotors[r] * t + 0.25 * r;
      float tone = 0.0f;
      for (int h = 1; h <= 6; ++h) tone += sine(h * ph) / static_cast<float>(h);
      v += (1.0f + 0.15f * sine(sway[r] * t)) * tone;
    }
    const float pulse = 0.6f + 0.4f * sine(rotors[0] * 2.0 * t);
    loop[i] = 0.25f * v + 0.5f * pulse * hiss[i];
  }
  Biquad lp = Biquad::lowPass(4500.0);
  filterCircular(loop, [&](float x) { return lp.process(x); });
  normalize(loop, 0.5f);
  return loop;
}

}  // namespace sniper::recipes
