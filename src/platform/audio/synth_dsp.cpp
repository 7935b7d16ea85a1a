// Implementation of the synth's signal-processing kit. Everything here is plain arithmetic on floats with a fixed
// order of operations, so a recipe produces the same samples on every run.
#include "platform/audio/synth_dsp.hpp"

#include <algorithm>

namespace sniper::dsp {

// Rounds to the nearest frame: 0.0015 s at 44100 Hz is 66.15, so 66 frames. Zero and negative
// times give 0 before the cast to an unsigned type.
std::size_t framesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

// Note 69 is 440 Hz and twelve steps double or halve it, so 57 gives 220 Hz. Fractional notes work
// for detuning.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// ---- Rng ------------------------------------------------------------------------------------------------------------

Rng::Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

// Hashes the name into a seed, so a recipe's random sequence depends on its name and not on which
// recipes ran earlier. Salt 0 leaves the hash as it is; other salts give the same name further
// sequences.
Rng Rng::forName(std::string_view name, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  h ^= salt * 0x9E3779B97F4A7C15ull;
  return Rng(h);
}

// A xorshift64* step. A state of zero would stay zero for ever, which is why the constructor
// replaces a zero seed. The order of the shifts is part of the sequence, and changing it changes
// the noise in the sounds.
std::uint64_t Rng::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ull;
}

// Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24. The result can be
// 0 but never reaches 1.
float Rng::uniform() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
float Rng::bipolar() { return uniform() * 2.0f - 1.0f; }
float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
// For n <= 1 no number is drawn, so the sequence does not advance.
int Rng::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

// ---- Filters --------------------------------------------------------------------------------------------------------

namespace {

struct Rbj {
  double cosW, alpha;
};

// Shared terms of the three filter designs. At 44100 Hz the frequency is held to 10..19845 Hz,
// short of half the sample rate, and the floor on q keeps the division finite.
Rbj rbj(double hz, double q) {
  hz = std::clamp(hz, 10.0, 0.45 * kRate);
  const double w0 = kTwoPi * hz / kRate;
  return {std::cos(w0), std::sin(w0) / (2.0 * std::max(q, 0.05))};
}

}  // namespace

Biquad Biquad::lowPass(double hz, double q) {
  Biquad f;
  f.setLowPass(hz, q);
  return f;
}

Biquad Biquad::highPass(double hz, double q) {
  Biquad f;
  f.setHighPass(hz, q);
  return f;
}

Biquad Biquad::bandPass(double hz, double q) {
  Biquad f;
  f.setBandPass(hz, q);
  return f;
}

// The setters replace only the coefficients and leave z1_ and z2_ alone, so a filter can be
// retuned in mid-sound without restarting, as the passing cars in cityLoop() do every 32 samples.
// Gain at 0 Hz is 1: both coefficient sums come to 2 - 2c.
void Biquad::setLowPass(double hz, double q) {
  const auto [c, a] = rbj(hz, q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::setHighPass(double hz, double q) {
  const auto [c, a] = rbj(hz, q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

// The response peaks at gain 1 at hz whatever q is; a higher q only narrows the band.
void Biquad::setBandPass(double hz, double q) {
  const auto [c, a] = rbj(hz, q);
  set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Dividing everything by a0 here spares process() a division for each sample.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(a1 / a0);
  a2_ = static_cast<float>(a2 / a0);
}

// Transposed direct form II. The order matters: z1_ needs the new y and the old z2_, so z2_ is
// updated last.
float Biquad::process(float x) {
  const float y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

// The coefficient lies between 0 and 1 and grows with the cutoff, reaching about 0.94 at the upper
// clamp.
void OnePole::set(double hz) {
  hz = std::clamp(hz, 0.1, 0.45 * kRate);
  a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
}

// ---- Oscillators ----------------------------------------------------------------------------------------------------

const float* sineTable() {
  // Built once, on the first call. The table has one entry beyond kSineTableSize so that a reader
  // between two entries can take the next one without wrapping.
  static const std::vector<float> table = [] {
    std::vector<float> t(kSineTableSize + 1);
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
    }
    // sin(2 pi) does not come out as exactly zero in floating point, so the first entry is copied
    // to close the cycle.
    t[kSineTableSize] = t[0];
    return t;
  }();
  return table.data();
}

namespace {

// Smooths a jump at phase 0 over one sample on either side, which reduces aliasing. The correction
// rises from 0 to 1 just before the wrap, is -1 just after it and returns to 0 at t = dt. For the
// saw at phase 0 this turns -1 into 0, the middle of the jump. It needs dt below 0.5 so the two
// zones do not overlap.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float SawOsc::next(double hz) {
  // The clamp keeps the step positive and under half a cycle, so one subtraction is enough to
  // bring phase_ back into 0..1.
  const double dt = std::clamp(hz / kRate, 1e-7, 0.49);
  const double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

float PulseOsc::next(double hz, double width) {
  const double dt = std::clamp(hz / kRate, 1e-7, 0.49);
  double v = phase_ < width ? 1.0 : -1.0;
  v += polyBlep(phase_, dt);
  // Moves the falling edge to phase 0 so the same correction fits it: with width 0.2, phase 0.2
  // becomes 1.0 and then 0. It is subtracted because this edge goes down.
  double shifted = phase_ + 1.0 - width;
  shifted -= std::floor(shifted);
  v -= polyBlep(shifted, dt);
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

// ---- Envelopes ------------------------------------------------------------------------------------------------------

float attackDecay(double t, double attack, double tau) {
  if (t < 0) return 0.0f;
  // With a zero attack this test fails for t >= 0, so there is no division by zero and the decay
  // starts at full level.
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

float attackRelease(double t, double attack, double release, double length) {
  if (t < 0 || t >= length) return 0.0f;
  double g = 1.0;
  if (attack > 0 && t < attack) g = t / attack;
  // When attack and release overlap, the lower ramp wins. With attack 0.08, release 0.06 and
  // length 0.1, t = 0.07 gives min(0.875, 0.5) = 0.5.
  if (release > 0 && t > length - release) g = std::min(g, (length - t) / release);
  return static_cast<float>(g);
}

// ---- Reverb ---------------------------------------------------------------------------------------------------------

Reverb::Reverb(float roomSize, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)), damping_(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
  // Unequal lengths keep the echoes from piling up at the same moments; at 44100 Hz the combs span
  // about 25 to 37 ms. The feedback set above lies in 0.7..0.98, below 1, so the tail dies away.
  for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) {
    combs_.push_back({std::vector<float>(static_cast<std::size_t>(length), 0.0f)});
  }
  for (int length : {556, 441, 341, 225}) {
    allPasses_.push_back({std::vector<float>(static_cast<std::size_t>(length), 0.0f)});
  }
}

// Returns only the wet signal; callers add the dry one. Eight combs run in parallel and are
// summed, then four all-passes in series thicken the echoes.
float Reverb::process(float x) {
  const float in = x * 0.015f;
  float out = 0.0f;
  for (Comb& c : combs_) {
    const float y = c.line[c.pos];
    // A one-pole low-pass inside the feedback loop, so high frequencies fade faster than low ones
    // with every trip.
    c.store = y * (1.0f - damping_) + c.store * damping_;
    c.line[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.line.size()) c.pos = 0;
    out += y;
  }
  for (AllPass& a : allPasses_) {
    const float buffered = a.line[a.pos];
    // The old value was saved first because this write reuses its slot; the delay therefore equals
    // the line's length.
    a.line[a.pos] = out + buffered * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    out = buffered - out;
  }
  return out * 3.0f;
}

// ---- One-shot helpers -----------------------------------------------------------------------------------------------

void normalize(Buffer& buffer, float peak) {
  float m = 0.0f;
  for (float s : buffer) m = std::max(m, std::abs(s));
  // A silent or empty buffer is left as it is, since scaling it would divide by almost nothing.
  if (m < 1e-9f) return;
  const float g = peak / m;
  for (float& s : buffer) s *= g;
}

void normalizeLoudness(Buffer& buffer, float rms, float maxPeak) {
  double sum = 0.0;
  float m = 0.0f;
  for (float s : buffer) {
    sum += static_cast<double>(s) * s;
    m = std::max(m, std::abs(s));
  }
  if (m < 1e-9f) return;
  const auto current = static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.size())));
  // The smaller gain wins, so the peak limit takes priority over loudness. With rms 0.2 wanted and
  // 0.1 measured the gain would be 2, but a peak of 0.8 under a limit of 0.9 allows only 1.125.
  const float g = std::min(rms / current, maxPeak / m);
  for (float& s : buffer) s *= g;
}

void fadeIn(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(buffer.size(), framesFor(seconds));
  for (std::size_t i = 0; i < n; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(n);
}

// The squared ramp ends at 1/n squared rather than zero, so the last sample is cleared separately
// to end without a click. That happens even when the fade time is zero.
void fadeOut(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(buffer.size(), framesFor(seconds));
  const std::size_t start = buffer.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(n - i) / static_cast<float>(n);
    buffer[start + i] *= g * g;
  }
  if (!buffer.empty()) buffer.back() = 0.0f;
}

void softClip(Buffer& buffer, float drive) {
  // Scales the curve so that a sample of 1 still comes out as 1 whatever the drive.
  const float norm = 1.0f / saturate(drive);
  for (float& s : buffer) s = saturate(s * drive) * norm;
}

// Lengthens the target when the event runs past its end. The event must be a different buffer,
// because the resize would change its length as well.
void add(Buffer& into, const Buffer& event, std::size_t startFrame, float gain) {
  if (into.size() < startFrame + event.size()) into.resize(startFrame + event.size(), 0.0f);
  for (std::size_t i = 0; i < event.size(); ++i) into[startFrame + i] += event[i] * gain;
}

// The buffer keeps its length, so echoes past its end are cut and the caller must leave room for
// them. At least one frame of delay is used, so the line is never empty.
void applyEcho(Buffer& buffer, double delay, float feedback, double lowPassHz, float mix) {
  const std::size_t d = std::max<std::size_t>(1, framesFor(delay));
  std::vector<float> line(d, 0.0f);
  OnePole tone(lowPassHz);
  std::size_t pos = 0;
  for (float& s : buffer) {
    const float delayed = line[pos];
    // The filter sits inside the feedback path, so each repeat is duller than the last. Storing
    // happens before the echo is mixed into s, which keeps mix from affecting the feedback.
    line[pos] = tone.process(s + delayed * feedback);
    if (++pos == d) pos = 0;
    s += delayed * mix;
  }
}

// Like the echo, the tail is cut at the end of the buffer.
void applyReverb(Buffer& buffer, float wet, float roomSize, float damping) {
  Reverb reverb(roomSize, damping);
  for (float& s : buffer) s += wet * reverb.process(s);
}

// Adds a set of decaying sine partials at slightly detuned multiples of baseHz. Ratios must be
// positive; higher ones ring for less time, a ratio of 4 for half of tau.
void addMetalHit(Buffer& buffer, double atSeconds, float gain, double baseHz, const std::vector<double>& ratios,
                 double tau, Rng& rng) {
  const std::size_t start = framesFor(atSeconds);
  const std::size_t length = framesFor(tau * 7.0);
  if (buffer.size() < start + length) buffer.resize(start + length, 0.0f);
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    const double hz = baseHz * ratios[k] * (1.0 + 0.01 * rng.bipolar());
    // Partials too close to half the sample rate are dropped before their level and phase are
    // drawn, so dropping one shifts the random numbers that later partials get.
    if (hz > 0.45 * kRate) continue;
    const float amp = gain * rng.range(0.5f, 1.0f) / (1.0f + 0.35f * static_cast<float>(k));
    const double partTau = tau / std::sqrt(ratios[k]);
    const double phase = rng.uniform();
    for (std::size_t i = 0; i < length; ++i) {
      const double t = timeOf(i);
      buffer[start + i] += amp * expDecay(t, partTau) * sine(phase + hz * t);
    }
  }
  // A few samples of noise give the hit its contact edge.
  const std::size_t edge = std::min<std::size_t>(framesFor(0.0015), buffer.size() - start);
  for (std::size_t i = 0; i < edge; ++i) {
    buffer[start + i] += gain * 0.6f * rng.bipolar() * (1.0f - static_cast<float>(i) / static_cast<float>(edge));
  }
}

// A plucked string made by sending a burst of noise round a delay line one period long. At 441 Hz
// the period is 100 frames, so delay is 99.5: whole is 99, frac is 0.5 and the line has 102 slots.
// hz must be above zero.
Buffer pluck(double hz, double seconds, float brightness, Rng& rng) {
  const double delay = std::max(2.0, kRate / hz - 0.5);  // the averaging filter adds half a sample
  const std::size_t size = static_cast<std::size_t>(delay) + 3;
  std::vector<float> line(size, 0.0f);
  OnePole colour(200.0 + 9000.0 * brightness);
  for (std::size_t i = 0; i < size; ++i) line[i] = colour.process(rng.bipolar());
  // Loss for one trip round the line, chosen so the decay in seconds is the same at any pitch. For
  // a one-second note this factor alone leaves about 6% at the end, and the closing fade removes
  // the rest.
  const double loss = std::exp(-(delay / kRate) / std::max(0.05, seconds * 0.35));
  Buffer out(framesFor(seconds));
  const auto frac = static_cast<float>(delay - std::floor(delay));
  const auto whole = static_cast<std::size_t>(delay);
  const auto gain = static_cast<float>(loss * 0.5);
  std::size_t write = 0;
  std::size_t r0 = size - whole;      // `whole` samples behind the write position
  std::size_t r1 = size - whole - 1;  // and one more
  float previous = 0.0f;
  for (float& o : out) {
    // Blending two neighbouring slots gives the fractional delay; whole frames alone would put
    // high notes out of tune.
    const float delayed = line[r0] * (1.0f - frac) + line[r1] * frac;
    const float y = gain * (delayed + previous);
    previous = delayed;
    line[write] = y;
    o = y;
    if (++write == size) write = 0;
    if (++r0 == size) r0 = 0;
    if (++r1 == size) r1 = 0;
  }
  fadeOut(out, 0.02);
  return out;
}

// ---- Loop helpers ---------------------------------------------------------------------------------------------------

void addCircular(Buffer& loop, const Buffer& event, std::ptrdiff_t startFrame, float gain) {
  const auto n = static_cast<std::ptrdiff_t>(loop.size());
  if (n == 0) return;
  // The second modulo handles negative starts: -30 in a loop of 100 gives -30, then 70. An event
  // longer than the loop goes round again and adds onto itself.
  std::ptrdiff_t pos = ((startFrame % n) + n) % n;
  for (float s : event) {
    loop[static_cast<std::size_t>(pos)] += s * gain;
    if (++pos == n) pos = 0;
  }
}

// Places one event at the same position in two loops with separate gains, for example a dry and a
// reverb mix. Loops of different lengths are left untouched.
void addCircular2(Buffer& a, float gainA, Buffer& b, float gainB, const Buffer& event, std::ptrdiff_t startFrame) {
  const auto n = static_cast<std::ptrdiff_t>(a.size());
  if (n == 0 || b.size() != a.size()) return;
  std::ptrdiff_t pos = ((startFrame % n) + n) % n;
  for (float s : event) {
    a[static_cast<std::size_t>(pos)] += s * gainA;
    b[static_cast<std::size_t>(pos)] += s * gainB;
    if (++pos == n) pos = 0;
  }
}

void applyReverbCircular(Buffer& loop, float wet, float roomSize, float damping) {
  Reverb reverb(roomSize, damping);
  // The warm-up lets the tail from the loop's end build up before the start is heard, where
  // applyReverb() begins from silence.
  filterCircular(
      loop, [&](float x) { return x + wet * reverb.process(x); }, Reverb::kWarmupFrames);
}

// Picks the nearest frequency that fits whole cycles into the loop, and at least one: 0.67 Hz over
// 3 s is 2.01 cycles, so 2 cycles and about 0.667 Hz. loopFrames must not be zero.
double loopHz(double hz, std::size_t loopFrames) {
  const double seconds = static_cast<double>(loopFrames) / kRate;
  return std::max(1.0, std::round(hz * seconds)) / seconds;
}

}  // namespace sniper::dsp
