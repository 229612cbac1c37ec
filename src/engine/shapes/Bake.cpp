#include "engine/shapes/Bake.h"

#include <algorithm>
#include <functional>

#include "engine/shapes/Combine.h"
#include "engine/shapes/Lighting.h"
#include "engine/shapes/Parallel.h"
#include "engine/shapes/Subdivide.h"
#include "engine/shapes/Tessellate.h"
#include "engine/shapes/Unseen.h"

namespace engine {
namespace {

struct Effort {
    /// How far a surface may stray from its true shape, in metres.
    float tolerance;
    /// Light lives in the vertices, so none are further apart than this.
    float longestEdge;
    /// An edge is cut when the light at its middle is off by this much, times the width of the surface around it.
    float lightError;
    int skyRays;
};

constexpr Effort efforts[bakeQualityCount] = {
    {0.024f, 1.4f, 0.045f, 24},
    {0.012f, 1.f, 0.025f, 32},
    {0.0068f, 0.8f, 0.013f, 40},
};

/// Parts are what the player handles, and sees close up.
constexpr float partDetail = 1.8f;
constexpr int refinements = 3;
constexpr float shortestCut = 0.1f;
/// A backdrop of any size must not be cut into millions of triangles.
constexpr int mostEvenCuts = 6;
/// The worst that the light at an edge's middle is likely to be off.
constexpr float largestError = 0.4f;
/// For a vertex with nothing but buried surface around it.
constexpr Illumination inCrevice{.openness = 0.15f};

/// Where every shape asks for less detail, the light gets less too.
Effort EffortFor(const ShapeList& list, int quality) {
    float detail = 0.01f;
    for (const Shape& shape : list.shapes) detail = std::max(detail, std::min(shape.detail, 1.f));
    Effort effort = efforts[quality];
    effort.lightError /= detail;
    return effort;
}

Mesh Tessellated(const ShapeList& list, int quality, const Effort& effort) {
    Mesh mesh;
    for (const Shape& shape : list.shapes) {
        if (quality >= shape.lowestQuality) Tessellate(mesh, shape, effort.tolerance);
    }
    const float longest = effort.longestEdge;
    for (int round = 0; round < mostEvenCuts; ++round) {
        const std::vector<Edge> edges = LongEdges(mesh, longest, longest * longest / 16);
        if (edges.empty()) break;
        Cut(mesh, edges);
    }
    return mesh;
}

void Apply(const Illumination& found, Vertex& vertex) {
    vertex.openness = found.openness;
    vertex.bakedLight = found.light;
}

/// Roughly as the eye sees it.
float Brightness(const Vertex& vertex) {
    return std::sqrt(vertex.openness * 0.6f + glm::dot(vertex.bakedLight, Vec3(0.4f, 0.5f, 0.1f)));
}

/// The shapes of the scenery or of one part, on their way to being a mesh.
class Batch {
public:
    Batch(const ShapeList& list, Viewpoints viewpoints, const Sun& sun, int quality, const Effort& effort)
        : effort(effort),
          mesh(Tessellated(list, quality, effort)),
          tree(mesh),
          seen(SeenTriangles(mesh, tree, viewpoints)),
          lighting(mesh, tree, seen, list.lamps, sun, effort.skyRays) {}

    /// Call it once. `scenery` is what the batch stands in, if anything.
    Mesh Finish(const Batch* scenery) {
        const LightAt lightAt = [&](const Spot& spot) {
            return scenery ? scenery->lighting.AtVisitor(spot, lighting) : lighting.At(spot);
        };
        DropUnseen();
        LightVertices(lightAt);
        for (int round = 0; round < refinements; ++round) Refine(lightAt);
        Compact(mesh);
        return std::move(mesh);
    }

private:
    using LightAt = std::function<Illumination(const Spot&)>;

    void DropUnseen() {
        std::vector<std::uint32_t> kept;
        for (const std::uint32_t triangle : seen) {
            kept.insert(kept.end(), mesh.indices.begin() + triangle * 3, mesh.indices.begin() + triangle * 3 + 3);
        }
        mesh.indices = std::move(kept);
        Compact(mesh);
    }

    /// A buried vertex would smear black over the part of its triangles that shows, so it takes its light from where
    /// they come out.
    std::optional<Spot> NearestOpenSpot(const Vertex& vertex, std::span<const std::uint32_t> triangles) const {
        if (const Spot spot(vertex.position, vertex.normal); !lighting.IsBuried(spot)) return spot;
        for (const float step : {0.25f, 0.6f, 1.f, 1.4f}) {
            for (const std::uint32_t triangle : triangles) {
                const Facet facet(mesh, triangle);
                const Spot spot(LerpUnclamped(vertex.position, facet.Center(), step), facet.Normal());
                if (!lighting.IsBuried(spot)) return spot;
            }
        }
        return std::nullopt;
    }

    std::optional<Spot> NearestOpenSpot(const Edge& edge) const {
        for (const float along : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
            const Spot spot(Lerp(mesh.vertices[edge.from].position, mesh.vertices[edge.to].position, along),
                            edge.middle.normal);
            if (!lighting.IsBuried(spot)) return spot;
        }
        return std::nullopt;
    }

    void LightVertices(const LightAt& lightAt) {
        std::vector<std::vector<std::uint32_t>> trianglesAt(mesh.vertices.size());
        for (std::uint32_t i = 0; i < mesh.indices.size(); ++i) trianglesAt[mesh.indices[i]].push_back(i / 3);
        ParallelFor(mesh.vertices.size(), [&](std::size_t i) {
            const std::optional<Spot> spot = NearestOpenSpot(mesh.vertices[i], trianglesAt[i]);
            Apply(spot ? lightAt(*spot) : inCrevice, mesh.vertices[i]);
        });
    }

    /// Adds vertices where the light between the present ones is not what blending them gives.
    void Refine(const LightAt& lightAt) {
        std::vector<Edge> edges = LongEdges(mesh, shortestCut, std::pow(effort.lightError / largestError, 2.f));
        std::erase_if(edges, [&](const Edge& edge) { return edge.to < firstFreshVertex; });
        ParallelFor(edges.size(), [&](std::size_t i) {
            Edge& edge = edges[i];
            const float blended = Brightness(edge.middle);
            if (const std::optional<Spot> spot = NearestOpenSpot(edge)) Apply(lightAt(*spot), edge.middle);
            if (std::abs(Brightness(edge.middle) - blended) * std::sqrt(edge.area) < effort.lightError) edge.area = 0;
        });
        std::erase_if(edges, [](const Edge& edge) { return edge.area == 0; });
        firstFreshVertex = mesh.vertices.size();
        Cut(mesh, edges);
    }

    Effort effort;
    Mesh mesh;
    RayTree tree;
    std::vector<std::uint32_t> seen;
    Lighting lighting;
    /// Edges between earlier vertices have been found good already.
    std::size_t firstFreshVertex = 0;
};

}  // namespace

std::vector<Mesh> Bake(const Recipe& recipe, int quality) {
    Batch scenery(recipe.scenery, recipe.viewpoints, recipe.sun, quality, EffortFor(recipe.scenery, quality));
    std::vector<Mesh> meshes;
    meshes.push_back(scenery.Finish(nullptr));
    for (const Recipe::Part& part : recipe.parts) {
        Effort effort = EffortFor(part.list, quality);
        effort.tolerance /= partDetail;
        Batch batch(part.list, Viewpoints::Anywhere, recipe.sun, quality, effort);
        AppendMesh(meshes.emplace_back(), batch.Finish(&scenery), part.toOwnSpace);
    }
    return meshes;
}

}  // namespace engine
