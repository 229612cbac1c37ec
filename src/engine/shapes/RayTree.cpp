/*
 * Builds a tree of boxes with four children each over a mesh's opaque triangles and sends rays
 * through it. The constructor gathers Items, AddNode divides them into groups with the help of
 * Split, and AddLeaf packs up to four triangles side by side. The public queries share Trace and
 * differ in their callback, whose return value sets how far the search still reaches. Queries
 * change nothing in the tree, and Trace keeps its stack in a local array.
 */
#include "engine/shapes/RayTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/shapes/Facet.h"

namespace engine {
namespace {

/// From this depth on groups are simply halved, which bounds the depth whatever the mesh is like.
constexpr int deepestChoice = 24;
// Halving quarters a group at each level, so sixteen levels are enough for the 2^32 triangles that
// a number can name. Trace sizes its stack by this.
constexpr int deepest = deepestChoice + 16;
constexpr int binCount = 16;
constexpr float farAway = 1e6f;

/// A box that knows how much is in it. Rays enter a box about as often as its surface is large.
struct Bin {
    // Inside out, so that the first Add takes over the other's bounds.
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
        // An empty box would give infinity times zero, which is not a number and useless in
        // comparisons.
        return count == 0 ? infinity : (size.x * size.y + size.y * size.z + size.z * size.x) * count;
    }
};

/// A bit for each lane where a comparison held.
template <class Comparison>
unsigned Bits(Comparison held) {
    // A lane that held is all ones, so the mask leaves its own bit: lanes 0 and 2 give 5.
    held &= Comparison{1, 2, 4, 8};
    return held[0] | held[1] | held[2] | held[3];
}

}  // namespace

void RayTree::Vectors::Set(int lane, Vec3 vector) {
    x[lane] = vector.x;
    y[lane] = vector.y;
    z[lane] = vector.z;
}

inline RayTree::Vectors RayTree::Vectors::All(Vec3 vector) {
    return {Lanes{} + vector.x, Lanes{} + vector.y, Lanes{} + vector.z};
}

inline RayTree::Vectors RayTree::Vectors::Cross(const Vectors& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

inline RayTree::Lanes RayTree::Vectors::Dot(const Vectors& other) const {
    return x * other.x + y * other.y + z * other.z;
}

struct RayTree::Item {
    Bin box;
    Facet facet;
    Triangle triangle;

    Vec3 Center() const { return (box.min + box.max) / 2.f; }
};

RayTree::RayTree(const Mesh& mesh) {
    std::vector<Item> items;
    for (std::uint32_t number = 0; number < mesh.indices.size() / 3; ++number) {
        const Vertex& surface = mesh.vertices[mesh.indices[number * 3]];
        // The first vertex speaks for the whole triangle, here and for the glow. Skipped triangles
        // still use up a number, so a Hit's number fits the mesh.
        if (surface.color.a < 1) continue;
        const Facet facet(mesh, number);
        const Bin box{glm::min(facet.a, glm::min(facet.b, facet.c)), glm::max(facet.a, glm::max(facet.b, facet.c)), 1};
        items.push_back({box, facet, {number, surface.glow != Vec3(0)}});
    }
    if (!items.empty()) AddNode(items, 0);
}

// Reorders the items and returns how many of them go first. It sorts the centres into bins along
// their widest axis and takes the cut with the least total cost.
std::size_t RayTree::Split(std::span<Item> items) {
    Bin centers;
    for (const Item& item : items) centers.Add({item.Center(), item.Center()});
    const Vec3 spread = centers.max - centers.min;
    const int axis = spread.x > std::max(spread.y, spread.z) ? 0 : spread.y > spread.z ? 1 : 2;
    // Centres in one spot can't be told apart, and the division below would be by almost zero.
    if (spread[axis] < 1e-6f) return items.size() / 2;
    const auto binOf = [&](const Item& item) {
        // The farthest centre comes out as 16 and belongs in bin 15.
        return std::min(static_cast<int>((item.Center()[axis] - centers.min[axis]) / spread[axis] * binCount),
                        binCount - 1);
    };

    std::array<Bin, binCount> below;
    for (const Item& item : items) below[binOf(item)].Add(item.box);
    std::array<Bin, binCount> above = below;
    // Afterwards below[i] sums bins 0 to i and above[i] sums bins i to 15.
    for (int i = 1; i < binCount; ++i) {
        below[i].Add(below[i - 1]);
        above[binCount - 1 - i].Add(above[binCount - i]);
    }
    const auto cost = [&](int cut) { return below[cut - 1].Cost() + above[cut].Cost(); };
    int best = 1;
    for (int cut = 2; cut < binCount; ++cut) best = cost(cut) < cost(best) ? cut : best;
    // Bin 0 holds the lowest centre and bin 15 the highest, so neither side is empty and AddNode
    // gets smaller groups.
    std::ranges::partition(items, [&](const Item& item) { return binOf(item) < best; });
    return below[best - 1].count;
}

// Takes at most four items. Lanes left over keep edges of zero, for which Trace's u becomes not a
// number and fails the test.
int RayTree::AddLeaf(std::span<const Item> items) {
    Leaf& leaf = leaves.emplace_back();
    for (int lane = 0; const auto& [box, facet, triangle] : items) {
        leaf.corners.Set(lane, facet.a);
        leaf.firstEdges.Set(lane, facet.b - facet.a);
        leaf.secondEdges.Set(lane, facet.c - facet.a);
        leaf.triangles[lane++] = triangle;
    }
    return static_cast<int>(leaves.size() - 1);
}

int RayTree::AddNode(std::span<Item> items, int depth) {
    std::array<std::span<Item>, width> groups{items};
    for (int made = 1; made < width; ++made) {
        // Keeps cutting the largest group until there are four or each fits a leaf: 16 items that
        // are halved become 8 and 8, then 4, 4 and 8, then four leaves.
        std::span<Item>& largest = *std::ranges::max_element(groups, {}, &std::span<Item>::size);
        if (largest.size() <= width) break;
        const std::size_t cut = depth < deepestChoice ? Split(largest) : largest.size() / 2;
        groups[made] = largest.subspan(cut);
        largest = largest.first(cut);
    }

    // The number is taken before the children are added, which makes the root 0. The node is
    // filled in a local because the recursion may move the vector's storage.
    const auto number = static_cast<int>(nodes.size());
    nodes.emplace_back();
    Node node;
    for (int lane = 0; lane < width; ++lane) {
        Bin box;
        for (const Item& item : groups[lane]) box.Add(item.box);
        for (int axis = 0; axis < 3; ++axis) {
            node.planes[axis][lane] = box.min[axis];
            node.planes[axis + 3][lane] = box.max[axis];
        }
        // No ray enters an empty box, so what lies behind it doesn't matter.
        if (box.count == 0) continue;
        // Leaf 0 is stored as -1 and leaf 2 as -3, so the sign tells leaves from nodes.
        node.children[lane] = box.count > width ? AddNode(groups[lane], depth + 1) : ~AddLeaf(groups[lane]);
    }
    nodes[number] = node;
    return number;
}

template <class OnHit>
void RayTree::Trace(const Ray& ray, float reach, const OnHit& onHit) const {
    if (nodes.empty()) return;
    // A zero component would have no finite inverse, and zero times infinity could spoil the box
    // test. The triangle test uses the true direction.
    const Vec3 steep = glm::mix(ray.direction, Vec3(1e-12f), glm::lessThan(glm::abs(ray.direction), Vec3(1e-12f)));
    const Vectors origin = Vectors::All(ray.origin);
    const Vectors direction = Vectors::All(ray.direction);
    const Vectors inverse = Vectors::All(1.f / steep);
    // Which of a box's two planes the ray meets first on each axis.
    const int x = steep.x < 0 ? 3 : 0, y = steep.y < 0 ? 3 : 0, z = steep.z < 0 ? 3 : 0;
    const auto max = [](Lanes a, Lanes b) { return a > b ? a : b; };
    const auto min = [](Lanes a, Lanes b) { return a < b ? a : b; };

    // A node takes one entry off and puts back up to four, so the stack grows by at most three a
    // level.
    int waiting[(deepest + 1) * width];
    waiting[0] = 0;
    for (int waitingCount = 1; waitingCount > 0;) {
        const int next = waiting[--waitingCount];
        if (next >= 0) {
            const auto& [planes, children] = nodes[next];
            const Lanes enters = max(max((planes[x] - origin.x) * inverse.x, (planes[y + 1] - origin.y) * inverse.y),
                                     max((planes[z + 2] - origin.z) * inverse.z, Lanes{}));
            const Lanes exits = min(min((planes[3 - x] - origin.x) * inverse.x, (planes[4 - y] - origin.y) * inverse.y),
                                    min((planes[5 - z] - origin.z) * inverse.z, Lanes{} + reach));
            // Every child is noted and only those that are crossed are kept, which spares hard-to-predict branches.
            const auto crossed = enters <= exits;
#pragma GCC unroll 4
            for (int lane = 0; lane < width; ++lane) {
                // An entry that isn't crossed is overwritten by the next one.
                waiting[waitingCount] = children[lane];
                waitingCount += crossed[lane] & 1;
            }
            continue;
        }
        // The Möller-Trumbore test for four triangles at once: u and v are the weights of the
        // second and third corner, and scale is negative where the ray comes from behind an
        // anticlockwise face.
        const Leaf& leaf = leaves[~next];
        const Vectors offset{origin.x - leaf.corners.x, origin.y - leaf.corners.y, origin.z - leaf.corners.z};
        const Vectors p = direction.Cross(leaf.secondEdges);
        const Vectors q = offset.Cross(leaf.firstEdges);
        const Lanes scale = 1 / leaf.firstEdges.Dot(p);
        const Lanes u = offset.Dot(p) * scale, v = direction.Dot(q) * scale, distance = leaf.secondEdges.Dot(q) * scale;
        for (unsigned hits = Bits((u >= 0) & (v >= 0) & (u + v <= 1) & (distance > 0)); hits; hits &= hits - 1) {
            const int lane = std::countr_zero(hits);
            // An earlier lane may have shortened the reach.
            if (distance[lane] < reach) reach = onHit(leaf.triangles[lane], distance[lane], scale[lane] < 0);
            if (reach == 0) return;
        }
    }
}

std::optional<RayTree::Hit> RayTree::Nearest(const Ray& ray, float reach) const {
    std::optional<Hit> nearest;
    // Each hit pulls the reach in, so a later one is nearer and may replace it.
    Trace(ray, reach, [&](const Triangle& triangle, float distance, bool) {
        nearest = {distance, triangle.number};
        return distance;
    });
    return nearest;
}

bool RayTree::BlocksSight(const Ray& ray, float reach) const {
    bool isBlocked = false;
    Trace(ray, reach, [&](const Triangle&, float, bool) {
        isBlocked = true;
        return 0.f;
    });
    return isBlocked;
}

bool RayTree::BlocksLight(const Ray& ray, float reach) const {
    bool isBlocked = false;
    Trace(ray, reach, [&](const Triangle& triangle, float, bool) {
        isBlocked = !triangle.glows;
        // Past a glowing triangle the search goes on with the full reach.
        return isBlocked ? 0 : reach;
    });
    return isBlocked;
}

// From inside a closed surface the ray leaves once more than it enters. Passing through a further
// box adds -1 and +1, so the sum stays 1; from outside it is 0.
bool RayTree::StartsInside(const Ray& ray) const {
    int exits = 0;
    Trace(ray, farAway, [&](const Triangle&, float, bool isFromBehind) {
        exits += isFromBehind ? 1 : -1;
        return farAway;
    });
    return exits > 0;
}

}  // namespace engine
