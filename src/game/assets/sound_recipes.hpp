// The recipes behind the game's sound catalogue (sound_catalogue.cpp), grouped by the file they live in. Each returns
// mono samples at dsp::kRate, already normalised; loops come back exactly one period long.
#pragma once

#include "platform/audio/synth_dsp.hpp"

namespace sniper::recipes {

// sound_sfx.cpp: weapons, impacts, interface
dsp::Buffer rifleShot(int weight);  // 0 light assault rifle .. 5 heavy sniper rifle
dsp::Buffer boltStart();
dsp::Buffer boltEnd();
dsp::Buffer reloadStart();
dsp::Buffer reloadEnd();
dsp::Buffer caseBounce(int variant);  // 0..2
dsp::Buffer dryFire();
dsp::Buffer zoomClick();
dsp::Buffer uiClick();
dsp::Buffer uiError();
dsp::Buffer typingTick();
dsp::Buffer whoosh();
dsp::Buffer impactFlesh();
dsp::Buffer impactHard();
dsp::Buffer impactGlass();
dsp::Buffer explosion();
dsp::Buffer rocketLaunch();
dsp::Buffer coin();

// sound_voice.cpp: vocal cries and the heartbeat
dsp::Buffer cryMale();
dsp::Buffer cryFemale();
dsp::Buffer scream();
dsp::Buffer heartbeat();

// sound_music.cpp: jingles and music loops
dsp::Buffer levelComplete();
dsp::Buffer levelFailed();
dsp::Buffer musicMenu();
dsp::Buffer musicLevel();

// sound_ambience.cpp: ambience and vehicle loops
dsp::Buffer cityLoop();
dsp::Buffer helicopterLoop();
dsp::Buffer carEngineLoop();
dsp::Buffer sirenLoop();
dsp::Buffer droneLoop();

}  // namespace sniper::recipes
