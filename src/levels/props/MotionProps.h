#pragma once

#include <string>
#include <vector>

#include "core/rules/OrvexBehaviour.h"
#include "core/services/Sound.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
}

namespace orvex {

/// Spins its object about one of its own axes.
class IdleRotator : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<IdleRotator>& c);

    /// Degrees a second.
    float rotSpeed = 0;
    engine::Vec3 rotAxis{0, 1, 0};
    bool doIdle = true;

    void StartIdle() { doIdle = true; }
    void StopIdle() { doIdle = false; }
    void ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration, EnumArgument<engine::TweenEase> easing);
    void StopOverTime(FloatArgument duration);

private:
    void Update() override;
};

/// Runs a closed chain of pieces round its loop: each piece moves on into the place of the next, and the last into
/// the first's. Their places are where content put them.
class LoopedChain : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<LoopedChain>& c);

    bool doIdle = true;
    std::vector<engine::Ref<engine::Object>> pieces;
    /// Places a second; below 0 it runs backwards.
    float speed = 1;

    void StartIdle() { doIdle = true; }
    void StopIdle() { doIdle = false; }
    /// Cancels the chain's other tweens.
    void ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration, EnumArgument<engine::TweenEase> easing);

    int currentIndex = 1;
    float progress = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Update() override;

    std::vector<engine::Vec3> positions;
    std::vector<engine::Quat> rotations;
};

/// Scrolls a row of terrain parts for ever: a part that runs off one end is put back at the other. The parts are
/// evenly spaced along one axis and centred on their parent.
class TerrainScroller : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<TerrainScroller>& c);

    bool doScroll = true;
    /// Three or more.
    std::vector<engine::Ref<engine::Object>> terrainParts;
    float scrollSpeed = 1;

    void StartIdle() { doScroll = true; }
    void StopIdle() { doScroll = false; }
    void ChangeSpeedOverTime(FloatArgument targetSpeed, FloatArgument duration, EnumArgument<engine::TweenEase> easing);

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Update() override;
    float Along(engine::Vec3 position) const;

    engine::Vec3 scrollDirection{0};
    float partSize = 0;
    float threshold = 0;
};

/// Walks its object from one point to the next for ever, with a pause at each.
class CharacterPatrol : public engine::Component {
public:
    static void Describe(engine::Class<CharacterPatrol>& c);

    engine::Ref<engine::Animator> characterAnimator;
    /// Within its parent.
    std::vector<engine::Vec3> patrolPoints;
    float waitBetweenPoints = 1;
    /// Metres a second.
    float speed = 1;
    /// Radians of turn for each metre.
    float turnSpeed = 10;
    std::string moveTrigger = "Walk";
    std::string idle = "Idle";
    Sound soundOnMove;

    int currentPoint = 0;
    bool isInIdle = true;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Update() override;
    void Arrive();
    void GoToNextPoint();
    void Trigger(const std::string& trigger) const;
};

}  // namespace orvex
