/*
 * Keeps one tray for each recipe fingerprint, with the recipe and its meshes at a single quality.
 * Order hands out sources that own the tray together, while the map refers to it only weakly, so a
 * tray dies with its last source. A source that is asked for a mesh passes the call to its tray,
 * which reads the baked file or else bakes. Store writes those files ahead of time, under the
 * address by which the tray later looks them up.
 */
#include "engine/shapes/Bakery.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/shapes/Bake.h"
#include "engine/shapes/MeshFile.h"
#include "engine/shapes/Parallel.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fingerprint 255 at quality 2 gives "Meshes/00000000000000ff-2.meshes".
std::string AddressOf(std::uint64_t fingerprint, int quality) {
    return fmt::format("{}/{:016x}-{}.meshes", Bakery::folder, fingerprint, quality);
}

/// Under another name first, so that an interrupted build leaves nothing that looks finished.
void WriteWhole(const fs::path& path, const std::string& bytes) {
    const fs::path unfinished = fs::path(path) += ".part";
    // The flush brings a failed write to light here, and the temporary stream closes at the end of
    // the condition, before the file is renamed.
    if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(unfinished, path);
}

}  // namespace

/// One recipe, and its meshes at the quality that was last asked for.
class Bakery::Tray {
public:
    Tray(Recipe recipe, std::uint64_t fingerprint) : recipe(std::move(recipe)), fingerprint(fingerprint) {}

    // Index 0 is the scenery and index i is part i - 1. A quality of 7 is clamped to 2. Another
    // quality replaces the meshes of the whole tray, but those already handed out live on through
    // their own pointers.
    std::shared_ptr<const Mesh> MeshAt(std::size_t index, int wanted) {
        wanted = std::clamp(wanted, 0, bakeQualityCount - 1);
        if (wanted != quality) {
            meshes.clear();
            for (Mesh& mesh : Fetch(wanted)) meshes.push_back(std::make_shared<const Mesh>(std::move(mesh)));
            quality = wanted;
        }
        return meshes[index];
    }

    const Recipe recipe;

private:
    std::vector<Mesh> Fetch(int wanted) const {
        if (const std::optional<AssetFile> file = The<Assets>().Find(AddressOf(fingerprint, wanted))) {
            std::optional<std::vector<Mesh>> stored = UnpackMeshes(file->Contents());
            // The scenery comes on top of the parts, so a recipe with 3 parts needs 4 meshes.
            if (stored && stored->size() == recipe.parts.size() + 1) return std::move(*stored);
            log::Warning("{} is damaged; baking it anew", file->path.string());
        }
        // The result stays in memory; only Store writes files.
        return Bake(recipe, wanted);
    }

    const std::uint64_t fingerprint;
    // Outside the clamped range, so the first request always fetches.
    int quality = -1;
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

// Carries its bounds with it, so that asking for them never causes a read or a bake.
class Bakery::Source : public MeshSource {
public:
    Source(std::shared_ptr<Tray> tray, std::size_t index, const Bounds& bounds)
        : tray(std::move(tray)), index(index), bounds(bounds) {}

    Bounds LocalBounds() const override { return bounds; }
    std::shared_ptr<const Mesh> MeshAt(int quality) const override { return tray->MeshAt(index, quality); }

private:
    std::shared_ptr<Tray> tray;
    std::size_t index;
    Bounds bounds;
};

std::vector<std::shared_ptr<const MeshSource>> Bakery::Order(Recipe recipe) {
    std::erase_if(trays, [](const auto& entry) { return entry.second.expired(); });
    const std::uint64_t fingerprint = recipe.Fingerprint();
    // A new key gets an empty pointer, which locks to null just as an expired one does.
    std::shared_ptr<Tray> tray = trays[fingerprint].lock();
    if (!tray) trays[fingerprint] = tray = std::make_shared<Tray>(std::move(recipe), fingerprint);

    std::vector<std::shared_ptr<const MeshSource>> sources;
    // Read from the tray, because `recipe` may have been moved into it.
    sources.push_back(std::make_shared<Source>(tray, 0, tray->recipe.scenery.BoundsIn()));
    for (const Recipe::Part& part : tray->recipe.parts) {
        // The size before the push is the part's index: 1 for the first part.
        sources.push_back(std::make_shared<Source>(tray, sources.size(), part.list.BoundsIn(part.toOwnSpace)));
    }
    return sources;
}

std::vector<fs::path> Bakery::Store(const fs::path& bakedContent) const {
    fs::create_directories(bakedContent / folder);
    std::vector<fs::path> files;
    struct Job {
        fs::path file;
        std::shared_ptr<Tray> tray;
        int quality;
    };
    std::vector<Job> jobs;
    for (const auto& [fingerprint, known] : trays) {
        const std::shared_ptr<Tray> tray = known.lock();
        for (int quality = 0; tray && quality < bakeQualityCount; ++quality) {
            // Listed even when the file exists, since the caller removes what is not listed.
            const fs::path file = files.emplace_back(bakedContent / AddressOf(fingerprint, quality));
            if (!fs::exists(file)) jobs.push_back({file, tray, quality});
        }
    }
    // A scene's meshes bake side by side, each on a core of its own, since one bake has long stretches on one core.
    constexpr std::size_t bakesAtATime = 1;
    const auto bake = [&](std::size_t i) {
        // Each job has its own fingerprint and quality, so no two write the same file.
        WriteWhole(jobs[i].file, PackMeshes(Bake(jobs[i].tray->recipe, jobs[i].quality)));
    };
    ParallelFor(jobs.size(), bake, bakesAtATime);
    return files;
}

}  // namespace engine
