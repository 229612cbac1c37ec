#include "engine/physics/rope/Rope.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/rope/RopeMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

/// Elements are this many radii long, unless that would make too many.
constexpr float elementLength = 3.5f;
constexpr int mostElements = 48;
constexpr int fewestElements = 4;

/// Before it is first seen, its slack is let out in this many steps, and it gets as many again to settle.
constexpr int layingSteps = 30;
constexpr float layingStep = 1 / 30.f;

/// It sleeps after this long below this speed, until an end moves by more than a hair.
constexpr float restingSpeed = 0.02f;
constexpr float timeToSleep = 0.5f;
constexpr float hair = 0.0005f;
/// How far round itself it looks for things to bump into.
constexpr float lookout = 0.3f;
/// A piece that has fallen this far below its object is out of sight, and is left there.
constexpr float lostDepth = 60;

std::optional<Vec3> PositionOf(const Object* object) {
    return object ? std::optional(object->Position()) : std::nullopt;
}

bool IsSamePlace(const std::optional<Vec3>& a, const std::optional<Vec3>& b) {
    return a && b ? glm::distance(*a, *b) < hair : a == b;
}

/// Whether an end lies deeper than `depth` in a solid.
bool IsBuried(const Object* end, Solid solid, float depth) {
    if (solid.radius > 0) {
        solid.radius = std::max(solid.radius - depth, 0.f);
    } else {
        solid.reach = glm::max(solid.reach - depth, 0.f);
    }
    return end && glm::distance(solid.NearestPoint(end->Position()), end->Position()) < hair;
}

/// A rope comes out of a collider that it is fixed in, rather than draping over it. An end on a body is only passing
/// through any collider but the body's own.
bool ComesOutOf(const Collider& collider, const Object* end, float radius) {
    if (!IsBuried(end, collider.WorldSolid(), radius)) return false;
    const Body* body = The<Physics>().BodyAbove(*end);
    return !body || body == Body::Of(collider);
}

}  // namespace

ENGINE_CLASS(Rope);
void Rope::Describe(Class<Rope>& c) {
    c.Requires<MeshRenderer>()
        .Field("from", &Rope::from)
        .Field("to", &Rope::to)
        .Field("length", &Rope::length)
        .Field("cursor", &Rope::cursor)
        .Field("radius", &Rope::radius)
        .Field("color", &Rope::color)
        .Field("twisted", &Rope::twisted)
        .Field("stiffness", &Rope::stiffness);
}

float Rope::Length() const {
    const Strand::Holds holds = CurrentHolds();
    return length.value_or(holds.start && holds.end ? glm::distance(*holds.start, *holds.end) : 0);
}

void Rope::ChangeLength(float change) {
    if (change == 0) return;
    const auto [strand, link] = Locate(RoundToInt(Clamp01(cursor) * (ElementCount() - 1)));
    const float before = strands[strand].Length();
    strands[strand].Feed(link, change, spacing);
    *length += strands[strand].Length() - before;
    restingTime = 0;
}

int Rope::ElementCount() {
    Lay();
    int count = 0;
    for (const Strand& strand : strands) count += strand.Links().size();
    return count;
}

void Rope::Tear(int element) {
    if (element < 0 || element >= ElementCount()) throw std::out_of_range("the rope has no such element");
    const auto [strand, link] = Locate(element);
    if (element == 0) isStartTied = false;
    if (link > 0) strands.insert(strands.begin() + strand + 1, strands[strand].SplitAt(link));
    restingTime = 0;
}

void Rope::Assemble(const Value& source) {
    if (!to && !length) source.Fail("a rope needs 'to' or 'length'");
    if (radius <= 0 || length.value_or(1) <= 0) source.Fail("a rope's radius and length must be above 0");
}

void Rope::Enabled() {
    The<Physics>().Add(*this);
}

void Rope::Disabled() {
    The<Physics>().Remove(*this);
}

void Rope::Advance(float seconds) {
    Lay();
    const Strand::Holds holds = CurrentHolds();
    std::vector<Solid> obstacles = ObstaclesNear();
    if (!IsSamePlace(holds.start, lastHolds.start) || !IsSamePlace(holds.end, lastHolds.end) ||
        obstacles != lastObstacles) {
        lastHolds = holds;
        lastObstacles = std::move(obstacles);
        restingTime = 0;
    }
    const bool isAwake = restingTime < timeToSleep;
    if (isAwake) restingTime = Simulate(seconds, lastObstacles) < restingSpeed ? restingTime + seconds : 0;
    if (isAwake || drawnPose != GetObject().PoseVersion()) Redraw();
}

std::optional<Tether> Rope::AsTether() const {
    const Object* start = StartObject();
    if (!start || !to || strands.size() > 1) return std::nullopt;
    const Physics& physics = The<Physics>();
    return Tether{{{physics.BodyAbove(*start), start->Position()}, {physics.BodyAbove(*to), to->Position()}}, Length()};
}

const Object* Rope::StartObject() const {
    if (!isStartTied) return nullptr;
    return from || !strands.empty() ? from.Get() : &GetObject();
}

Strand::Holds Rope::CurrentHolds() const {
    return {PositionOf(StartObject()), PositionOf(to.Get())};
}

void Rope::Lay() {
    if (!strands.empty()) return;
    if (!from) from = &GetObject();
    length = Length();
    const int count = std::clamp(RoundToInt(*length / (elementLength * radius)), fewestElements, mostElements);
    spacing = std::max(*length / count, radius);

    // A loose end starts out sideways, and is lowered onto whatever lies below.
    const Vec3 start = from->Position();
    const Vec3 end = to ? to->Position() : start + (GetObject().Forward() - axis::up) * radius;
    Strand& strand = strands.emplace_back(start, end, count);
    const float taut = strand.Length();
    for (int i = 1; i <= 2 * layingSteps; ++i) {
        strand.SetLength(Lerp(taut, *length, static_cast<float>(i) / layingSteps));
        Simulate(layingStep, ObstaclesNear());
    }
}

float Rope::Simulate(float seconds, const std::vector<Solid>& obstacles) {
    const Strand::Holds holds = CurrentHolds();
    const Strand::Surroundings around{The<Physics>().Settings().gravity, obstacles, radius, stiffness};
    float fastest = 0;
    for (Strand& strand : strands) {
        Strand::Holds own;
        if (&strand == &strands.front()) own.start = holds.start;
        if (&strand == &strands.back()) own.end = holds.end;
        const bool isLost = !own.start && !own.end && strand.Points().front().y < GetObject().Position().y - lostDepth;
        if (!isLost) fastest = std::max(fastest, strand.Advance(seconds, own, around));
    }
    return fastest;
}

std::vector<Solid> Rope::ObstaclesNear() const {
    Bounds bounds;
    for (const Strand& strand : strands) bounds.Add(strand.WorldBounds().Grown(lookout));
    const LayerMask meets = The<Physics>().Settings().layers.meets[GetObject().layer];

    std::vector<Solid> obstacles;
    for (const Collider* collider : Collider::All()) {
        if (collider->isTrigger || !meets.Has(collider->GetObject().layer)) continue;
        const Solid& solid = collider->WorldSolid();
        if (solid.IsEmpty() || !solid.WorldBounds().Overlaps(bounds)) continue;
        if (ComesOutOf(*collider, StartObject(), radius) || ComesOutOf(*collider, to.Get(), radius)) continue;
        obstacles.push_back(solid);
    }
    return obstacles;
}

std::pair<int, int> Rope::Locate(int element) const {
    int strand = 0;
    while (element >= std::ssize(strands[strand].Links())) element -= strands[strand++].Links().size();
    return {strand, element};
}

void Rope::Redraw() {
    const Object& object = GetObject();
    drawnPose = object.PoseVersion();
    MeshRenderer& renderer = GetObject().GetOrAdd<MeshRenderer>();
    const Vec3 scale = glm::abs(object.Scale());
    const float thinnest = std::min({scale.x, scale.y, scale.z});
    if (thinnest < hair) return renderer.SetSource(nullptr);

    std::vector<RopeMesh::Path> paths;
    for (const Strand& strand : strands) {
        RopeMesh::Path& path = paths.emplace_back(strand.Points(), strand.Links());
        // The twist is counted from the far end, so that it is seen to run in and out at the cursor.
        if (cursor >= 0.5f) continue;
        std::ranges::reverse(path.points);
        std::ranges::reverse(path.links);
    }
    const RopeMesh::Look look{radius * std::min(thinnest, 1.f), color, twisted};
    renderer.SetSource(std::make_shared<RopeMesh>(std::move(paths), look, glm::inverse(object.Matrix())));
}

}  // namespace engine
