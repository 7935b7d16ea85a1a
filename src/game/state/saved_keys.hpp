// Every key the game keeps in the saved-settings store, in one place: its name, its type, and what it reads as
// before anything wrote it. Components read and write the store only through these names.
#pragma once

#include <array>
#include <string_view>

namespace sniper {
class KeyValueStore;
}

namespace sniper::saved {

enum class KeyType { Int, Float };

struct KeyInfo {
  std::string_view name;
  KeyType type;
  float absent;  // what a read yields before the first write
};

// Campaign progress.
inline constexpr std::string_view kNewLevels =
    "NewLevels";  // campaign level chosen or being played, 1..20 (21 after the last)
inline constexpr std::string_view kRedCircle = "RedCircle";  // highest unlocked campaign level, counted from 0
// Balances.
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kTotalCash = "totalcash";
// Rifles 1..5 bought (rifle 0 is always owned): "unlockgun1" .. "unlockgun5".
inline constexpr std::array<std::string_view, 6> kUnlockGun = {"",           "unlockgun1", "unlockgun2",
                                                               "unlockgun3", "unlockgun4", "unlockgun5"};
// Missions 2..6 of the mission set unlocked; "Level7Lock".."Level10Lock" are written but never read.
inline constexpr std::string_view kLevel2Lock = "Level2Lock";
inline constexpr std::string_view kLevel3Lock = "Level3Lock";
inline constexpr std::string_view kLevel4Lock = "Level4Lock";
inline constexpr std::string_view kLevel5Lock = "Level5Lock";
inline constexpr std::string_view kLevel6Lock = "Level6Lock";
inline constexpr std::string_view kLevel7Lock = "Level7Lock";
inline constexpr std::string_view kLevel8Lock = "Level8Lock";
inline constexpr std::string_view kLevel9Lock = "Level9Lock";
inline constexpr std::string_view kLevel10Lock = "Level10Lock";
// Legacy level counters of the level-selection screen.
inline constexpr std::string_view kOnce = "once";  // tested for existence only
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
// Volumes, 0..1 floats. Read them through musicVolume() and soundVolume() below, which hear a volume that was never
// saved as full.
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kSound = "sound";
// 1 = the player switched the campaign menu's music off (absent: it plays).
inline constexpr std::string_view kMenuMusicOff = "MenuMusicOff";
// Fire mode; see AutoFire below.
inline constexpr std::string_view kAutoFire = "AutoFire";
// First-play marker of the first mission's gate (float; 0.5 once played).
inline constexpr std::string_view kOn = "on";
// The player's bullet-camera setting; see the values below.
inline constexpr std::string_view kBulletCamera = "BulletCamera";
// The player's look settings (look_settings.hpp): speed multipliers, 1 when absent, and the vertical invert (1 on).
inline constexpr std::string_view kLookSensitivity = "LookSensitivity";              // scope down
inline constexpr std::string_view kLookSensitivityScoped = "LookSensitivityScoped";  // scope up
inline constexpr std::string_view kInvertLook = "InvertLook";
inline constexpr std::string_view kMouseLookSensitivity = "MouseLookSensitivity";  // captured mouse, on top
inline constexpr std::string_view kGamepadSensitivity = "GamepadSensitivity";      // right stick, on top
// The fire mode every level starts in, with the values of "AutoFire" (absent: auto-fire). "AutoFire" itself is the
// mode of the level being played, which the fire-mode button changes.
inline constexpr std::string_view kFireModeDefault = "FireModeDefault";
// The window: 1 fullscreen, 0 (or absent) a window; and the window's size, a number into kWindowSizes (absent: the
// size the program was started with).
inline constexpr std::string_view kWindowMode = "WindowMode";
inline constexpr std::string_view kWindowSize = "WindowSize";

// The two values of "AutoFire". Every level starts in auto-fire mode (0): the live rifle fires by itself while its
// aim ray rests on an enemy. Manual mode (1) fires only on request, and is the only mode in which the decisive shot
// rides the bullet camera.
inline constexpr int kAutoFireMode = 0;
inline constexpr int kManualFireMode = 1;

// The values of "BulletCamera": the full bullet time (also what an absent or unknown value means), a short one, or
// none.
inline constexpr int kBulletCameraFull = 0;
inline constexpr int kBulletCameraShort = 1;
inline constexpr int kBulletCameraOff = 2;

// The values of "WindowMode", and the sizes "WindowSize" chooses from, in pixels (16:9 first, then 4:3 and 21:9).
inline constexpr int kWindowed = 0;
inline constexpr int kFullscreen = 1;
struct WindowSizeChoice {
  int width;
  int height;
};
inline constexpr std::array<WindowSizeChoice, 5> kWindowSizes = {
    {{1280, 720}, {1600, 900}, {1920, 1080}, {1024, 768}, {2560, 1080}}};

// The whole vocabulary, for tools and tests.
inline constexpr std::array<KeyInfo, 35> kAllKeys = {{
    {kNewLevels, KeyType::Int, 0},
    {kRedCircle, KeyType::Int, 0},
    {kCoins, KeyType::Int, 0},
    {kTotalCash, KeyType::Int, 0},
    {"unlockgun1", KeyType::Int, 0},
    {"unlockgun2", KeyType::Int, 0},
    {"unlockgun3", KeyType::Int, 0},
    {"unlockgun4", KeyType::Int, 0},
    {"unlockgun5", KeyType::Int, 0},
    {kLevel2Lock, KeyType::Int, 0},
    {kLevel3Lock, KeyType::Int, 0},
    {kLevel4Lock, KeyType::Int, 0},
    {kLevel5Lock, KeyType::Int, 0},
    {kLevel6Lock, KeyType::Int, 0},
    {kLevel7Lock, KeyType::Int, 0},
    {kLevel8Lock, KeyType::Int, 0},
    {kLevel9Lock, KeyType::Int, 0},
    {kLevel10Lock, KeyType::Int, 0},
    {kOnce, KeyType::Int, 0},
    {kLevel, KeyType::Int, 0},
    {kCurrentLevel, KeyType::Int, 0},
    {kMusic, KeyType::Float, 0},
    {kSound, KeyType::Float, 0},
    {kAutoFire, KeyType::Int, 0},
    {kOn, KeyType::Float, 0},
    {kMenuMusicOff, KeyType::Int, 0},
    {kBulletCamera, KeyType::Int, 0},
    {kLookSensitivity, KeyType::Float, 0},
    {kLookSensitivityScoped, KeyType::Float, 0},
    {kInvertLook, KeyType::Int, 0},
    {kMouseLookSensitivity, KeyType::Float, 0},
    {kGamepadSensitivity, KeyType::Float, 0},
    {kFireModeDefault, KeyType::Int, 0},
    {kWindowMode, KeyType::Int, 0},
    {kWindowSize, KeyType::Int, 0},
}};

// Volume bars move in steps of 0.071: up while the value is at most 0.929, down while it is at least 0.071.
inline constexpr float kVolumeStep = 0.071f;
inline constexpr float kVolumeRaiseLimit = 0.929f;
inline constexpr float kVolumeLowerLimit = 0.071f;
float volumeStepUp(float value);
float volumeStepDown(float value);

// The music ("music") and effects ("sound") volumes the game plays at. A volume never saved is full, so a fresh
// install is heard before the player finds a volume setting; a saved one, 0 included, is the player's choice. A
// stored value that is not a number reads as full, one outside 0..1 as the nearer end.
float musicVolume(const KeyValueStore& prefs);
float soundVolume(const KeyValueStore& prefs);

}  // namespace sniper::saved
