// The pose library. Angles are degrees about the part's parent axes: +X swings a hanging limb backwards (and tips the
// spine forward), -X swings it forwards, -Z raises the left arm sideways, +Z the right arm.
#include "platform/anim/pose_library.hpp"

#include <algorithm>
#include <cmath>

namespace sniper {
namespace {

constexpr float kTwoPi = 6.2831853f;

// A turn of `degrees` about one parent axis, exactly as quatFromEuler makes each of its three.
Quat axisTurn(float degrees, int axis) {
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  Quat q(std::cos(half), 0, 0, 0);
  q[axis] = s;
  return q;
}

struct Builder {
  PoseSample s{};
  // The angles as quatFromEuler reads them (Y * X * Z), built from the turns that are not 0 only: most parts swing
  // about one axis, so a frame of poses costs one sine and cosine a part instead of three and two products.
  void rot(BodyPart p, Vec3 eulerDegrees) {
    Quat q(1, 0, 0, 0);
    bool any = false;
    for (int axis : {1, 0, 2}) {
      if (eulerDegrees[axis] == 0) continue;
      const Quat turn = axisTurn(eulerDegrees[axis], axis);
      q = any ? q * turn : turn;
      any = true;
    }
    s[static_cast<int>(p)].rotation = q;
  }
  void move(BodyPart p, Vec3 offset) { s[static_cast<int>(p)].position = offset; }
};

float breath(float t) { return std::sin(kTwoPi * t / 3.5f); }

void idle(Builder& b, const PoseInput& in) {
  const float br = breath(in.time);
  b.rot(BodyPart::Spine, {1.5f * br, 0, 0});
  b.rot(BodyPart::Head, {-1.0f * br, 0, 0});
  b.rot(BodyPart::LeftArm, {0, 0, -4 - 1.5f * br});
  b.rot(BodyPart::RightArm, {0, 0, 4 + 1.5f * br});
  b.move(BodyPart::Hips, {0, 0.006f * br, 0});
}

// Legs and arms swinging in opposition (degrees of swing, knee and elbow bend, forward lean; hip bob in metres).
void stride(Builder& b, const PoseInput& in, float legSwing, float armSwing, float knee, float elbow, float lean,
            float bob) {
  const float ph = kTwoPi * in.cycle;
  const float s = std::sin(ph), c = std::cos(ph);
  b.rot(BodyPart::LeftLeg, {-legSwing * s, 0, 0});
  b.rot(BodyPart::RightLeg, {legSwing * s, 0, 0});
  // The knee folds while its leg swings forward.
  b.rot(BodyPart::LeftShin, {5 + knee * std::max(0.0f, c), 0, 0});
  b.rot(BodyPart::RightShin, {5 + knee * std::max(0.0f, -c), 0, 0});
  b.rot(BodyPart::LeftArm, {armSwing * s, 0, -5});
  b.rot(BodyPart::RightArm, {-armSwing * s, 0, 5});
  b.rot(BodyPart::LeftForearm, {-elbow, 0, 0});
  b.rot(BodyPart::RightForearm, {-elbow, 0, 0});
  b.rot(BodyPart::Spine, {lean, 6 * s, 0});
  b.rot(BodyPart::Head, {-lean * 0.5f, -4 * s, 0});
  // Two bobs per cycle: the body is highest when the legs pass each other.
  b.move(BodyPart::Hips, {0, bob * (std::abs(c) - 0.5f), 0});
}

void panic(Builder& b, const PoseInput& in) {
  stride(b, in, 42, 0, 70, 0, 10, 0.05f);
  const float ph = kTwoPi * in.cycle;
  const float wave = 15 * std::sin(2 * ph);
  b.rot(BodyPart::LeftArm, {-150 + wave, 0, -25});
  b.rot(BodyPart::RightArm, {-150 - wave, 0, 25});
  b.rot(BodyPart::LeftForearm, {-20, 0, 0});
  b.rot(BodyPart::RightForearm, {-20, 0, 0});
  b.rot(BodyPart::Head, {-10, 25 * std::sin(ph), 0});
}

void phone(Builder& b, const PoseInput& in) {
  idle(b, in);
  if (in.hasForearms) {
    b.rot(BodyPart::RightArm, {-35, 0, 40});
    b.rot(BodyPart::RightForearm, {-135, 0, 0});
  } else {
    b.rot(BodyPart::RightArm, {-160, 0, 25});
  }
  b.rot(BodyPart::Head, {5, 0, 12});
  // Pacing a little while talking.
  b.rot(BodyPart::Spine, {2, 10 * std::sin(kTwoPi * in.time / 6), 0});
}

void shoot(Builder& b, const PoseInput& in) {
  // A rifle held at the shoulder, kicking back at each shot.
  const float sinceShot = std::fmod(in.time, 0.6f);
  const float kick = 10 * std::exp(-sinceShot * 12);
  b.rot(BodyPart::Spine, {-kick * 0.4f, -15, 0});
  b.rot(BodyPart::Head, {6, 12, 0});
  if (in.hasForearms) {
    b.rot(BodyPart::RightArm, {-70 - kick, 10, 20});
    b.rot(BodyPart::RightForearm, {-30, 0, 0});
    b.rot(BodyPart::LeftArm, {-80 - kick, 35, 0});
    b.rot(BodyPart::LeftForearm, {-10, 0, 0});
  } else {
    b.rot(BodyPart::RightArm, {-88 - kick, 5, 0});
    b.rot(BodyPart::LeftArm, {-88 - kick, 25, 0});
  }
  b.rot(BodyPart::LeftLeg, {-12, 0, -4});
  b.rot(BodyPart::RightLeg, {8, 0, 4});
}

void kneel(Builder& b, const PoseInput& in) {
  idle(b, in);
  b.rot(BodyPart::LeftArm, {-20, 0, -5});
  b.rot(BodyPart::RightArm, {-45, 0, 5});
  if (in.hasShins) {
    // Left knee on the ground, right foot planted ahead: the hips drop by about one thigh length.
    b.move(BodyPart::Hips, {0, -0.48f * in.hipsHeight, 0});
    b.rot(BodyPart::LeftLeg, {5, 0, 0});
    b.rot(BodyPart::LeftShin, {85, 0, 0});
    b.rot(BodyPart::RightLeg, {-85, 0, 0});
    b.rot(BodyPart::RightShin, {85, 0, 0});
  } else {
    // Straight legs cannot fold: crouch on one leg thrown back and one forward instead.
    b.move(BodyPart::Hips, {0, -0.3f * in.hipsHeight, 0});
    b.rot(BodyPart::LeftLeg, {50, 0, 0});
    b.rot(BodyPart::RightLeg, {-50, 0, 0});
  }
}

void sit(Builder& b, const PoseInput& in) {
  idle(b, in);
  // Seated on something at knee height: thighs level, shins straight down.
  b.move(BodyPart::Hips, {0, -0.5f * in.hipsHeight, 0});
  b.rot(BodyPart::LeftLeg, {-88, 0, -3});
  b.rot(BodyPart::RightLeg, {-88, 0, 3});
  b.rot(BodyPart::LeftShin, {88, 0, 0});
  b.rot(BodyPart::RightShin, {88, 0, 0});
  b.rot(BodyPart::LeftArm, {-30, 0, -8});
  b.rot(BodyPart::RightArm, {-30, 0, 8});
  b.rot(BodyPart::LeftForearm, {-35, 0, 0});
  b.rot(BodyPart::RightForearm, {-35, 0, 0});
  b.rot(BodyPart::Spine, {-4 + 1.5f * breath(in.time), 0, 0});
}

void wave(Builder& b, const PoseInput& in) {
  idle(b, in);
  const float w = 25 * std::sin(kTwoPi * 1.6f * in.time);
  if (in.hasForearms) {
    b.rot(BodyPart::RightArm, {0, 0, 120});
    b.rot(BodyPart::RightForearm, {0, 0, 35 + w});
  } else {
    b.rot(BodyPart::RightArm, {0, 0, 150 + w});
  }
  b.rot(BodyPart::Head, {0, 0, 6});
}

void deathFall(Builder& b, const PoseInput& in) {
  // Knees give first, then the body topples backwards like a plank and lies on the ground for good.
  const float fall = std::clamp(in.time / 0.8f, 0.0f, 1.0f);
  const float f = fall * fall;  // accelerating, as under gravity
  const float buckle = std::clamp(in.time / 0.25f, 0.0f, 1.0f);
  const float lying = 0.12f;  // hips above the ground when flat, metres
  b.move(BodyPart::Hips, {0, -(in.hipsHeight - lying) * f - 0.1f * buckle * (1 - f), 0});
  b.rot(BodyPart::Hips, {-88 * f, 0, 0});
  b.rot(BodyPart::Spine, {12 * buckle * (1 - f), 0, 0});
  b.rot(BodyPart::Head, {-15 * f, 20 * f, 0});
  b.rot(BodyPart::LeftArm, {-30 * buckle, 0, -30 - 40 * f});
  b.rot(BodyPart::RightArm, {-40 * buckle, 0, 30 + 50 * f});
  b.rot(BodyPart::LeftForearm, {-25 * buckle, 0, 0});
  b.rot(BodyPart::RightForearm, {-15 * buckle, 0, 0});
  b.rot(BodyPart::LeftLeg, {-25 * buckle * (1 - f) - 5 * f, 0, -6 * f});
  b.rot(BodyPart::RightLeg, {-10 * buckle * (1 - f), 0, 8 * f});
  b.rot(BodyPart::LeftShin, {40 * buckle * (1 - f) + 10 * f, 0, 0});
  b.rot(BodyPart::RightShin, {25 * buckle * (1 - f), 0, 0});
}

void dance(Builder& b, const PoseInput& in) {
  const float ph = kTwoPi * in.cycle;
  const float s = std::sin(ph);
  b.move(BodyPart::Hips, {0.06f * s, 0.04f * std::abs(std::cos(ph)) - 0.04f, 0});
  b.rot(BodyPart::Hips, {0, 15 * s, 0});
  b.rot(BodyPart::Spine, {0, -10 * s, 10 * s});
  b.rot(BodyPart::Head, {10 * std::sin(2 * ph), 0, -6 * s});
  b.rot(BodyPart::LeftArm, {-20, 0, -(70 + 50 * s)});
  b.rot(BodyPart::RightArm, {-20, 0, 70 - 50 * s});
  b.rot(BodyPart::LeftForearm, {-60, 0, 0});
  b.rot(BodyPart::RightForearm, {-60, 0, 0});
  b.rot(BodyPart::LeftLeg, {-15 * std::max(0.0f, s), 0, -5});
  b.rot(BodyPart::RightLeg, {-15 * std::max(0.0f, -s), 0, 5});
  b.rot(BodyPart::LeftShin, {30 * std::max(0.0f, s), 0, 0});
  b.rot(BodyPart::RightShin, {30 * std::max(0.0f, -s), 0, 0});
}

void handsUp(Builder& b, const PoseInput& in) {
  idle(b, in);
  // Surrender: both arms straight up, trembling, head bowed.
  const float tremble = 2 * std::sin(kTwoPi * 5 * in.time);
  b.rot(BodyPart::LeftArm, {-10, 0, -165 + tremble});
  b.rot(BodyPart::RightArm, {-10, 0, 165 - tremble});
  b.rot(BodyPart::LeftForearm, {-10, 0, 0});
  b.rot(BodyPart::RightForearm, {-10, 0, 0});
  b.rot(BodyPart::Head, {12, 0, 0});
}

}  // namespace

std::string_view bodyPartName(BodyPart part) {
  static constexpr std::string_view names[kBodyPartCount] = {"Hips",     "Spine",       "Head",         "LeftArm",
                                                             "RightArm", "LeftForearm", "RightForearm", "LeftLeg",
                                                             "RightLeg", "LeftShin",    "RightShin"};
  return names[static_cast<int>(part)];
}

PoseSample PoseLibrary::sample(BodyPose pose, const PoseInput& in) {
  Builder b;
  switch (pose) {
    case BodyPose::Idle: idle(b, in); break;
    case BodyPose::Walk: stride(b, in, 28, 22, 40, 15, 3, 0.03f); break;
    case BodyPose::Run: stride(b, in, 50, 45, 85, 80, 14, 0.07f); break;
    case BodyPose::Panic: panic(b, in); break;
    case BodyPose::Phone: phone(b, in); break;
    case BodyPose::Shoot: shoot(b, in); break;
    case BodyPose::Kneel: kneel(b, in); break;
    case BodyPose::Sit: sit(b, in); break;
    case BodyPose::Wave: wave(b, in); break;
    case BodyPose::DeathFall: deathFall(b, in); break;
    case BodyPose::Dance: dance(b, in); break;
    case BodyPose::HandsUp: handsUp(b, in); break;
  }
  return b.s;
}

float PoseLibrary::cycleRate(BodyPose pose, float speed) {
  // A full stride is about 1.5 m walking and 2.2 m running; the cadence never drops below a lively minimum, since
  // the game sets state values (5.5, 8.5, ...) as codes as much as real speeds.
  const float v = std::abs(speed);
  switch (pose) {
    case BodyPose::Walk: return std::clamp(v / 1.5f, 0.8f, 1.6f);
    case BodyPose::Run: return std::clamp(v / 2.2f, 1.3f, 2.4f);
    case BodyPose::Panic: return 1.8f;
    case BodyPose::Dance: return 1.0f;
    default: return 1.0f;
  }
}

}  // namespace sniper
