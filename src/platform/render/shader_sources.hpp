// GLSL 330 core sources of the renderer's programs (internal). The world fragment shader is one source compiled
// once per shader kind with a KIND_* define.
#pragma once

#include <string>

#include "platform/render/material.hpp"

namespace sniper::render::shaders {

std::string worldVertex();
std::string worldFragment(ShaderKind kind);
std::string skyVertex();
std::string skyFragment();
std::string overlayVertex();  // lines and world text: world-space vertices with colour
std::string overlayFragment();
std::string guiVertex();
std::string guiFragment();

}  // namespace sniper::render::shaders
