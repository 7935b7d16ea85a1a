// Audio sources and the listener in a running world on a loopback device.
#include "platform/audio/audio_components.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene_loader.hpp"

namespace sniper {
namespace {

// Runs audio components in a World whose AudioSystem owns a loopback device, so the sound they
// make can be rendered into a buffer and measured. A test sets up components, calls run to step
// the world at 60 steps a second, which carries changes to the device and moves its voices on,
// then reads the play log, the voice count or the level from rms. The world takes over the system,
// and the audio pointer is only a view of it.
class AudioSceneTest : public ::testing::Test {
 protected:
  AudioSceneTest() {
    auto device = AudioDevice::openLoopback();
    EXPECT_EQ(device->kind(), AudioDevice::Kind::Loopback);
    audio = &world.addSystem(std::make_unique<AudioSystem>(std::move(device)));
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60);
  }
  // Takes the root mean square over both interleaved channels together. Rendering also moves
  // playback on, and an empty block gives 0 instead of a division by zero.
  float rms(int frames) {
    const auto s = audio->device().render(frames);
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
  }
  World world;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioSceneTest, PlayOnAwakeMixesAtTheSourceVolumeAndPitch) {
  world.createObject("Camera").addComponent<AudioListener>();
  auto& o = world.createObject("Radio");
  // Keeping the object inactive while the fields are filled in holds back play-on-awake until
  // setActive(true), when clip, volume, pitch and loop are all in place.
  o.setActive(false);
  auto& src = o.addComponent<AudioSource>();
  src.clip = synthClip("music_level");
  src.volume = 0.5f;
  src.pitch = 0.5f;
  src.loop = true;
  o.setActive(true);
  run(1);
  ASSERT_FALSE(audio->device().playLog().empty());
  const PlayRecord& r = audio->device().playLog().back();
  EXPECT_EQ(r.clip, "music_level");
  EXPECT_FLOAT_EQ(r.gain, 0.5f);
  EXPECT_FLOAT_EQ(r.pitch, 0.5f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_GT(rms(4410), 0.001f);
  // Disabling stops it; the mix goes quiet.
  src.setEnabled(false);
  run(1);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_LT(rms(4410), 1e-4f);
}

TEST_F(AudioSceneTest, NothingIsHeardWithoutAnEnabledListener) {
  auto& ears = world.createObject("Camera").addComponent<AudioListener>();
  auto& src = world.createObject("Siren").addComponent<AudioSource>();
  src.clip = synthClip("siren_loop");
  src.loop = true;
  src.Play();
  run(1);
  EXPECT_GT(rms(4410), 0.001f);
  // The looping source is left alone, so the silence can only come from the listener.
  ears.setEnabled(false);
  run(1);
  EXPECT_LT(rms(4410), 1e-5f);
}

TEST_F(AudioSceneTest, OneShotsFollowThePitchTheGameSetsEachFrame) {
  world.createObject("Camera").addComponent<AudioListener>();
  auto& src = world.createObject("Rifle").addComponent<AudioSource>();
  src.PlayOneShot(synthClip("bolt_start"), 0.5f);
  // No step has run yet: a one-shot reaches the device during the call itself.
  EXPECT_FLOAT_EQ(audio->device().playLog().back().gain, 0.5f);
  src.pitch = 0.5f;  // slow motion
  run(1);
  // The clip lasts 0.4 s; at half speed it is still playing after 0.6 s of real time.
  run(36);
  EXPECT_EQ(audio->device().activeVoices(), 1);
  // At half speed the 0.4 s clip needs 0.8 s, or 48 steps. The voice is still there after 37 steps
  // and gone after 67.
  run(30);
  EXPECT_EQ(audio->device().activeVoices(), 0);
}

TEST_F(AudioSceneTest, ContentNamesClipsAndRejectsUnknownOnes) {
  // The folder need not exist, since both scenes are passed in as text.
  ContentLibrary lib("/nonexistent");
  auto roots = lib.loadSceneText(world, "Test.json", R"({"objects": [{"name": "S", "components": [
      {"type": "AudioSource", "clip": "click", "playOnAwake": false, "volume": 0.3}]}]})");
  auto* s = roots[0]->getComponent<AudioSource>();
  ASSERT_TRUE(s->clip);
  EXPECT_EQ(s->clip->name(), "click");
  EXPECT_FALSE(s->isPlaying());
  try {
    lib.loadSceneText(world, "Bad.json",
                      R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "clip": "kazoo"}]}]})");
    // Reached only if the load did not throw. An unknown sound must stop the load with an error
    // that names it, not leave a silent source.
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown sound 'kazoo'"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sniper
