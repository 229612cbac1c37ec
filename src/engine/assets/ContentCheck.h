#pragma once

#include <string>
#include <vector>

namespace engine {

/// Reads all YAML content, without running any hook, and returns a message for each file with a mistake. It builds
/// every scene, and every template that needs no arguments; any other file is read as the `class` that it names, or
/// else only parsed.
std::vector<std::string> CheckContent();

}  // namespace engine
