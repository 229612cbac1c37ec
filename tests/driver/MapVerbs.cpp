#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/settings/SceneSettings.h"
#include "driver/Script.h"
#include "engine/assets/Assets.h"
#include "engine/base/Names.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "support/Folders.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace driver {
namespace {

using namespace engine;
using namespace orvex;

void BeforeLaunch(std::string_view verb) {
    if (UIManager::Instance()) throw Failure(fmt::format("'{}' comes before 'launch'", verb));
}

/// content FOLDER: a folder from the working folder whose content stands in for the game's, such as a story of its
/// own. It comes before `launch`.
void Content(Session&, Words& words) {
    BeforeLaunch("content");
    std::vector<std::filesystem::path> folders = Assets::ProgramFolders();
    folders.insert(folders.begin(), support::TestsPath("Assets"));
    folders.insert(folders.begin(), std::filesystem::absolute(words.Take()));
    World::Current().Install<Assets>(folders);
}

/// Records written as fields joined by colons, such as 8:3 or EmberGlass:60:used, apart.
std::vector<std::vector<std::string>> FieldsOf(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::vector<std::string>& fields = records.emplace_back();
        std::istringstream parts{word};
        for (std::string part; std::getline(parts, part, ':');) fields.push_back(part);
    }
    return records;
}

int NumberOf(const std::vector<std::string>& fields, std::size_t at) {
    if (at >= fields.size()) return 0;
    try {
        return std::stoi(fields[at]);
    } catch (const std::logic_error&) {
        throw Failure(fmt::format("'{}' is not a number", fields[at]));
    }
}

/// A record's last field, which may be only that word or nothing.
bool Flagged(const std::vector<std::string>& fields, std::size_t at, std::string_view word) {
    if (fields.size() > at && fields[at] != word) throw Failure(fmt::format("'{}' is not '{}'", fields[at], word));
    return fields.size() > at;
}

/// Fragments as ID:LEVEL or ID:LEVEL:used once placed, missions as ID:COUNT or ID:COUNT:claimed, level stars as
/// LEVEL:STARS, arcade games as GAME:BOARD:PACK, where BOARD is the last one completed, and the day's challenge as
/// ID:REWARD or ID:REWARD:claimed. False when the key holds none of those.
bool GivenRecords(SaveValue& value, std::string_view text) {
    const auto records = FieldsOf(text);
    if (auto* challenge = std::get_if<DailyChallengeData>(&value)) {
        if (records.size() != 1 || records.front().size() < 2)
            throw Failure("the day's challenge is one record, as ID:REWARD or ID:REWARD:claimed");
        const std::vector<std::string>& fields = records.front();
        *challenge = DailyChallengeData(NumberOf(fields, 0), NumberOf(fields, 1));
        challenge->claimed = Flagged(fields, 2, "claimed");
    } else if (auto* fragments = std::get_if<std::vector<FragmentData>>(&value)) {
        fragments->clear();
        for (const auto& fields : records) {
            if (fields.size() < 2) throw Failure(fmt::format("'{}' is not a fragment as ID:LEVEL", fields.front()));
            fragments->push_back({.id = fields[0], .levelId = NumberOf(fields, 1), .used = Flagged(fields, 2, "used")});
        }
    } else if (auto* missions = std::get_if<std::vector<MissionData>>(&value)) {
        missions->clear();
        for (const auto& fields : records) {
            missions->push_back({.id = NumberOf(fields, 0),
                                 .actionCount = NumberOf(fields, 1),
                                 .claimed = Flagged(fields, 2, "claimed")});
        }
    } else if (auto* stars = std::get_if<std::vector<LevelStarsData>>(&value)) {
        stars->clear();
        for (const auto& fields : records)
            stars->push_back({.levelId = NumberOf(fields, 0), .stars = NumberOf(fields, 1)});
    } else if (auto* games = std::get_if<std::vector<ArcadeGameData>>(&value)) {
        games->clear();
        for (const auto& fields : records) {
            games->push_back({.gameId = NumberOf(fields, 0),
                              .lastCompletedDifficulty = NumberOf(fields, 1),
                              .lastRedeemedPack = NumberOf(fields, 2)});
        }
    } else {
        return false;
    }
    return true;
}

/// The whole story won, as the catalogue has it: every level and alternative on the map with three stars, and the
/// last of them the furthest completed. So a walk of a finished game needs no change as rooms are added.
void GivenStoryComplete() {
    const auto story = The<Assets>().Load<SceneSettings>("Settings/Story");
    std::vector<int> ids;
    std::vector<LevelStarsData> stars;
    for (const Asset<LevelSceneSetting>& level : story->storyLevels) {
        ids.push_back(level->id);
        stars.push_back({.levelId = level->id, .stars = 3});
    }
    if (ids.empty()) throw Failure("the story has no levels");
    Model::SetData(Model::UNLOCKED_LEVELS, ids, false);
    Model::SetData(Model::LEVEL_STARS, stars, false);
    Model::SetData(Model::LAST_LEVEL_ORDER_COMPLETE, static_cast<int>(ids.size()) - 1, false);
}

/// given KEY VALUE: a number, or a list of numbers such as [60, 56], in the save that the game starts from; for the
/// collected fragments, a list such as `EmberGlass:60 EmberBulb:56:used`, and likewise for missions, level stars,
/// arcade games and the day's challenge (see `GivenRecords`). `given story complete` wins the whole story (see
/// `GivenStoryComplete`). It comes before `launch`, as a player's earlier runs would.
void Given(Session&, Words& words) {
    BeforeLaunch("given");
    const std::string key = words.Take();
    std::string text;
    while (!words.IsEmpty()) text += words.Take() + " ";
    // As the game starts a new player, in the device's language.
    Model::Init(platform::Current().device->SystemLanguage(), LocalNow());
    if (key == "story") {
        if (text != "complete ") throw Failure("'given story' takes 'complete'");
        GivenStoryComplete();
        Persistence::Save();
        return Model::Close();
    }
    SaveValue* value = Model::Find(key);
    if (!value) throw Failure(fmt::format("the save has no key '{}'", key));
    if (GivenRecords(*value, text)) {
        Persistence::Save();
        return Model::Close();
    }
    std::vector<int> numbers;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t start = rest.find_first_of("-0123456789");
        if (start == rest.npos) break;
        const std::size_t end = rest.find_first_not_of("-0123456789", start);
        numbers.push_back(std::stoi(std::string(rest.substr(start, end - start))));
        rest = end == rest.npos ? "" : rest.substr(end);
    }
    if (auto* list = std::get_if<std::vector<int>>(value)) {
        *list = numbers;
    } else if (auto* number = std::get_if<int>(value); number && numbers.size() == 1) {
        *number = numbers.front();
    } else {
        throw Failure(fmt::format("'{}' takes a number or a list of numbers", key));
    }
    Persistence::Save();
    Model::Close();
}

/// go SCREEN, go WINDOW: switches to a screen, or opens a window over the current one, whose way in belongs to a part
/// of the game that isn't there yet.
void Go(Session& session, Words& words) {
    if (!UIManager::Instance()) throw Failure("the game has not been launched");
    const std::string name = words.Take();
    for (const Enumerator& screen : Enumerators<UIMenuType>()) {
        if (screen.name != name) continue;
        UIManager::Instance()->GotoMenu(static_cast<UIMenuType>(screen.value), false);
        return session.Step();
    }
    for (const Enumerator& window : Enumerators<WindowType>()) {
        if (window.name != name || window.value == 0) continue;
        const auto type = static_cast<WindowType>(window.value);
        if (!Windows::Instance()->HasWindow(type)) throw Failure(fmt::format("the interface has no window {}", name));
        Windows::Instance()->OpenWindow(type, 0, true);
        return session.Step();
    }
    throw Failure(fmt::format("there is no screen or window {}", name));
}

const bool added = AddVerbs({{"content", Content}, {"given", Given}, {"go", Go}});

}  // namespace
}  // namespace driver
