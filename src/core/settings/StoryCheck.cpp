/*
 * Checks a loaded story against the chapter map, the scene files, the cast's list and the language
 * tables, and returns the mistakes as messages. CheckStory runs two independent passes, one over
 * the map's places and one over the dialogues. The dialogue pass gathers the ids that each scene
 * starts, checks each use, and then hands the ids to CheckLines for a comparison between
 * languages. A check reports by throwing a ContentError, which Collect turns into an entry of the
 * shared list.
 */
#include "core/settings/StoryCheck.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/OrvexUtils.h"
#include "core/settings/DialogueSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SceneSettings.h"
#include "core/settings/TextTable.h"
#include "engine/assets/Assets.h"

namespace orvex {
namespace {

using namespace engine;

constexpr std::string_view chapterMap = "Templates/Screens/ChapterMap.yaml";

/// Keeps the message of a `ContentError`, which carries its file and line, and goes on.
void Collect(std::vector<std::string>& mistakes, const std::function<void()>& check) {
    // The check ends at its first throw, so one call keeps at most one message of its own. Callers
    // therefore wrap each part that should be reported separately, and nest calls where the outer
    // work has to go on. An exception of another type is not held back.
    try {
        check();
    } catch (const ContentError& error) {
        mistakes.emplace_back(error.what());
    }
}

/// The object of that name anywhere below `objects`, as a scene or template nests them.
Value FindObject(const Value& file, std::string_view name) {
    const Value objects = file["objects"];
    if (!objects.IsMap()) return {};
    // A name at this level wins over the same name deeper down. After that the entries are
    // searched depth first, each nested map through its own objects, and the first hit is
    // returned. Without a hit the result is an empty Value.
    if (Value found = objects[name]) return found;
    for (const Value::Entry& entry : objects.Entries()) {
        if (!entry.value.IsMap()) continue;
        if (Value found = FindObject(entry.value, name)) return found;
    }
    return {};
}

/// A chapter's page holds a place for each of its levels and for each of their alternatives.
void CheckChapterMap(const SceneSettings& story, std::vector<std::string>& mistakes) {
    const Value map = The<Assets>().ReadYaml(chapterMap);
    const std::vector<Value> pages = map.Need("LevelSelect").Need("chapters").Items();
    if (pages.size() < story.chapters.size()) {
        // This has its own Collect so that the chapters which do have a page are still checked
        // below. A map with more pages than the story has chapters is accepted.
        Collect(mistakes, [&] {
            map["LevelSelect"]["chapters"].Fail(fmt::format("the map has {} chapter pages, and the story {} chapters",
                                                            pages.size(), story.chapters.size()));
        });
    }
    for (std::size_t chapter = 0; chapter < std::min(pages.size(), story.chapters.size()); ++chapter) {
        const LevelList& levels = story.chapters[chapter].levels;
        // An empty entry in the list is passed over here, where following it would crash, but it
        // still counts as a level in the sum below.
        const auto alternatives =
            std::ranges::count_if(levels, [](const auto& level) { return level && level->alternativeLevel; });
        // Ten levels of which three have an alternative need 13 places. A page with 11 is told to
        // add 2, and one with 15 passes.
        const auto needed = std::ssize(levels) + alternatives;
        Collect(mistakes, [&] {
            const std::string page = pages[chapter].Text();
            const Value positions = FindObject(map, page).Need("ChapterUI").Need("levelPositions");
            const auto has = std::ssize(positions.Items());
            if (has >= needed) return;
            positions.Fail(
                fmt::format("{} has {} levelPositions, and chapter {} ({}) needs {}, for its {} levels and {} "
                            "alternatives: add {}",
                            page, has, chapter + 1, story.chapters[chapter].name, needed, levels.size(), alternatives,
                            needed - has));
        });
    }
}

/// Every dialogue that a scene's file starts: `call: StartDialogue` in a rule, or `StartDialogue:` in a timeline.
void FindDialogues(const Value& value, std::vector<std::pair<int, Value>>& found, std::vector<std::string>& mistakes) {
    // A row of copies reads its $item only as each copy is made, so its rules are not looked into here.
    if (value.IsMap() && value["each"]) return;
    if (value.IsList()) {
        for (const Value& item : value.Items()) FindDialogues(item, found, mistakes);
        return;
    }
    if (!value.IsMap()) return;
    if (value["call"].Is("StartDialogue")) {
        // A room that finds its fragment taken on a replay removes it at once, raising FragmentCollect all the same,
        // and a dialogue started on that would play over the room's opening.
        if (const Value when = value["when"]; when && when.Text().ends_with(".FragmentCollect")) {
            // The nested Collect keeps the message and lets the walk go on, so the dialogue itself
            // is still recorded below.
            Collect(mistakes, [&] {
                when.Fail(
                    fmt::format("{} is also raised when a replay finds the fragment taken: start the dialogue "
                                "on the fragment's PointerUp, which only the pick-up raises",
                                when.Text()));
            });
        }
        // The argument is kept beside its number so that a later mistake can point at the place
        // where it is written.
        for (const Value& argument : value["args"].OneOrMore()) found.emplace_back(argument.Integer(), argument);
    }
    // The entries of a rule that was just recorded are walked too, since further calls may be
    // nested in it. Plain values end the recursion at the map test above. The value under a
    // StartDialogue key is taken as the id and not searched.
    for (const Value::Entry& entry : value.Entries()) {
        if (entry.key == "StartDialogue") {
            found.emplace_back(entry.value.Integer(), entry.value);
        } else {
            FindDialogues(entry.value, found, mistakes);
        }
    }
}

// What the dialogue checks need of a scene. An opening of -1 means that its settings start no
// dialogue, which is how each cinematic is entered.
struct StoryScene {
    int id = 0;
    bool cinematic = false;
    int opening = -1;

    std::string Name() const { return OrvexUtils::GetGameSceneName(id, cinematic); }
};

std::vector<StoryScene> ScenesOf(const SceneSettings& story) {
    std::vector<StoryScene> scenes;
    for (const Asset<SceneSetting>& scene : story.allScenes) {
        // allScenes holds levels and cinematics, so whatever is not a level is taken for a
        // cinematic.
        const auto level = std::dynamic_pointer_cast<const LevelSceneSetting>(scene);
        const StoryScene entry{scene->id, !level, level ? level->startingDialogueId : -1};
        // A scene can be in the catalogue more than once, for example as a story level and a
        // challenge level. Keeping the first entry of each name prevents its file from being
        // checked, and its mistakes reported, twice.
        if (std::ranges::none_of(scenes, [&](const StoryScene& other) { return other.Name() == entry.Name(); })) {
            scenes.push_back(entry);
        }
    }
    return scenes;
}

/// Every language has the same lines of each dialogue: of those that scenes start, those that the cast lists, and
/// any other that a language has.
void CheckLines(const DialogueSettings& cast, const std::set<int>& used, std::vector<std::string>& mistakes) {
    Assets& assets = The<Assets>();
    const auto settings = assets.Load<GameSettings>("Settings/Game");
    // Dialogue id, then language name, then the keys of that dialogue's lines in that language.
    std::map<int, std::map<std::string, std::set<std::string>>> lines;
    for (const LanguageSetting& language : settings->languages) {
        Collect(mistakes, [&] {
            // A table that does not load costs only its own language here. That language then has
            // no keys, so it is also listed below as lacking the lines that others have.
            const auto table = assets.Load<TextTable>(language.name);
            for (const std::string& key : table->Keys()) {
                int id = 0;
                // Keys come in lower case from TextTable, so the pattern is lower case as well.
                // The result 1 means that a number was read: dialogue312_2 belongs to dialogue
                // 312.
                if (std::sscanf(key.c_str(), "dialogue%d_", &id) == 1) lines[id][language.name].insert(key);
            }
        });
    }
    // Indexing creates an empty entry for an id that no language has. Without it, a dialogue with
    // no lines at all would go unnoticed.
    for (const DialogueSetting& row : cast.dialogueSettings) lines[row.id];
    for (int id : used) lines[id];
    for (const auto& [id, byLanguage] : lines) {
        std::set<std::string> all;
        for (const auto& [language, keys] : byLanguage) all.insert(keys.begin(), keys.end());
        if (all.empty()) {
            mistakes.push_back(fmt::format("dialogue {} has no lines in Language/", id));
            continue;
        }
        for (const LanguageSetting& language : settings->languages) {
            const auto found = byLanguage.find(language.name);
            std::vector<std::string> missing;
            // set_difference needs sorted ranges, which std::set provides. A language without an
            // entry for this dialogue is compared as an empty set and so lacks every line.
            std::ranges::set_difference(all, found == byLanguage.end() ? std::set<std::string>() : found->second,
                                        std::back_inserter(missing));
            if (!missing.empty()) {
                mistakes.push_back(
                    fmt::format("Language/{}.txt: dialogue {} lacks {}", language.name, id, fmt::join(missing, ", ")));
            }
        }
    }
}

/// Each id in its scene's range and no other scene's, in the cast's list, and with the same lines in every language.
void CheckDialogues(const SceneSettings& story, std::vector<std::string>& mistakes) {
    Assets& assets = The<Assets>();
    const auto cast = assets.Load<DialogueSettings>("Settings/Dialogues");
    // The first scene that uses each id. It lives outside the loop because clashes are between
    // scenes.
    std::map<int, std::string> owners;
    std::set<int> used;
    for (const StoryScene& scene : ScenesOf(story)) {
        const std::string address = "Scenes/" + scene.Name() + ".yaml";
        std::vector<std::pair<int, Value>> dialogues;
        // A scene without a file is no mistake here, and its opening dialogue is still checked. If
        // a ContentError ends the walk midway, the dialogues found before it remain in the list.
        if (assets.Find(address))
            Collect(mistakes, [&] { FindDialogues(assets.ReadYaml(address), dialogues, mistakes); });
        if (scene.opening >= 0) dialogues.emplace_back(scene.opening, Value());
        for (const auto& [id, where] : dialogues) {
            Collect(mistakes, [&] {
                const auto fail = [&](const std::string& mistake) {
                    // An opening dialogue comes from the level's settings and has no Value to
                    // point at, so its message names the settings file instead.
                    if (where) where.Fail(mistake);
                    throw ContentError(fmt::format("Settings/Levels/{}.yaml: {}", scene.Name(), mistake));
                };
                // try_emplace leaves an existing owner in place. The same scene may start a
                // dialogue repeatedly; only a different scene's name is a clash.
                const auto [owner, first] = owners.try_emplace(id, scene.Name());
                if (!first && owner->second != scene.Name()) {
                    fail(fmt::format("dialogue {} is used by {} and {}: each room has ids of its own", id,
                                     owner->second, scene.Name()));
                }
                // Recorded before the next two checks, so that the lines of this dialogue are
                // compared even if its range or its row is wrong.
                used.insert(id);
                // Level 3 owns 300 to 399 and cinematic 3 owns 20300 to 20399, so a call to 412 in
                // level 3 fails.
                if (!DialogueIds::Owns(scene.id, scene.cinematic, id)) {
                    const int from = DialogueIds::First(scene.id, scene.cinematic);
                    fail(fmt::format("dialogue {} is not one of {}'s, which are {} to {}", id, scene.Name(), from,
                                     from + DialogueIds::perScene - 1));
                }
                if (!cast->GetDialogueSetting(id)) {
                    fail(fmt::format("dialogue {} has no row in Settings/Dialogues.yaml", id));
                }
            });
        }
    }
    // This has to follow the loop, because only then does the set hold the ids of every scene.
    CheckLines(*cast, used, mistakes);
}

}  // namespace

std::vector<std::string> CheckStory(const SceneSettings& story) {
    std::vector<std::string> mistakes;
    // Separate calls let the dialogues be checked even when the map cannot be read.
    Collect(mistakes, [&] { CheckChapterMap(story, mistakes); });
    Collect(mistakes, [&] { CheckDialogues(story, mistakes); });
    return mistakes;
}

}  // namespace orvex
