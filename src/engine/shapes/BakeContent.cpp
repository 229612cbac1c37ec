/*
 * Builds the trees one at a time, has the bakery store each one's recipes while it lives, and
 * finally deletes whatever in the mesh folder no tree asked for.
 */
#include "engine/shapes/BakeContent.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Object.h"
#include "engine/shapes/Bakery.h"

namespace engine {

namespace fs = std::filesystem;

void BakeContent(const fs::path& bakedContent) {
    std::set<fs::path> wanted;
    // The bakery knows a tree's recipes for as long as the tree lives.
    const auto store = [&](std::unique_ptr<Object>) {
        // Store also returns the files that were there already, so the sweep below spares them.
        for (const fs::path& file : The<Bakery>().Store(bakedContent)) wanted.insert(file);
    };
    for (const std::string& address : The<Assets>().InFolder("Scenes", ".yaml")) store(BuildScene(address));
    for (const std::string& address : The<Assets>().InFolder(Template::folder, ".yaml")) {
        if (const Template pattern(address); !pattern.NeedsArguments()) store(pattern.Build());
    }

    fs::create_directories(bakedContent / Bakery::folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(bakedContent / Bakery::folder)) {
        // A .part file left by an interrupted build goes too, since Store lists only finished
        // names.
        if (!wanted.contains(entry.path())) fs::remove(entry.path());
    }
}

}  // namespace engine
