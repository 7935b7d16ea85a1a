// Light: plain settings that the RenderSystem reads every frame.
#include "platform/render/scene/light.hpp"

namespace sniper {

SNIPER_BIND(Light) {
  bind<Light>("Light")
      .field("lightType", &Light::lightType)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle);
}

}  // namespace sniper
