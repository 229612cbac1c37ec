#pragma once

#include <vector>

#include "levels/drag/DragBase.h"

namespace orvex {

/// A straight stretch of track between two objects.
struct PathLine {
    static void Describe(engine::Class<PathLine>& c);

    PathLine() = default;
    PathLine(engine::Ref<engine::Object> p0, engine::Ref<engine::Object> p1) : p0(p0), p1(p1) {}

    engine::Ref<engine::Object> p0;
    engine::Ref<engine::Object> p1;
    bool isBlocked = false;
    /// The piece is near enough to turn onto it.
    bool isActive = true;

    /// Its nearest point, in the world.
    engine::Vec3 GetPoint(engine::Vec3 point) const;
    /// Between the local positions of its ends.
    float Length() const;
};

/// A piece that the finger pulls along a network of tracks, which it can only change where they meet. It raises
/// `Update` in each frame in which it moves by more than a centimetre.
class DragOnPath : public DragBase {
public:
    static void Describe(engine::Class<DragOnPath>& c);

    /// Of two that are equally near the finger, the earlier is taken.
    std::vector<PathLine> pathLines;

    /// Disabling it ends a drag, without a `PointerUp`.
    void Enable(BoolArgument flag) override;
    /// In the world. It walks straight there, on the tracks or off them, until a finger takes it.
    void SetTargetPosition(engine::Vec3 point) { targetPosition = point; }

protected:
    void Assemble(const engine::Value& source) override;
    void Init() override;
    void OnPointerDown() override;
    void HandleDrag() override;
    void UpdateMovement() override;

private:
    engine::Vec3 MappedPointer() const;
    /// The point itself when the piece is on no track.
    engine::Vec3 NearestTrackPoint(engine::Vec3 point) const;
    void UpdateActiveLines();

    /// A short way to write lines: one leads from each child of these objects to the next.
    std::vector<engine::Ref<engine::Object>> tracks;
    /// In metres, and metres a second.
    float activeLineThreshold = 0.2f;
    float maxWalkSpeed = 10;

    /// All in the world.
    engine::Vec3 currentPosition{0};
    engine::Vec3 targetPosition{0};
    engine::Vec3 velocity{0};
    engine::Vec3 offset{0};
    engine::Vec3 screenPoint{0};
};

}  // namespace orvex
