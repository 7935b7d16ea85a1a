// Every tag the scenes give their objects and the components look for, in one place. Components find and compare
// tags only through these names; scene and prefab files spell them the same way.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace sniper::tags {

// The player's side.
inline constexpr std::string_view kGun = "gun";                  // the live rifle
inline constexpr std::string_view kBullet = "Bullet";            // every bullet in flight
inline constexpr std::string_view kMyActionCam = "myActionCam";  // the scripted bullet camera riding a bullet
inline constexpr std::string_view kPlayer = "Player";            // the player object; bullets pass through it

// The city.
inline constexpr std::string_view kScene = "scene";    // walls and buildings: a bullet's flight ends on them
inline constexpr std::string_view kGround = "Ground";  // the ground: a shot at it takes the ordinary bullet

// Characters and the colliders of their parts.
inline constexpr std::string_view kEnemy = "Enemy";            // an enemy's body
inline constexpr std::string_view kHead = "Head";              // a head (a civilian's too, under a "Civilian" root)
inline constexpr std::string_view kBossHead = "BossHead";      // a boss's head: scores, never decisive
inline constexpr std::string_view kBossBody = "BossBody";      // a boss's body: scores, never decisive
inline constexpr std::string_view kLv6Officer = "Lv6Officer";  // the chased robber's body: a body kill, never aimed for
inline constexpr std::string_view kCivilian = "Civilian";      // a civilian's root or part: hitting it fails
inline constexpr std::string_view kBoss = "Boss";              // a boss's root, which end markers watch for

// Markers and vehicles.
inline constexpr std::string_view kCubeAnim = "CubeAnim";    // invisible markers that walking characters touch
inline constexpr std::string_view kTyre = "Tyre";            // the menu car's tyres, turned as decoration
inline constexpr std::string_view kLeftTyre = "LeftTyre";    // a car's left tyres, turned by the tyre rotator
inline constexpr std::string_view kRightTyre = "RightTyre";  // a car's right tyres, turned by the tyre rotator
inline constexpr std::string_view kCarstop = "Carstop";      // a contact that swaps a car for its stopped twin
inline constexpr std::string_view kDe = "de";                // a car that a stop trigger swaps for its twin
inline constexpr std::string_view kEng = "Eng";              // a car's engine, which the ambush rocket seeks

// The parts the rifle takes for an enemy: auto-fire shoots while its aim rests on one.
inline constexpr std::array<std::string_view, 4> kEnemyParts = {kEnemy, kHead, kBossHead, kBossBody};

constexpr bool isEnemyPart(std::string_view tag) {
  return std::find(kEnemyParts.begin(), kEnemyParts.end(), tag) != kEnemyParts.end();
}

}  // namespace sniper::tags
