/*
 * Schedules its own removal at start; the name given to `invoke` is the one bound below, so rename
 * both together.
 */
#include "game/ambient/destroyme.hpp"

namespace sniper {
namespace {

constexpr float kLifetime = 1.5f;

}  // namespace

void destroyme::start() { invoke("EmitME1", kLifetime); }

void destroyme::EmitME1() { world().destroy(&gameObject()); }

SNIPER_BIND(destroyme) { bind<destroyme>("destroyme").op("EmitME1", &destroyme::EmitME1); }

}  // namespace sniper
