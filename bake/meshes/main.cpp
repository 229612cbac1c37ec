/*
 * Bakes the engine's content from an assets folder into a baked folder, and exits with 2 on a
 * wrong argument count or 1 after printing a thrown error.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/shapes/BakeContent.h"

int main(int count, char** arguments) try {
    if (count != 3) {
        fmt::print(stderr, "usage: bake-meshes ASSETS BAKED\n");
        return 2;
    }
    engine::World world;
    world.Install<engine::Assets>(std::vector<std::filesystem::path>{arguments[1], arguments[2]});
    engine::BakeContent(arguments[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
