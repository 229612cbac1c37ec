#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "core/OrvexUtils.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/pieces/Touchable.h"
#include "core/rules/EventData.h"
#include "core/rules/Reactor.h"
#include "core/settings/CharacterSettings.h"
#include "core/settings/MissionSetting.h"
#include "core/settings/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Names.h"
#include "levels/drag/AutoComplete.h"
#include "levels/mechanisms/CombinationLock.h"
#include "levels/targets/MissionBehaviour.h"
#include "levels/targets/PhysicsBehaviour.h"
#include "levels/targets/RopeBehaviour.h"
#include "progression/crafting/Artefact.h"
#include "progression/missions/Missions.h"
#include "support/game/GameTest.h"

// Every shipped mission must be within reach of what ships: the levels of the story and the daily challenges, the craft
// table's lanterns, the robot's looks and the arcade's games.
//
// A level counts an object once for each mission in a run of the game, however often the level is replayed, so a
// level's sources are counted once each: one for each name that reports the action on the object type. (A restart of
// the game would let them count again, but no mission may ask a player for that.) The same goes for the levels that a
// complete-levels mission counts.

namespace orvex {
namespace {

using namespace engine;

/// One report that a level can make, as the missions tell them apart: its action, its object type and its name.
using Report = std::tuple<MissionActionType, MissionObjectType, std::string>;

struct ShippedLevel {
    Asset<LevelSceneSetting> setting;
    std::set<Report> reports;
    std::vector<std::string> tapsCountedTwice;
};

/// Whether a rule on the object calls one of these methods.
bool CallsAny(const Object& object, std::initializer_list<std::string_view> methods) {
    for (const Reactor* reactor : object.GetAll<Reactor>()) {
        for (const auto& rule : reactor->events) {
            if (std::ranges::find(methods, rule->actionEvent.methodName) != methods.end()) return true;
        }
    }
    return false;
}

/// Each rule of a reporter that calls its `MissionAction`, with the action and the kind that it reports.
template <class Visit>
void ForEachMissionRule(const MissionBehaviour& reporter, Visit visit) {
    for (const Reactor* reactor : reporter.GetObject().GetAll<Reactor>()) {
        for (const auto& rule : reactor->events) {
            const ActionEvent& call = rule->actionEvent;
            if (call.methodName != "MissionAction" || call.arguments.size() < 2) continue;
            visit(*rule, static_cast<MissionActionType>(call.arguments[0].intArgument.value),
                  static_cast<MissionObjectType>(call.arguments[1].intArgument.value));
        }
    }
}

/// The reporters of a loaded level that count a tap which the tapped piece counts already, under another name: the one
/// tap would take two steps.
std::vector<std::string> TapsCountedTwice(const Object& level) {
    std::vector<std::string> twice;
    for (const MissionBehaviour* reporter : level.GetAllInTree<MissionBehaviour>(Hidden::Include)) {
        ForEachMissionRule(*reporter, [&](const EventData& rule, MissionActionType action, MissionObjectType type) {
            const Condition& when = rule.condition;
            if (action != MissionActionType::Touch || when.conditionActionType != ActionEventType::PointerUp ||
                !when.conditionDispatcher) {
                return;
            }
            const Object& tapped = when.conditionDispatcher->GetObject();
            const Touchable* touchable = tapped.Get<Touchable>();
            if (touchable && touchable->objectType == type) {
                twice.push_back(fmt::format("{} and {}", reporter->GetObject().name, tapped.name));
            }
        });
    }
    return twice;
}

/// What the pieces of a loaded level can report to the missions.
std::set<Report> ReportsIn(const Object& level, const LevelSceneSetting& setting) {
    using enum MissionActionType;
    std::set<Report> reports;
    const auto add = [&](MissionActionType action, MissionObjectType type, const std::string& name) {
        if (action != Custom && type != MissionObjectType::None) reports.emplace(action, type, name);
    };
    for (const Item* item : level.GetAllInTree<Item>(Hidden::Include)) {
        add(Collect, item->objectType, item->GetObject().name);
    }
    for (const ItemTarget* target : level.GetAllInTree<ItemTarget>(Hidden::Include)) {
        for (const UsedItemData& entry : target->itemsData) {
            if (entry.item) add(Use, entry.item->objectType, entry.item->GetObject().name);
        }
    }
    for (const Touchable* touchable : level.GetAllInTree<Touchable>(Hidden::Include)) {
        add(Touch, touchable->objectType, touchable->GetObject().name);
    }
    for (const PuzzleConnector* terminal : level.GetAllInTree<PuzzleConnector>(Hidden::Include)) {
        add(Activate, MissionObjectType::Puzzle, terminal->GetObject().name);
        if (terminal->id < 0 || terminal->id >= std::ssize(setting.puzzleSettings)) continue;
        const PuzzleSettings puzzle = setting.GetPuzzle(terminal->id);
        add(Solve, MissionObjectType::Puzzle, fmt::format("{}_{}", puzzle.puzzleId, puzzle.difficultyId));
    }
    for (const CombinationLock* lock : level.GetAllInTree<CombinationLock>(Hidden::Include)) {
        add(Solve, lock->objectType, lock->GetObject().name);
    }
    // A rope or a pile reports only when a rule of its own tears or pushes it.
    for (const RopeBehaviour* rope : level.GetAllInTree<RopeBehaviour>(Hidden::Include)) {
        if (CallsAny(rope->GetObject(), {"TearRope"})) add(Cut, rope->objectType, rope->GetObject().name);
    }
    for (const PhysicsBehaviourGroup* group : level.GetAllInTree<PhysicsBehaviourGroup>(Hidden::Include)) {
        if (CallsAny(group->GetObject(), {"AddForce", "AddExplosionForce"})) {
            add(Destroy, group->objectType, group->GetObject().name);
        }
    }
    for (const AutoComplete* piece : level.GetAllInTree<AutoComplete>(Hidden::Include)) {
        add(piece->MissionAction(), piece->MissionObject(), piece->GetObject().name);
    }
    for (const MissionBehaviour* reporter : level.GetAllInTree<MissionBehaviour>(Hidden::Include)) {
        ForEachMissionRule(*reporter, [&](const EventData&, MissionActionType action, MissionObjectType type) {
            add(action, type, reporter->GetObject().name);
        });
    }
    return reports;
}

class ShippedMissions : public support::GameTest {
protected:
    ShippedMissions() {
        for (const std::string& address : The<Assets>().Labelled("Missions")) {
            missions.push_back(The<Assets>().Load<MissionSetting>(address));
        }
        std::ranges::sort(missions, {}, [](const auto& mission) { return mission->id; });
        story = The<Assets>().Load<SceneSettings>("Settings/Story");
        character = The<Assets>().Load<CharacterSettings>("Settings/Character");
    }

    /// The story's levels, alternatives included, and the daily challenges', each with what it can report.
    std::vector<ShippedLevel> Levels() {
        std::vector<ShippedLevel> levels;
        LevelList all = story->storyLevels;
        all.insert(all.end(), story->challengeLevels.begin(), story->challengeLevels.end());
        for (const Asset<LevelSceneSetting>& setting : all) {
            if (!setting || std::ranges::count(levels, setting, &ShippedLevel::setting)) continue;
            Scene& scene = The<Scenes>().LoadNow(OrvexUtils::GetGameSceneName(setting->id, false));
            ShippedLevel& level = levels.emplace_back(ShippedLevel{setting, {}, {}});
            for (const Object* root : scene.Roots()) {
                level.reports.merge(ReportsIn(*root, *setting));
                std::ranges::move(TapsCountedTwice(*root), std::back_inserter(level.tapsCountedTwice));
            }
        }
        return levels;
    }

    /// Every shipped mission of this kind, exactly.
    template <class Kind>
    std::vector<const Kind*> MissionsOf() const {
        std::vector<const Kind*> found;
        for (const auto& mission : missions) {
            if (typeid(*mission) == typeid(Kind)) found.push_back(static_cast<const Kind*>(mission.get()));
        }
        return found;
    }

    /// Whether the robot can come to wear this preset's part: the shop sells it, or something other than this mission
    /// pays it.
    bool CanOwnPreset(int preset, int missionId) const {
        if (preset < 0 || preset >= std::ssize(character->presets)) return false;
        if (std::ranges::count(character->presetSettings, preset, &CharacterPartSetting::id)) return true;
        return std::ranges::any_of(missions, [&](const auto& other) {
            return other->id != missionId && other->reward.rewardType == RewardType::Skin &&
                   other->reward.skinReward.id == preset;
        });
    }

    static std::string Name(const MissionSetting& mission) {
        return fmt::format("mission {} ({} {})", mission.id, EnumName(mission.actionType),
                           EnumName(mission.objectType));
    }

    std::vector<Asset<MissionSetting>> missions;
    Asset<SceneSettings> story;
    Asset<CharacterSettings> character;
};

TEST_F(ShippedMissions, AreAllThereWithTheTutorialsAndTheArcadesIds) {
    ASSERT_FALSE(missions.empty());
    ASSERT_EQ(missions.front()->id, Missions::firstMissionId);
    EXPECT_EQ(missions.front()->actionType, MissionActionType::Use) << "the tutorial's mission lights the kiln";
    EXPECT_EQ(missions.front()->objectType, MissionObjectType::Fire);
    EXPECT_TRUE(std::ranges::any_of(missions, [](const auto& mission) {
        return mission->id == Missions::masterMindMissionId;
    })) << "the arcade's mission";
}

// The game's tutorial plays the story's first room, and waits there for its mission.
TEST_F(ShippedMissions, OfTheTutorialCanBeDoneInTheFirstRoom) {
    const std::vector<ShippedLevel> levels = Levels();
    ASSERT_FALSE(levels.empty());
    const MissionSetting& first = *missions.front();
    ASSERT_EQ(first.id, Missions::firstMissionId);
    const auto matching = std::ranges::count_if(levels.front().reports, [&](const Report& report) {
        return std::get<0>(report) == first.actionType && std::get<1>(report) == first.objectType;
    });
    EXPECT_GE(matching, first.completeActionCount) << Name(first) << " in level " << levels.front().setting->id;
}

// Each level's objects count once, replays or not; a mission asks for at most what all the levels hold together.
TEST_F(ShippedMissions, ThatCountLevelActionsFindEnoughObjectsInTheLevels) {
    const std::vector<ShippedLevel> levels = Levels();
    ASSERT_FALSE(levels.empty());
    for (const MissionSetting* mission : MissionsOf<MissionSetting>()) {
        if (mission->id == Missions::masterMindMissionId) continue;
        if (mission->actionType == MissionActionType::Custom || mission->objectType == MissionObjectType::None) {
            ADD_FAILURE() << Name(*mission) << " counts nothing that a level reports";
            continue;
        }
        int total = 0;
        std::vector<std::string> found;
        for (const ShippedLevel& level : levels) {
            const auto count = std::ranges::count_if(level.reports, [&](const Report& report) {
                return std::get<0>(report) == mission->actionType && std::get<1>(report) == mission->objectType;
            });
            total += static_cast<int>(count);
            if (count) found.push_back(fmt::format("{} in level {}", count, level.setting->id));
        }
        EXPECT_GE(total, mission->completeActionCount)
            << Name(*mission) << " asks for " << mission->completeActionCount << " but the shipped levels hold "
            << (found.empty() ? std::string("none") : fmt::format("{}", fmt::join(found, ", ")));
        if (mission->requiredSkinId != -1) {
            EXPECT_TRUE(CanOwnPreset(mission->requiredSkinId, mission->id))
                << Name(*mission) << " wants a head that the player can never own: " << mission->requiredSkinId;
        }
    }
}

// A room that counts a tap for the missions beside the piece's own count would let one pat of Soot count for two rooms.
TEST_F(ShippedMissions, CountEachTapOnce) {
    for (const ShippedLevel& level : Levels()) {
        EXPECT_TRUE(level.tapsCountedTwice.empty())
            << "level " << level.setting->id
            << " counts one tap twice: " << fmt::format("{}", fmt::join(level.tapsCountedTwice, "; "));
    }
}

TEST_F(ShippedMissions, ThatCountLevelsOfAThemeFindEnoughLevelsOfIt) {
    const std::vector<ShippedLevel> levels = Levels();
    for (const auto* mission : MissionsOf<CompleteLevelsMissionSetting>()) {
        std::vector<int> ids;
        for (const ShippedLevel& level : levels) {
            if (level.setting->IsOfMissionLevelType(mission->levelType)) ids.push_back(level.setting->id);
        }
        EXPECT_GE(std::ssize(ids), mission->completeActionCount)
            << "mission " << mission->id << " asks for " << mission->completeActionCount << " "
            << EnumName(mission->levelType) << " levels, and these are: " << fmt::format("{}", ids);
    }
}

// A lantern can be rebuilt once each of its pieces is the fragment of a shipped level, to be found there or bought
// at the craft table.
TEST_F(ShippedMissions, ThatCountLanternsFindEnoughLanternsToRebuild) {
    std::set<std::string> fragments;
    for (const auto& level : story->storyLevels) {
        if (level && !level->fragmentId.empty()) fragments.insert(level->fragmentId);
    }
    const Value table = The<Assets>().ReadYaml("Scenes/MainWorld")["objects"]["CraftTable"]["Artefacts"];
    int buildable = 0;
    std::vector<std::string> missing;
    Object& holder = Load("{}");
    for (const Value& address : table.Need("artefacts").Items()) {
        const Object& lantern = The<Assets>().Load<Template>("Templates/" + address.Text())->Instantiate(&holder);
        ASSERT_TRUE(lantern.GetInTree<Artefact>(Hidden::Include)) << address.Text();
        // Its pieces are the items that its spots take.
        std::vector<std::string> lacking;
        for (const ItemTarget* spot : lantern.GetAllInTree<ItemTarget>(Hidden::Include)) {
            for (const UsedItemData& entry : spot->itemsData) {
                if (entry.item && !fragments.contains(entry.item->GetObject().name)) {
                    lacking.push_back(entry.item->GetObject().name);
                }
            }
        }
        if (lacking.empty()) {
            ++buildable;
        } else {
            missing.push_back(fmt::format("{} lacks {}", address.Text(), fmt::join(lacking, ", ")));
        }
    }
    for (const auto* mission : MissionsOf<CompleteArtefactMission>()) {
        EXPECT_GE(buildable, mission->completeActionCount)
            << "mission " << mission->id << " asks for " << mission->completeActionCount << " lanterns, but "
            << buildable << " can be rebuilt: no shipped level holds what they need ("
            << fmt::format("{}", fmt::join(missing, "; ")) << ")";
    }
}

// Every save of a matching look counts, so any count can be reached once the look can be put together.
TEST_F(ShippedMissions, ThatWantALookWantOneThatThePlayerCanPutTogether) {
    for (const auto* mission : MissionsOf<CustomizeCharacterMissionSetting>()) {
        const CharacterState& wanted = mission->character;
        for (const int part : {wanted.headId, wanted.upperBodyId, wanted.lowerBodyId}) {
            EXPECT_TRUE(part == -1 || CanOwnPreset(part, mission->id))
                << "mission " << mission->id << " wants part " << part << ", which the player can never own";
        }
        for (const int color : {wanted.primaryColorId, wanted.secondaryColorId}) {
            EXPECT_TRUE(color >= -1 && color < std::ssize(character->colors))
                << "mission " << mission->id << " wants colour " << color << ", and there is none such";
        }
    }
}

TEST_F(ShippedMissions, OfTheArcadeAsksForNoMoreGamesThanItHas) {
    const Value arcade = The<Assets>().ReadYaml("Scenes/Main")["objects"]["ArcadeGames"]["Arcade"];
    int games = 0;
    for (const Value& address : arcade.Need("puzzleSettings").Items()) {
        if (!The<Assets>().Load<PuzzleSceneSetting>(address.Text())->difficulties.empty()) ++games;
    }
    const auto found = std::ranges::find_if(
        missions, [](const auto& mission) { return mission->id == Missions::masterMindMissionId; });
    ASSERT_NE(found, missions.end());
    EXPECT_LE((*found)->completeActionCount, games) << "the arcade has " << games << " games to finish";
}

}  // namespace
}  // namespace orvex
