/*
 * Tries out the YAML files in the content folders and gathers their mistakes as messages. Each
 * file is built or read according to its folder, and the result is dropped, since only a thrown
 * `ContentError` matters. Further checks come from a list that other code fills, and run after the
 * files.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

void CheckSettings(const Value& file) {
    if (!file.IsMap() || !file["class"]) return;
    const ClassInfo* info = FindClass(file["class"].Text());
    if (!info || !info->readAsset) {
        std::vector<std::string> known;
        for (const ClassInfo* other : AllClasses()) {
            if (other->readAsset) known.push_back(other->name);
        }
        file["class"].FailUnknown("class", file["class"].Text(), known);
    }
    info->readAsset(file);
}

void CheckFile(const std::string& address) {
    if (address.starts_with("Scenes/")) {
        BuildScene(address);
    } else if (address.starts_with("Templates/")) {
        if (const Template pattern(address); !pattern.NeedsArguments()) pattern.Build();
    } else {
        CheckSettings(The<Assets>().ReadYaml(address));
    }
}

// Made on first use, so that static constants in other files can add checks before `main`,
// whatever order they start in.
std::vector<std::vector<std::string> (*)()>& AddedChecks() {
    static std::vector<std::vector<std::string> (*)()> checks;
    return checks;
}

}  // namespace

std::vector<std::string> CheckContent() {
    std::vector<std::string> mistakes;
    for (const std::string& address : The<Assets>().InFolder("", ".yaml")) {
        // One file's mistake does not stop the rest; another kind of exception does.
        try {
            CheckFile(address);
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    for (const auto check : AddedChecks()) std::ranges::move(check(), std::back_inserter(mistakes));
    return mistakes;
}

bool AddContentCheck(std::vector<std::string> (*check)()) {
    AddedChecks().push_back(check);
    return true;
}

}  // namespace engine
