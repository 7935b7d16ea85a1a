// A tiny sequencer and its instruments, with the two jingles and the two music loops written on it.
// A Score holds notes in beats; each note is rendered by its instrument into a dry bus and a reverb send. Loops are
// rendered on the circle (a note ringing past the last bar continues at the first, the reverb runs round twice),
// so the track meets itself without a seam. The mood is a tense spy thriller: minor keys, a bouncing plucked bass,
// the chromatic minor line in the pads, a twangy guitar or a muted lead on top, brushed drums kept low.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "game/assets/sound_recipes.hpp"

namespace sniper::recipes {
namespace {

using namespace dsp;

enum class Instrument {
  Bass,
  Guitar,
  Pad,
  Vibes,
  Lead,
  Brass,
  Bell,
  Kick,
  Snare,
  Brush,
  Hat,
  OpenHat,
  Rim,
  Shaker,
  Cymbal,
  Count
};

struct Mix {
  float gain;
  float send;  // share sent to the reverb
};

constexpr std::array<Mix, static_cast<std::size_t>(Instrument::Count)> kMix{{
    {0.9f, 0.08f},   // Bass
    {0.55f, 0.35f},  // Guitar
    {0.26f, 0.5f},   // Pad
    {0.3f, 0.4f},    // Vibes
    {0.3f, 0.35f},   // Lead
    {0.5f, 0.3f},    // Brass
    {0.3f, 0.45f},   // Bell
    {0.75f, 0.05f},  // Kick
    {0.3f, 0.2f},    // Snare
    {0.28f, 0.2f},   // Brush
    {0.14f, 0.1f},   // Hat
    {0.12f, 0.15f},  // OpenHat
    {0.26f, 0.2f},   // Rim
    {0.1f, 0.1f},    // Shaker
    {0.22f, 0.3f},   // Cymbal
}};

// Holds a note until `held` seconds, then releases it over `release` seconds.
void gate(Buffer& b, double held, double release) {
  const std::size_t from = std::min(b.size(), framesFor(held));
  const std::size_t n = framesFor(release);
  for (std::size_t i = from; i < b.size(); ++i) {
    const std::size_t k = i - from;
    b[i] *= k >= n ? 0.0f : 1.0f - static_cast<float>(k) / static_cast<float>(n);
  }
}

Buffer noiseHit(Rng& rng, double lowHz, double highHz, double attack, double tau) {
  Buffer b(framesFor(attack + tau * 6.0), 0.0f);
  Biquad hp = Biquad::highPass(lowHz);
  Biquad lp = Biquad::lowPass(highHz);
  // The decay runs as a per-sample factor rather than exp() per sample: drum hits are the bulk of every score.
  const std::size_t attackFrames = std::max<std::size_t>(1, framesFor(attack));
  const float k = static_cast<float>(std::exp(-1.0 / (tau * kRate)));
  float decay = 1.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    float env = 1.0f;
    if (i < attackFrames) {
      env = static_cast<float>(i) / static_cast<float>(attackFrames);
    } else {
      env = decay;
      decay *= k;
    }
    b[i] = env * lp.process(hp.process(rng.bipolar()));
  }
  fadeOut(b, tau);
  return b;
}

Buffer fmTone(double hz, double seconds, double ratio, double index, double indexTau, double tau, double tremoloHz) {
  Buffer b(framesFor(seconds), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double mod = (index * std::exp(-t / indexTau) + 0.15) * sine(hz * ratio * t);  // radians of deviation
    const double tremolo = tremoloHz > 0 ? 1.0 - 0.22 * (0.5 + 0.5 * sine(tremoloHz * t)) : 1.0;
    b[i] = static_cast<float>(attackDecay(t, 0.002, tau) * tremolo * sine(hz * t + mod / kTwoPi));
  }
  return b;
}

// One note at unit level; `velocity` only shapes the timbre where an instrument has one (brass brightness), the
// score applies it as gain.
Buffer renderNote(Instrument instrument, double hz, double seconds, float velocity, Rng& rng) {
  Buffer b;
  switch (instrument) {
    case Instrument::Bass: {
      b = pluck(hz, seconds + 0.1, 0.3f, rng);
      const float k = static_cast<float>(std::exp(-1.0 / (0.45 * kRate)));
      float decay = 1.0f;
      for (std::size_t i = 0; i < b.size(); ++i) {
        const float env = std::min(1.0f, static_cast<float>(timeOf(i) / 0.004)) * decay;
        decay *= k;
        b[i] = 0.8f * b[i] + 0.5f * env * sine(hz * timeOf(i));
      }
      gate(b, seconds, 0.06);
      break;
    }
    case Instrument::Guitar: {
      b = pluck(hz, std::max(seconds, 0.6) + 0.5, 0.8f, rng);
      for (float& s : b) s = saturate(1.8f * s);
      gate(b, seconds + 0.25, 0.2);
      break;
    }
    case Instrument::Pad: {
      b.assign(framesFor(seconds + 0.7), 0.0f);
      SawOsc a(0.0), c(0.31), d(0.67);
      Biquad lp = Biquad::lowPass(1100.0);
      const double detune = std::pow(2.0, 7.0 / 1200.0);
      for (std::size_t i = 0; i < b.size(); ++i) {
        const float env = attackRelease(timeOf(i), 0.3, 0.7, seconds + 0.7);
        b[i] = env * lp.process((a.next(hz / detune) + c.next(hz) + d.next(hz * detune)) / 3.0f);
      }
      break;
    }
    case Instrument::Vibes:
      b = fmTone(hz, std::min(seconds + 0.9, 3.0), 4.0, 1.4, 0.12, 0.9, 5.5);
      gate(b, seconds + 0.5, 0.35);
      break;
    case Instrument::Bell: b = fmTone(hz, 1.8, 3.5, 3.0, 0.2, 0.6, 0.0); break;
    case Instrument::Lead: {
      b.assign(framesFor(seconds + 0.15), 0.0f);
      PulseOsc osc;
      Biquad lp = Biquad::lowPass(1900.0);
      for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const double vib = 1.0 + 0.006 * sine(5.0 * t) * std::min(1.0, std::max(0.0, t - 0.2) / 0.3);
        b[i] = attackRelease(t, 0.03, 0.15, seconds + 0.15) * lp.process(osc.next(hz * vib, 0.35));
      }
      break;
    }
    case Instrument::Brass: {
      b.assign(framesFor(seconds + 0.15), 0.0f);
      SawOsc a, c(0.3);
      Biquad lp = Biquad::lowPass(800.0);
      for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        if (i % 16 == 0) lp.setLowPass(500.0 + 2600.0 * velocity * attackDecay(t, 0.05, 0.4));
        const double vib = 1.0 + 0.005 * sine(5.2 * t) * std::min(1.0, t / 0.4);
        b[i] = attackRelease(t, 0.03, 0.15, seconds + 0.15) *
               lp.process(0.5f * (a.next(hz * vib) + c.next(hz * vib * 1.003)));
      }
      break;
    }
    case Instrument::Kick: {
      b.assign(framesFor(0.5), 0.0f);
      double phase = 0.0;
      for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        phase += (48.0 + 85.0 * std::exp(-t / 0.035)) / kRate;
        b[i] = attackDecay(t, 0.001, 0.16) * sine(phase);
      }
      add(b, noiseHit(rng, 1000.0, 6000.0, 0.0003, 0.002), 0, 0.3f);
      break;
    }
    case Instrument::Snare: {
      b = noiseHit(rng, 1000.0, 9000.0, 0.001, 0.11);
      for (std::size_t i = 0; i < b.size(); ++i)
        b[i] += 0.6f * attackDecay(timeOf(i), 0.001, 0.05) * sine(190.0 * timeOf(i));
      break;
    }
    case Instrument::Brush: b = noiseHit(rng, 1800.0, 7000.0, 0.006, 0.09); break;
    case Instrument::Hat: b = noiseHit(rng, 7000.0, 16000.0, 0.0005, 0.025); break;
    case Instrument::OpenHat: b = noiseHit(rng, 6500.0, 16000.0, 0.001, 0.17); break;
    case Instrument::Rim: {
      b = noiseHit(rng, 1300.0, 2300.0, 0.0003, 0.012);
      for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = 2.0f * b[i] + attackDecay(timeOf(i), 0.0003, 0.01) * sine(820.0 * timeOf(i));
      break;
    }
    case Instrument::Shaker: b = noiseHit(rng, 4500.0, 9000.0, 0.012, 0.03); break;
    case Instrument::Cymbal: {
      b = noiseHit(rng, 4500.0, 15000.0, 0.002, 0.8);
      addMetalHit(b, 0.0, 0.25f, 3200.0, {1.0, 1.48, 2.13, 2.79, 3.6}, 0.5, rng);
      break;
    }
    case Instrument::Count: break;
  }
  return b;
}

// Instruments whose notes depend only on pitch and length (velocity just scales them), so repeated notes are
// rendered once: the arpeggios and pads repeat the same few notes many times.
bool repeatable(Instrument instrument) {
  switch (instrument) {
    case Instrument::Pad:
    case Instrument::Vibes:
    case Instrument::Bell:
    case Instrument::Lead: return true;
    default: return false;
  }
}

class Score {
 public:
  Score(double bpm, double beats, std::string_view seed)
      : secondsPerBeat_(60.0 / bpm), beats_(beats), rng_(Rng::forName(seed)) {}

  void note(Instrument instrument, double beat, double beats, int midi, float velocity) {
    notes_.push_back({instrument, beat, beats, midi, velocity});
  }
  void hit(Instrument instrument, double beat, float velocity) { note(instrument, beat, 0.25, 0, velocity); }
  void chord(Instrument instrument, double beat, double beats, const std::vector<int>& midis, float velocity) {
    for (int m : midis) note(instrument, beat, beats, m, velocity);
  }

  // Exactly the score's length; whatever rings past the end wraps round to the start.
  Buffer renderLoop() {
    Buffer dry(framesFor(beats_ * secondsPerBeat_), 0.0f);
    Buffer send(dry.size(), 0.0f);
    for (const Entry& e : notes_) {
      const Buffer& b = render(e);
      const auto start = static_cast<std::ptrdiff_t>(framesFor(e.beat * secondsPerBeat_));
      const Mix& m = kMix[static_cast<std::size_t>(e.instrument)];
      addCircular2(dry, m.gain * e.velocity, send, m.gain * m.send * e.velocity, b, start);
    }
    Reverb reverb(0.82f, 0.45f);
    filterCircular(
        send, [&](float x) { return reverb.process(x); }, Reverb::kWarmupFrames);
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += send[i];
    softClip(dry, 1.2f);
    normalizeLoudness(dry, 0.22f, 0.9f);
    return dry;
  }

  // The score's length plus `tail` seconds for the last notes and the reverb to die away.
  Buffer renderOnce(double tail) {
    Buffer dry(framesFor(beats_ * secondsPerBeat_ + tail), 0.0f);
    Buffer send(dry.size(), 0.0f);
    for (const Entry& e : notes_) {
      const Buffer& b = render(e);
      const std::size_t start = framesFor(e.beat * secondsPerBeat_);
      const Mix& m = kMix[static_cast<std::size_t>(e.instrument)];
      add(dry, b, start, m.gain * e.velocity);
      add(send, b, start, m.gain * m.send * e.velocity);
    }
    send.resize(dry.size(), 0.0f);
    dry.resize(send.size(), 0.0f);
    Reverb reverb(0.75f, 0.45f);
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += reverb.process(send[i]);
    dry.resize(framesFor(beats_ * secondsPerBeat_ + tail));
    softClip(dry, 1.2f);
    fadeOut(dry, std::min(0.4, tail));
    normalize(dry, 0.8f);
    return dry;
  }

 private:
  struct Entry {
    Instrument instrument;
    double beat, beats;
    int midi;
    float velocity;
  };

  // The note at velocity 1 (the caller scales it). Valid until the next call.
  const Buffer& render(const Entry& e) {
    const double seconds = e.beats * secondsPerBeat_;
    if (!repeatable(e.instrument)) {
      scratch_ = renderNote(e.instrument, midiToHz(e.midi), seconds, e.velocity, rng_);
      return scratch_;
    }
    const auto key = std::make_tuple(static_cast<int>(e.instrument), e.midi, std::llround(e.beats * 1000.0));
    auto it = repeated_.find(key);
    if (it == repeated_.end()) {
      it = repeated_.emplace(key, renderNote(e.instrument, midiToHz(e.midi), seconds, 1.0f, rng_)).first;
    }
    return it->second;
  }

  double secondsPerBeat_;
  double beats_;
  Rng rng_;
  std::vector<Entry> notes_;
  Buffer scratch_;
  std::map<std::tuple<int, int, long long>, Buffer> repeated_;
};

struct Chord {
  int root;     // bass MIDI note
  int fifth;    // semitones above the root
  int seventh;  // the colour tone the bass walks to
  std::vector<int> pad;
};

struct MelodyNote {
  int bar;
  double beat, beats;
  int midi;
};

}  // namespace

Buffer levelComplete() {
  // A quick rising arpeggio into a bright C major chord with a bell and a cymbal.
  Score s(150.0, 3.5, "level_complete");
  const int run[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) s.note(Instrument::Brass, 0.25 * i, 0.25, run[i], 0.8f);
  s.chord(Instrument::Brass, 1.0, 2.5, {72, 76, 79, 84}, 1.0f);
  s.note(Instrument::Bass, 1.0, 2.5, 48, 1.0f);
  s.note(Instrument::Bell, 1.0, 2.0, 96, 0.9f);
  s.note(Instrument::Bell, 1.5, 2.0, 91, 0.6f);
  s.hit(Instrument::Cymbal, 1.0, 0.9f);
  s.hit(Instrument::Kick, 1.0, 1.0f);
  s.hit(Instrument::Snare, 0.75, 0.7f);
  return s.renderOnce(0.9);
}

Buffer levelFailed() {
  // A muted brass line falling by semitones onto a low E minor, the last note wavering.
  Score s(120.0, 5.5, "level_failed");
  const int fall[] = {55, 54, 53};
  for (int i = 0; i < 3; ++i) s.note(Instrument::Brass, i, 0.85, fall[i], 0.6f);
  s.note(Instrument::Brass, 3.0, 2.5, 52, 0.55f);
  s.chord(Instrument::Pad, 3.0, 2.5, {52, 55, 59}, 0.8f);
  s.note(Instrument::Bass, 3.0, 2.5, 40, 1.0f);
  s.hit(Instrument::Kick, 3.0, 0.7f);
  return s.renderOnce(0.8);
}

Buffer musicMenu() {
  // 12 bars in A minor at 90 beats a minute (32 s): vibraphone arpeggios, a muted lead, plucked bass, rim and shaker.
  const std::vector<Chord> chords{
      {45, 7, 10, {57, 60, 64}}, {43, 7, 10, {55, 60, 64}}, {41, 7, 11, {57, 60, 64}}, {40, 7, 10, {56, 59, 62}},
      {38, 7, 10, {57, 60, 65}}, {45, 7, 10, {57, 60, 64}}, {47, 6, 10, {57, 62, 65}}, {40, 7, 10, {56, 59, 62}},
      {41, 7, 11, {57, 60, 64}}, {38, 7, 10, {57, 60, 65}}, {40, 7, 10, {57, 59, 64}}, {40, 7, 10, {56, 59, 62}},
  };
  const std::vector<MelodyNote> melody{
      {0, 0, 2, 76}, {0, 2, 1, 74},  {0, 3, 1, 72},  {1, 0, 3, 71},  {1, 3, 1, 69}, {2, 0, 3, 69}, {2, 3, 1, 72},
      {3, 0, 2, 71}, {3, 2, 2, 68},  {4, 0, 2, 77},  {4, 2, 1, 76},  {4, 3, 1, 74}, {5, 0, 3, 72}, {6, 0, 1, 74},
      {6, 1, 1, 72}, {6, 2, 2, 71},  {7, 0, 2, 68},  {7, 2, 2, 71},  {8, 0, 2, 72}, {8, 2, 2, 69}, {9, 0, 2, 77},
      {9, 2, 2, 74}, {10, 0, 4, 76}, {11, 0, 2, 71}, {11, 2, 2, 68},
  };
  Score s(90.0, 4.0 * static_cast<double>(chords.size()), "music_menu");
  const int arp[] = {0, 1, 2, 3, 2, 1, 0, 1};
  const float arpVel[] = {0.8f, 0.5f, 0.6f, 0.7f, 0.55f, 0.5f, 0.65f, 0.45f};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const double b = 4.0 * static_cast<double>(bar);
    s.chord(Instrument::Pad, b, 4.0, c.pad, 0.7f);
    s.note(Instrument::Bass, b, 1.8, c.root, 1.0f);
    s.note(Instrument::Bass, b + 2.0, 1.4, c.root + c.fifth, 0.8f);
    s.note(Instrument::Bass, b + 3.5, 0.45, c.root + c.seventh, 0.6f);
    for (int k = 0; k < 8; ++k) {
      const int idx = arp[k];
      const int m = idx < 3 ? c.pad[static_cast<std::size_t>(idx)] + 12 : c.pad[0] + 24;
      s.note(Instrument::Vibes, b + 0.5 * k, 0.5, m, arpVel[k]);
    }
    s.hit(Instrument::Kick, b, 0.7f);
    s.hit(Instrument::Kick, b + 2.5, 0.45f);
    s.hit(Instrument::Rim, b + 1.0, 0.5f);
    s.hit(Instrument::Rim, b + 3.0, 0.55f);
    for (int k = 0; k < 8; ++k) s.hit(Instrument::Shaker, b + 0.5 * k, k % 2 ? 0.4f : 0.25f);
  }
  for (const MelodyNote& n : melody) s.note(Instrument::Lead, 4.0 * n.bar + n.beat, n.beats, n.midi, 0.8f);
  return s.renderLoop();
}

Buffer musicLevel() {
  // 16 bars in E minor at 120 beats a minute (32 s): the bouncing bass, the chromatic line over E minor, a twangy
  // guitar tune, brushed snare, hats and shaker, with a snare fill into the top of the loop.
  const std::vector<Chord> chords{
      {40, 7, 10, {55, 59}},    {40, 7, 10, {55, 59}},     {36, 7, 11, {52, 55, 59}},     {35, 7, 10, {51, 54, 57}},
      {40, 7, 10, {55, 59}},    {40, 7, 10, {55, 59}},     {45, 7, 10, {52, 57, 60}},     {35, 7, 10, {51, 54, 57}},
      {36, 7, 9, {52, 55, 60}}, {45, 7, 10, {52, 57, 60}}, {42, 6, 10, {54, 57, 60, 64}}, {35, 7, 10, {51, 54, 57}},
      {40, 7, 10, {55, 59}},    {36, 7, 9, {52, 55, 60}},  {45, 7, 10, {52, 57, 60}},     {35, 7, 10, {51, 54, 57}},
  };
  const std::vector<MelodyNote> melody{
      {1, 2, 0.5, 59},   {1, 2.5, 0.5, 64}, {1, 3, 1, 67},  {2, 0, 1.5, 66},   {2, 1.5, 0.5, 67},  {2, 2, 2, 64},
      {3, 0, 1, 63},     {3, 1, 1, 66},     {3, 2, 1, 69},  {3, 3, 1, 71},     {4, 0, 3, 71},      {4, 3, 0.5, 70},
      {4, 3.5, 0.5, 69}, {5, 0, 1, 67},     {5, 1, 1, 64},  {5, 2.5, 0.5, 59}, {5, 3, 1, 62},      {6, 0, 1, 64},
      {6, 1, 0.5, 60},   {6, 1.5, 0.5, 64}, {6, 2, 2, 69},  {7, 0, 1, 66},     {7, 1, 1, 63},      {7, 2, 2, 59},
      {8, 0, 1.5, 67},   {8, 1.5, 0.5, 64}, {8, 2, 1, 72},  {8, 3, 1, 71},     {9, 0, 2, 69},      {9, 2, 1, 64},
      {9, 3, 1, 67},     {10, 0, 1, 66},    {10, 1, 1, 69}, {10, 2, 1, 72},    {10, 3, 1, 76},     {11, 0, 2, 75},
      {11, 2, 1, 71},    {11, 3, 1, 69},    {12, 0, 1, 67}, {12, 1, 0.5, 66},  {12, 1.5, 0.5, 64}, {12, 2, 2, 59},
      {13, 0, 1, 60},    {13, 1, 1, 64},    {13, 2, 1, 67}, {13, 3, 1, 66},    {14, 0, 2, 64},     {14, 2, 1, 60},
      {14, 3, 1, 57},    {15, 0, 4, 59},
  };
  // The minor line: E, D#, D, D# over the E minor bars.
  const std::vector<std::pair<int, std::array<int, 2>>> line{
      {0, {64, 63}}, {1, {62, 63}}, {4, {64, 63}}, {5, {62, 63}}, {12, {64, 63}}};

  Score s(120.0, 4.0 * static_cast<double>(chords.size()), "music_level");
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const double b = 4.0 * static_cast<double>(bar);
    s.chord(Instrument::Pad, b, 4.0, c.pad, 0.6f);
    s.note(Instrument::Bass, b + 0.0, 0.75, c.root, 0.7f);
    s.note(Instrument::Bass, b + 1.0, 0.4, c.root, 0.45f);
    s.note(Instrument::Bass, b + 1.5, 0.45, c.root + c.fifth, 0.55f);
    s.note(Instrument::Bass, b + 2.0, 0.9, c.root + 12, 0.65f);
    s.note(Instrument::Bass, b + 3.0, 0.45, c.root + c.seventh, 0.5f);
    s.note(Instrument::Bass, b + 3.5, 0.45, c.root + c.fifth, 0.55f);
    s.hit(Instrument::Kick, b, 0.8f);
    s.hit(Instrument::Kick, b + 2.0, 0.7f);
    s.hit(Instrument::Kick, b + 2.75, 0.4f);
    s.hit(Instrument::Brush, b + 1.0, 0.7f);
    s.hit(Instrument::Brush, b + 3.0, 0.75f);
    for (int k = 0; k < 8; ++k) s.hit(Instrument::Hat, b + 0.5 * k, k % 2 ? 0.8f : 0.5f);
    for (int k = 0; k < 16; ++k) s.hit(Instrument::Shaker, b + 0.25 * k, k % 4 == 2 ? 0.45f : 0.25f);
    if (bar % 4 == 3) s.hit(Instrument::OpenHat, b + 3.5, 0.7f);
  }
  for (const auto& [bar, tones] : line) {
    s.note(Instrument::Pad, 4.0 * bar, 2.0, tones[0], 0.6f);
    s.note(Instrument::Pad, 4.0 * bar + 2.0, 2.0, tones[1], 0.6f);
  }
  const double fill = 4.0 * 15.0 + 3.0;
  for (int k = 0; k < 4; ++k) s.hit(Instrument::Snare, fill + 0.25 * k, 0.4f + 0.15f * k);
  s.hit(Instrument::Cymbal, 0.0, 0.6f);
  for (const MelodyNote& n : melody) s.note(Instrument::Guitar, 4.0 * n.bar + n.beat, n.beats, n.midi, 0.9f);
  return s.renderLoop();
}

}  // namespace sniper::recipes
