#pragma once

#include <optional>

#include "levels/drag/Draggable.h"

namespace orvex {

/// A piece that moves along a straight track: a drawer, a tray, a fader. It follows the point of the track that is
/// nearest to the finger.
class Slider : public Draggable {
public:
    static void Describe(engine::Class<Slider>& c);

    /// The ends of the track, in its parent's space. Content gives both, or else a `travel` from where it stands.
    engine::Vec3 startPosition{0};
    engine::Vec3 endPosition{0};

    void SetProgress(FloatArgument newProgress) override;
    /// A drag goes on from there without a jump.
    void TweenProgressUpdate(float val) override;
    void CalculateProgress() override;
    /// It stops where it is.
    void SetDoUpdate(BoolArgument flag) override;

protected:
    void Assemble(const engine::Value& source) override;
    void Init() override;
    void OnPointerDown() override;
    void HandleDrag() override;
    void UpdateMovement() override;

private:
    /// In its parent's space, at the depth at which it was grabbed.
    engine::Vec3 MappedPointer() const;

    /// Along its own axes.
    std::optional<engine::Vec3> travel;

    engine::Vec3 targetPosition{0};
    engine::Vec3 velocity{0};
    /// From the point that was grabbed to its position.
    engine::Vec3 offset{0};
    float grabDepth = 0;
    engine::Vec2 mousePoint{0};
};

}  // namespace orvex
