#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

/// The three clocks: game time, which is clamped and scaled; real time, which is neither; and the date on the wall.
class Clock {
public:
    static constexpr float physicsStep = 0.02f;
    /// After a stall the game slows down for a frame instead of jumping.
    static constexpr float longestFrame = 0.1f;

    explicit Clock(std::function<WallTime()> wallClock = std::chrono::system_clock::now)
        : wallClock(std::move(wallClock)) {}

    /// Game seconds that this frame covers; inside a physics step, that step's.
    float Delta() const { return inPhysicsStep ? physicsStep : delta; }
    /// Game seconds since the start.
    double Now() const { return now; }
    /// True once `Now` has reached the moment, give or take the rounding of summed frame times.
    bool HasReached(double moment) const { return now >= moment - slack; }

    /// How far `Now` is past the last physics step, as a share of a step.
    float PhysicsLag() const { return static_cast<float>(now - physicsNow) / physicsStep; }

    float RealDelta() const { return realDelta; }
    double RealNow() const { return realNow; }

    WallTime Wall() const { return wallClock(); }

    /// Frames begun so far.
    std::int64_t Frame() const { return frame; }

    /// Game seconds in a real second, from the next frame on.
    float timeScale = 1;

private:
    friend class World;

    static constexpr double slack = 1e-5;

    void Advance(float realSeconds);
    bool TakePhysicsStep();

    std::function<WallTime()> wallClock;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    bool inPhysicsStep = false;
    std::int64_t frame = 0;
};

}  // namespace engine
