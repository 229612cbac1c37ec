/*
 * Brings a folder of baked sounds in step with their recipes: it reads the recipes, deletes files
 * that no recipe accounts for, drops the recipes whose stored fingerprint still matches, and bakes
 * the rest on several threads. The workers share one atomic index, which hands each recipe to a
 * single worker, and a mutex guards the result that they add to. A sound that throws becomes a
 * line in the failures while the others go on. A mistake in the recipes throws before anything is
 * deleted.
 */
#include "Baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "Render.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A baked sound, and beside it the fingerprint of the recipe that it was made from.
struct Product {
    Product(const fs::path& folder, const Recipe& recipe)
        : sound((folder / recipe.name) += engine::SoundFile::extension), stamp((folder / recipe.name) += ".made") {}

    fs::path sound;
    fs::path stamp;
};

// Paths are gathered first and removed afterwards, so the folder doesn't change under the
// iterator. Scratch files left by an interrupted run are orphans too.
void RemoveOrphans(const fs::path& folder, const std::vector<Recipe>& recipes) {
    std::set<fs::path> orphans;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) orphans.insert(entry);
    }
    for (const Recipe& recipe : recipes) {
        const Product product(folder, recipe);
        orphans.erase(product.sound);
        orphans.erase(product.stamp);
    }
    for (const fs::path& orphan : orphans) fs::remove(orphan);
}

void Bake(const Recipe& recipe, const Product& product, const Studio& studio) {
    // The stamp goes first and comes back last, so a bake that is cut short is done again.
    fs::remove(product.stamp);
    fs::create_directories(product.sound.parent_path());
    WriteWave(Render(recipe, studio), product.sound);
    std::ofstream(product.stamp) << recipe.Fingerprint();
}

}  // namespace

BakeResult BakeSounds(const fs::path& sources, const fs::path& baked, const fs::path& soundFont) {
    std::vector<Recipe> recipes = ReadRecipes(sources);
    fs::create_directories(baked);
    RemoveOrphans(baked, recipes);
    std::erase_if(recipes, [&](const Recipe& recipe) {
        const Product product(baked, recipe);
        // A missing stamp reads as empty text, which can't equal a fingerprint, as that holds at
        // least the loop and the room.
        return fs::exists(product.sound) && ReadText(product.stamp) == recipe.Fingerprint();
    });

    BakeResult result;
    std::mutex resultMutex;
    std::atomic<std::size_t> next = 0;
    const auto work = [&](unsigned worker) {
        for (std::size_t i; (i = next++) < recipes.size();) {
            try {
                // The Studio lives until this statement ends, so its scratch folder is gone before
                // the next sound. The worker's number keeps two threads out of one folder.
                Bake(recipes[i], {baked, recipes[i]}, Studio(baked / fmt::format("scratch{}", worker), soundFont));
                const std::lock_guard lock(resultMutex);
                ++result.baked;
            } catch (const std::exception& error) {
                const std::lock_guard lock(resultMutex);
                result.failures.push_back(fmt::format("{}: {}", recipes[i].origin, error.what()));
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work, i);
    for (std::thread& worker : workers) worker.join();
    return result;
}

}  // namespace bake
