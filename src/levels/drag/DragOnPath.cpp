/*
 * Moves a piece along straight lines that join into a network. A press stores the depth and the
 * offset to the finger, each frame of the drag takes the nearest point on a usable line as the
 * target, and UpdateMovement glides there. Which lines are usable depends on where the piece is,
 * not the finger, and is worked out again after each move for the next frame's drag.
 */
#include "levels/drag/DragOnPath.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float farthestTrack = 100;
// It is measured against a single frame's step, not the distance since the last report: at 60
// frames a second, a piece slower than 0.6 metres a second raises no Update.
constexpr float leastReportedStep = 0.01f;

}  // namespace

void PathLine::Describe(Class<PathLine>& c) {
    c.Field("p0", &PathLine::p0)
        .Required()
        .Field("p1", &PathLine::p1)
        .Required()
        .Field("isBlocked", &PathLine::isBlocked);
}

Vec3 PathLine::GetPoint(Vec3 point) const {
    const Vec3 start = p0->Position();
    const Vec3 way = p1->Position() - start;
    // Projects the point onto the line. From (0,0,0) to (4,0,0), the point (1,2,0) gives 4 / 16 =
    // 0.25 and so (1,0,0).
    return Lerp(start, p1->Position(), InverseLerp(0, glm::dot(way, way), glm::dot(point - start, way)));
}

float PathLine::Length() const {
    return glm::distance(p0->LocalPosition(), p1->LocalPosition());
}

ENGINE_CLASS(DragOnPath);
void DragOnPath::Describe(Class<DragOnPath>& c) {
    c.Base<DragBase>()
        .Field("pathLines", &DragOnPath::pathLines)
        .Field("tracks", &DragOnPath::tracks)
        .Field("activeLineThreshold", &DragOnPath::activeLineThreshold)
        .Field("maxWalkSpeed", &DragOnPath::maxWalkSpeed);
}

void DragOnPath::Assemble(const Value& source) {
    for (const Ref<Object>& track : tracks) {
        if (!track || track->Children().size() < 2) source.Fail("a track needs two objects or more below it");
        const std::vector<Object*>& stops = track->Children();
        for (std::size_t i = 1; i < stops.size(); ++i) pathLines.emplace_back(stops[i - 1], stops[i]);
    }
}

void DragOnPath::Init() {
    targetPosition = currentPosition = GetObject().Position();
}

void DragOnPath::Enable(BoolArgument flag) {
    DragBase::Enable(flag);
    if (!flag) pointerDown = false;
}

void DragOnPath::OnPointerDown() {
    DragBase::OnPointerDown();
    // The depth must be stored before MappedPointer is called, since that uses it to place the
    // finger as far from the camera as the piece.
    if (const Camera* camera = GetCamera()) screenPoint = camera->WorldToScreen(GetObject().Position());
    offset = GetObject().Position() - MappedPointer();
    UpdateActiveLines();
}

void DragOnPath::HandleDrag() {
    const Vec3 dragPosition = MappedPointer() + offset;
    targetPosition = NearestTrackPoint(dragPosition);
}

void DragOnPath::UpdateMovement() {
    const Vec3 oldPosition = currentPosition;
    currentPosition = Damp(currentPosition, targetPosition, velocity, smoothing, The<Clock>().Delta(), maxWalkSpeed);
    // The piece's place is kept in currentPosition and written over the object's, so a move made
    // directly on the object is lost at the next update.
    GetObject().SetPosition(currentPosition);
    UpdateActiveLines();
    if (glm::distance(oldPosition, currentPosition) > leastReportedStep) DispatchAction(ActionEventType::Update);
}

Vec3 DragOnPath::MappedPointer() const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorld({The<Input>().Pointer(), screenPoint.z}) : Vec3(0);
}

Vec3 DragOnPath::NearestTrackPoint(Vec3 point) const {
    Vec3 nearest = point;
    // This is also a limit: a line whose nearest point is 100 or more away is never taken.
    float least = farthestTrack;
    for (const PathLine& line : pathLines) {
        if (!line.isActive || line.isBlocked) continue;
        const Vec3 candidate = line.GetPoint(point);
        if (glm::distance(candidate, point) >= least) continue;
        least = glm::distance(candidate, point);
        nearest = candidate;
    }
    return nearest;
}

void DragOnPath::UpdateActiveLines() {
    for (PathLine& line : pathLines) {
        line.isActive = glm::distance(line.GetPoint(currentPosition), currentPosition) <= activeLineThreshold;
    }
}

}  // namespace orvex
