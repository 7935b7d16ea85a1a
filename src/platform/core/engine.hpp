// Everything a component file needs from the engine core.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/diag.hpp"
#include "platform/core/field_traits_refs.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/core/world.hpp"
