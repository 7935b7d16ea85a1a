// Bindings of the fixture's stand-ins, so the receivers can reach them by name.
#include "ballistics_fixture.hpp"

namespace sniper::test {

SNIPER_BIND(HudProbe) {
  bind<HudProbe>("HudProbe")
      .op("scorefun", &HudProbe::scorefun)
      .op("LevelFailDelayFun", &HudProbe::LevelFailDelayFun)
      .op("LevelFailDelayFuntwo", &HudProbe::LevelFailDelayFuntwo)
      .op("LevelFailfun", &HudProbe::LevelFailfun);
}

SNIPER_BIND(RecordingHiter) { bind<RecordingHiter>("RecordingHiter").base<AS_BulletHiter>(); }

}  // namespace sniper::test
