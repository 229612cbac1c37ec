#include "engine/physics/rope/Strand.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Many short steps with one pass each make a firmer rope than few with many.
constexpr float longestSubstep = 1 / 400.f;
/// Shares of its speed that a point loses in a second: to the air, and to its neighbours, which calms ripples.
constexpr float airDrag = 1.2f;
constexpr float innerDrag = 60;
/// However hard an end is jerked, the rope doesn't crack like a whip.
constexpr float topSpeed = 10;
/// How fast the stiffest rope straightens, for each second squared.
constexpr float springiness = 20000;
/// A faint corkscrew of sideways pulls, without which an upright rope would stand on its end instead of coiling.
constexpr float curlPull = 0.15f;
constexpr float curlPerPoint = 0.7f;
constexpr float friction = 0.6f;
constexpr float shortestLink = 0.001f;

std::optional<Vec3> OnTheWay(Vec3 from, const std::optional<Vec3>& to, float share) {
    return to ? std::optional(Lerp(from, *to, share)) : std::nullopt;
}

void PullWithin(Vec3& point, Vec3 center, float radius) {
    const float distance = glm::distance(point, center);
    if (distance > radius) point = Lerp(center, point, radius / distance);
}

/// The shortest move that takes a ball out of a solid.
Vec3 WayOut(const Solid& solid, const glm::mat3& axes, Vec3 center, float radius) {
    const Vec3 local = (center - solid.center) * axes;
    const Vec3 beyond = local - glm::clamp(local, -solid.reach, solid.reach);
    const float clearance = radius + solid.radius;
    const float gapSquared = glm::dot(beyond, beyond);
    if (gapSquared >= clearance * clearance) return Vec3(0);
    if (gapSquared > 0) return axes * beyond * (clearance / std::sqrt(gapSquared) - 1);

    const Vec3 depths = solid.reach - glm::abs(local);
    const int side = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x <= depths.z ? 0 : 2;
    return axes[side] * std::copysign(depths[side] + clearance, local[side]);
}

}  // namespace

Strand::Strand(Vec3 start, Vec3 end, int linkCount)
    : velocities(linkCount + 1, Vec3(0)),
      links(linkCount, std::max(glm::distance(start, end) / linkCount, shortestLink)) {
    for (int i = 0; i <= linkCount; ++i) points.push_back(Lerp(start, end, static_cast<float>(i) / linkCount));
}

float Strand::Length() const {
    return std::accumulate(links.begin(), links.end(), 0.f);
}

Bounds Strand::WorldBounds() const {
    Bounds bounds;
    for (const Vec3 point : points) bounds.Add(point);
    return bounds;
}

float Strand::Advance(float seconds, const Holds& holds, const Surroundings& around) {
    for (std::size_t i = 0; i < velocities.size(); ++i) {
        velocities[i] += Vec3(std::cos(i * curlPerPoint), 0, std::sin(i * curlPerPoint)) * curlPull * seconds;
    }
    const int count = static_cast<int>(std::ceil(seconds / longestSubstep));
    for (int left = count; left > 0; --left) {
        const float share = 1.f / left;
        Substep(seconds / count,
                {OnTheWay(points.front(), holds.start, share), OnTheWay(points.back(), holds.end, share)}, around);
    }
    float fastest = 0;
    for (const Vec3 velocity : velocities) fastest = std::max(fastest, glm::length(velocity));
    return fastest;
}

void Strand::SetLength(float length) {
    std::ranges::fill(links, std::max(length / links.size(), shortestLink));
}

void Strand::Feed(int link, float change, float spacing) {
    links[link] += change;
    while (links[link] < spacing / 2 && links.size() > 1) {
        // The point between it and a neighbour goes, so the ends stay.
        link = std::min<int>(link, links.size() - 2);
        links[link] += links[link + 1];
        links.erase(links.begin() + link + 1);
        points.erase(points.begin() + link + 1);
        velocities.erase(velocities.begin() + link + 1);
    }
    links[link] = std::max(links[link], shortestLink);
    for (; links[link] > spacing * 1.6f; ++link) {
        const float share = std::min(0.5f, spacing / links[link]);
        points.insert(points.begin() + link + 1, Lerp(points[link], points[link + 1], share));
        velocities.insert(velocities.begin() + link + 1, Lerp(velocities[link], velocities[link + 1], share));
        links.insert(links.begin() + link + 1, links[link] * (1 - share));
        links[link] *= share;
    }
}

Strand Strand::SplitAt(int link) {
    Strand rest = *this;
    rest.points.erase(rest.points.begin(), rest.points.begin() + link);
    rest.velocities.erase(rest.velocities.begin(), rest.velocities.begin() + link);
    rest.links.erase(rest.links.begin(), rest.links.begin() + link);
    points.resize(link + 1);
    velocities.resize(link + 1);
    links.resize(link);
    return rest;
}

void Strand::Substep(float seconds, const Holds& holds, const Surroundings& around) {
    previous = points;
    const std::size_t last = links.size();
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 neighbors = (velocities[i > 0 ? i - 1 : i] + velocities[std::min(i + 1, last)]) / 2.f;
        const Vec3 drag = velocities[i] * airDrag + (velocities[i] - neighbors) * innerDrag;
        points[i] += (velocities[i] + (around.gravity - drag) * seconds) * seconds;
    }
    Straighten(Clamp01(around.stiffness) * springiness * seconds * seconds);
    Pin(holds);

    // Ends that are held too far apart stretch it evenly; otherwise its links would fight for ever.
    const float stretch =
        holds.start && holds.end ? std::max(glm::distance(*holds.start, *holds.end) / Length(), 1.f) : 1;
    KeepLinks(stretch, holds);
    KeepWithinReach(stretch, holds);
    Collide(around);
    Pin(holds);

    for (std::size_t i = 0; i <= last; ++i) {
        velocities[i] = (points[i] - previous[i]) / seconds;
        PullWithin(velocities[i], Vec3(0), topSpeed);
    }
}

void Strand::Straighten(float share) {
    for (std::size_t i = 1; i < links.size(); ++i) {
        const float along = links[i - 1] / (links[i - 1] + links[i]);
        const Vec3 move = (Lerp(points[i - 1], points[i + 1], along) - points[i]) * share;
        points[i] += move;
        points[i - 1] -= move * (1 - along);
        points[i + 1] -= move * along;
    }
}

void Strand::KeepLinks(float stretch, const Holds& holds) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Vec3 span = points[i + 1] - points[i];
        const Vec3 excess = span - Normalized(span) * links[i] * stretch;
        const float share = i == 0 && holds.start ? 0 : i + 1 == links.size() && holds.end ? 1 : 0.5f;
        points[i] += excess * share;
        points[i + 1] -= excess * (1 - share);
    }
}

/// No point is farther from a held end than the rope between them is long, which a pass over the links can't ensure.
void Strand::KeepWithinReach(float stretch, const Holds& holds) {
    const float length = Length() * stretch;
    float fromStart = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) fromStart += links[i - 1] * stretch;
        if (holds.start) PullWithin(points[i], *holds.start, fromStart);
        if (holds.end) PullWithin(points[i], *holds.end, std::max(length - fromStart, 0.f));
    }
}

void Strand::Collide(const Surroundings& around) {
    for (const Solid& solid : around.obstacles) {
        const glm::mat3 axes = glm::mat3_cast(solid.rotation);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec3 out = WayOut(solid, axes, points[i], around.radius);
            if (out == Vec3(0)) continue;
            const Vec3 normal = out / glm::length(out);
            const Vec3 move = points[i] - previous[i];
            Vec3 slide = move - normal * glm::dot(move, normal);
            PullWithin(slide, Vec3(0), friction * glm::length(out));
            points[i] += out - slide;
        }
    }
}

void Strand::Pin(const Holds& holds) {
    points.front() = holds.start.value_or(points.front());
    points.back() = holds.end.value_or(points.back());
}

}  // namespace engine
