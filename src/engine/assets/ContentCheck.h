#pragma once

#include <string>
#include <vector>

namespace engine {

/// Reads all YAML content, without running any hook, and returns a message for each file with a mistake. It builds
/// every scene, and every template that needs no arguments; any other file is read as the `class` that it names, or
/// else only parsed.
/// It then runs every check that was added.
std::vector<std::string> CheckContent();

/// Adds a check of content that is not YAML, such as the texts of the languages, which returns its mistakes. Meant
/// for a static constant in the checking code's own file: `static const bool checked = AddContentCheck(CheckTexts);`
bool AddContentCheck(std::vector<std::string> (*check)());

}  // namespace engine
