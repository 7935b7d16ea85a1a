// GLSL 330 core sources of the renderer's programs (internal). The world fragment shader is one source compiled
// per shader kind (a KIND_* define) and per set of features a batch needs: software rasterisers run both sides of
// a branch, so what a surface does not use is left out of its program rather than skipped at run time.
#pragma once

#include <string>

#include "platform/render/material.hpp"

namespace sniper::render::shaders {

// Features of a world program, or-ed together.
enum WorldFeature : unsigned {
  kWorldUv = 1u << 0,       // texture coordinates from the world position (facades, ground)
  kTopTexture = 1u << 1,    // a second texture on faces that point up or down
  kFog = 1u << 2,           // distance fog
  kLocalLights = 1u << 3,   // point and spot lights
  kSpecular = 1u << 4,      // a highlight
  kOneProjector = 1u << 5,  // projected blob shadows or cookies: one, or two
  kTwoProjectors = 1u << 6,
  kShadowMap = 1u << 7,  // the sun's shadow map: shades lit surfaces, fades blob shadows where it reaches
};
inline constexpr unsigned kWorldFeatureBits = 8;

std::string worldVertex(unsigned features);
std::string worldFragment(ShaderKind kind, unsigned features);
std::string skyVertex();
std::string skyFragment();
std::string overlayVertex();  // lines and world text: world-space vertices with colour
std::string overlayFragment();
std::string guiVertex();
std::string guiFragment();
// Depth of the sun's shadow casters, instanced like the world.
std::string shadowVertex();
std::string shadowFragment();
// The 3D view's picture put on the frame with its edges smoothed (a fast approximate anti-aliasing filter).
std::string presentVertex();
std::string presentFragment();

}  // namespace sniper::render::shaders
