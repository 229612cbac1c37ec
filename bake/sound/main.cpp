/*
 * Runs the sound baker from the command line, lists the sounds that failed on stderr, and exits
 * with 0 if there were none, 1 on failures and 2 on wrong usage.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "Baker.h"

int main(int count, char** arguments) try {
    if (count != 4) {
        fmt::print(stderr, "usage: bake-sounds SOURCES BAKED SOUND_FONT\n");
        return 2;
    }
    const bake::BakeResult result = bake::BakeSounds(arguments[1], arguments[2], arguments[3]);
    for (const std::string& failure : result.failures) fmt::print(stderr, "{}\n", failure);
    return result.failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
