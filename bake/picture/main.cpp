/*
 * Loads the first argument as an image and saves it as a PNG at the second, first making the
 * folder that it goes into.
 */
#include <cstdio>
#include <stdexcept>

#include "engine/render/Png.h"

// Draws an SVG at its own size.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: bake-picture FROM.svg TO.png");
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
    engine::SavePng(engine::LoadPng(argv[1]), argv[2]);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
