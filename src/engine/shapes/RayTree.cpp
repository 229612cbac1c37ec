#include "engine/shapes/RayTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t leafSize = 4;
constexpr int deepest = 40;
constexpr int binCount = 16;
constexpr float farAway = 1e6f;

/// A box that knows how much is in it. Rays enter a box about as often as its surface is large.
struct Bin {
    Vec3 min{infinity};
    Vec3 max{-infinity};
    std::size_t count = 0;

    void Add(const Bin& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
        count += other.count;
    }
    float Cost() const {
        const Vec3 size = max - min;
        return count == 0 ? infinity : (size.x * size.y + size.y * size.z + size.z * size.x) * count;
    }
};

}  // namespace

struct RayTree::Item {
    Bin box;
    Triangle triangle;

    Vec3 Center() const { return (box.min + box.max) / 2.f; }
};

RayTree::RayTree(const Mesh& mesh) {
    std::vector<Item> items;
    for (std::uint32_t number = 0; number < mesh.indices.size() / 3; ++number) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[number * 3 + corner]].position; };
        const Vertex& surface = mesh.vertices[mesh.indices[number * 3]];
        if (surface.color.a < 1) continue;
        items.push_back({{glm::min(at(0), glm::min(at(1), at(2))), glm::max(at(0), glm::max(at(1), at(2))), 1},
                         {at(0), at(1) - at(0), at(2) - at(0), number, surface.glow != Vec3(0)}});
    }
    if (!items.empty()) Build(items, 0);
}

std::size_t RayTree::Split(std::span<Item> items) {
    Bin centers;
    for (const Item& item : items) centers.Add({item.Center(), item.Center()});
    const Vec3 spread = centers.max - centers.min;
    const int axis = spread.x > std::max(spread.y, spread.z) ? 0 : spread.y > spread.z ? 1 : 2;
    if (spread[axis] < 1e-6f) return items.size() / 2;
    const auto binOf = [&](const Item& item) {
        return std::min(static_cast<int>((item.Center()[axis] - centers.min[axis]) / spread[axis] * binCount),
                        binCount - 1);
    };

    std::array<Bin, binCount> below;
    for (const Item& item : items) below[binOf(item)].Add(item.box);
    std::array<Bin, binCount> above = below;
    for (int i = 1; i < binCount; ++i) {
        below[i].Add(below[i - 1]);
        above[binCount - 1 - i].Add(above[binCount - i]);
    }
    const auto cost = [&](int cut) { return below[cut - 1].Cost() + above[cut].Cost(); };
    int best = 1;
    for (int cut = 2; cut < binCount; ++cut) best = cost(cut) < cost(best) ? cut : best;
    std::ranges::partition(items, [&](const Item& item) { return binOf(item) < best; });
    return below[best - 1].count;
}

std::uint32_t RayTree::Build(std::span<Item> items, int depth) {
    std::array<std::span<Item>, width> groups{items};
    for (int made = 1; made < width; ++made) {
        std::span<Item>& largest = *std::ranges::max_element(groups, {}, &std::span<Item>::size);
        if (largest.size() <= leafSize) break;
        const std::size_t cut = Split(largest);
        groups[made] = largest.subspan(cut);
        largest = largest.first(cut);
    }

    const auto number = static_cast<std::uint32_t>(nodes.size());
    nodes.emplace_back();
    Node node;
    for (int lane = 0; lane < width; ++lane) {
        Bin box;
        for (const Item& item : groups[lane]) box.Add(item.box);
        for (int axis = 0; axis < 3; ++axis) {
            node.planes[axis][lane] = box.min[axis];
            node.planes[axis + 3][lane] = box.max[axis];
        }
        if (box.count > leafSize && depth < deepest) {
            node.first[lane] = Build(groups[lane], depth + 1);
        } else {
            node.first[lane] = static_cast<std::uint32_t>(triangles.size());
            node.count[lane] = static_cast<std::uint32_t>(box.count);
            for (const Item& item : groups[lane]) triangles.push_back(item.triangle);
        }
    }
    nodes[number] = node;
    return number;
}

template <class OnHit>
void RayTree::Trace(const Ray& ray, float reach, const OnHit& onHit) const {
    if (nodes.empty()) return;
    float inverse[3];
    int entry[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = 1 / (std::abs(ray.direction[axis]) < 1e-12f ? 1e-12f : ray.direction[axis]);
        entry[axis] = inverse[axis] < 0 ? axis + 3 : axis;
    }
    std::uint32_t waiting[(deepest + 1) * width];
    waiting[0] = 0;
    for (int waitingCount = 1; waitingCount > 0;) {
        const Node& node = nodes[waiting[--waitingCount]];
        Lanes enters{};
        Lanes leaves = Lanes{} + reach;
        const auto clip = [&](int axis, float origin) {
            const Lanes in = (node.planes[entry[axis]] - origin) * inverse[axis];
            const Lanes out = (node.planes[2 * axis + 3 - entry[axis]] - origin) * inverse[axis];
            enters = in > enters ? in : enters;
            leaves = out < leaves ? out : leaves;
        };
        clip(0, ray.origin.x);
        clip(1, ray.origin.y);
        clip(2, ray.origin.z);
        const auto crossed = enters <= leaves;
        for (unsigned lanes = (crossed[0] & 1) | (crossed[1] & 2) | (crossed[2] & 4) | (crossed[3] & 8); lanes;
             lanes &= lanes - 1) {
            const int lane = std::countr_zero(lanes);
            if (node.count[lane] == 0) waiting[waitingCount++] = node.first[lane];
            for (std::uint32_t i = 0; i < node.count[lane]; ++i) {
                const Triangle& triangle = triangles[node.first[lane] + i];
                const Vec3 offset = ray.origin - triangle.corner;
                const Vec3 p = glm::cross(ray.direction, triangle.edge2);
                const Vec3 q = glm::cross(offset, triangle.edge1);
                const float scale = 1 / glm::dot(triangle.edge1, p);
                const float u = glm::dot(offset, p) * scale;
                const float v = glm::dot(ray.direction, q) * scale;
                const float distance = glm::dot(triangle.edge2, q) * scale;
                if (!((u >= 0) & (v >= 0) & (u + v <= 1) & (distance > 0) & (distance < reach))) continue;
                reach = onHit(triangle, distance, scale < 0);
                if (reach == 0) return;
            }
        }
    }
}

std::optional<RayTree::Hit> RayTree::Nearest(const Ray& ray, float reach) const {
    std::optional<Hit> nearest;
    Trace(ray, reach, [&](const Triangle& triangle, float distance, bool) {
        nearest = {distance, triangle.number};
        return distance;
    });
    return nearest;
}

bool RayTree::BlocksSight(const Ray& ray) const {
    bool isBlocked = false;
    Trace(ray, farAway, [&](const Triangle&, float, bool) {
        isBlocked = true;
        return 0.f;
    });
    return isBlocked;
}

bool RayTree::BlocksLight(const Ray& ray, float reach) const {
    bool isBlocked = false;
    Trace(ray, reach, [&](const Triangle& triangle, float, bool) {
        isBlocked = !triangle.glows;
        return isBlocked ? 0 : reach;
    });
    return isBlocked;
}

bool RayTree::StartsInside(const Ray& ray) const {
    int exits = 0;
    Trace(ray, farAway, [&](const Triangle&, float, bool isFromBehind) {
        exits += isFromBehind ? 1 : -1;
        return farAway;
    });
    return exits > 0;
}

}  // namespace engine
