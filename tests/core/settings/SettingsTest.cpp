/*
 * Checks how settings load from YAML and whether the shipped ones fit together. The first five
 * tests write small assets into the test world through From and pin the lookups, the choice of
 * class and the error texts that come out of loading them. The last three load the shipped assets
 * through Shipped and follow ids, part numbers, text keys and sound names from one asset to
 * another, so they can fail after a change of content alone.
 */
#include <fmt/core.h>

#include "core/settings/CharacterSettings.h"
#include "core/settings/DailyChallengeSettings.h"
#include "core/settings/DialogueSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/MissionSetting.h"
#include "core/settings/SceneSettings.h"
#include "core/settings/TextTable.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Clip.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using engine::Asset;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SettingsTest : support::WorldTest {
    // Takes the address with its extension, as From passes it, or without, as the tests of the
    // shipped settings do.
    template <class T>
    static Asset<T> Shipped(std::string_view address) {
        return engine::The<engine::Assets>().Load<T>(address);
    }

    template <class T>
    Asset<T> From(std::string_view yaml) {
        // The counter gives each call a file of its own, Written0.yaml and then Written1.yaml, so
        // two assets written in one test don't replace each other.
        const std::string address = fmt::format("Settings/Written{}.yaml", written++);
        Write(address, yaml);
        return Shipped<T>(address);
    }

    // Keeps order and repeats, so that ElementsAre can check both. Every entry must be non-null,
    // since it is dereferenced.
    static std::vector<int> Ids(const auto& scenes) {
        std::vector<int> ids;
        for (const auto& scene : scenes) ids.push_back(scene->id);
        return ids;
    }

    int written = 0;
};

TEST_F(SettingsTest, TheStoryOrderPutsEachAlternativeAfterItsLevel) {
    // Written before the catalogue, which names it by address in two chapters and is loaded as
    // soon as From has written it.
    Write("Settings/Twice.yaml", "{class: LevelSceneSetting, id: 2}");
    const auto catalogue = From<SceneSettings>(R"(
chapters:
  - levels: [{id: 1, alternativeLevel: {id: 102}}, Settings/Twice]
  - levels: [Settings/Twice, {id: 3, alternativeLevel: {id: 103}}]
challengeLevels: [{id: 114}]
cinametics: [{id: 1}, {id: 9}]
)");
    // Level 2 stands in both chapters but is listed once, at its first place.
    EXPECT_THAT(Ids(catalogue->storyLevels), ElementsAre(1, 102, 2, 3, 103));
    // Story levels come first, then challenge levels, then cinematics. Id 1 appears twice because
    // a level and a cinematic may share a number.
    EXPECT_THAT(Ids(catalogue->allScenes), ElementsAre(1, 102, 2, 3, 103, 114, 1, 9));
    // Chapters count from 0, so this is the second one. Its own list keeps the level it shares
    // with the first chapter and leaves out alternative 103.
    EXPECT_THAT(Ids(catalogue->GetChapterLevels(1)), ElementsAre(2, 3));
    // Level 103 is the story's second alternative, after 102, which makes its order 1. Level 3 is
    // no alternative and yields 0.
    EXPECT_EQ(catalogue->GetAlternativeLevelOrder(103), 1);
    EXPECT_EQ(catalogue->GetAlternativeLevelOrder(3), 0);
    // The type settles which scene an id means: 1 is also a level, and 9 is only a cinematic, so
    // asking for it as a level gives null.
    EXPECT_EQ(catalogue->GetSceneSettingById<CinematicSetting>(1), catalogue->cinametics[0]);
    EXPECT_FALSE(catalogue->GetSceneSettingById<LevelSceneSetting>(9));
}

TEST_F(SettingsTest, ABoardIsLookedForInTheArcadeFirst) {
    const auto puzzle = From<PuzzleSceneSetting>(
        "{id: 0, puzzleName: Dune, difficulties: [{difficultyId: 4}], otherDifficulties: [{difficultyId: 4}, "
        "{difficultyId: 5}]}");
    // Difficulty 4 is in both lists. Comparing pointers rather than ids shows which entry was
    // returned.
    EXPECT_EQ(puzzle->GetDifficulty(4), puzzle->difficulties[0]);
    EXPECT_EQ(puzzle->GetDifficulty(5), puzzle->otherDifficulties[1]);
    EXPECT_FALSE(puzzle->GetDifficulty(6));
}

TEST_F(SettingsTest, AMissionLoadsAsTheKindThatItNames) {
    // Loaded as the base type; the class key picks the derived one. The cast gives null for any
    // other kind, and the assertion below then stops the test before the pointer is used.
    const auto mission = std::dynamic_pointer_cast<const CustomizeCharacterMissionSetting>(From<MissionSetting>(R"(
class: CustomizeCharacterMissionSetting
id: 3
character: {headId: -1, upperBodyId: 3, lowerBodyId: -1, primaryColorId: -1, secondaryColorId: 0}
)"));
    ASSERT_TRUE(mission);
    // A part of -1 accepts any value, so 5, 1 and 7 pass. Upper body 3 and secondary colour 0 must
    // match exactly: 0 is a real demand, and the next line fails on it alone.
    EXPECT_TRUE(mission->IsMatching({5, 3, 1, 7, 0}));
    EXPECT_FALSE(mission->IsMatching({5, 3, 1, 7, 1}));
    EXPECT_THAT([&] { From<MissionSetting>("{class: CinematicSetting, id: 1}"); },
                ThrowsMessage<engine::ContentError>(HasSubstr("expected a MissionSetting")));
}

TEST_F(SettingsTest, APartBelongsToTheFirstPresetThatUsesIt) {
    const auto robot = From<CharacterSettings>("presets: [{}, {headId: 7}, {headId: 7, lowerBodyId: 7}]");
    // Preset ids are positions from 0. Head 7 is in presets 1 and 2, and the lower one wins; a
    // part that no preset uses gives -1.
    EXPECT_EQ(robot->GetPresetId(BodyPart::Head, 7), 1);
    EXPECT_EQ(robot->GetPresetId(BodyPart::LowerBody, 7), 2);
    EXPECT_EQ(robot->GetPresetId(BodyPart::UpperBody, 7), -1);
    // For a whole preset the number is returned as it came, even though only three presets exist
    // here.
    EXPECT_EQ(robot->GetPresetId(BodyPart::Preset, 7), 7);
}

TEST_F(SettingsTest, ASpeakerMustBeInTheCastAndHaveAName) {
    // Each pair holds the YAML and a part of the error it must raise. The number between colons is
    // the line of the mistake, so the line break in the first text matters. Names are matched by
    // case, and a speaker's text key is its id followed by "Character".
    const std::pair<std::string, std::string> cases[] = {
        {"dialogueCharacters: [{characterId: wick}]\ndialogueSettings: [{id: 1, leftCharacter: Wick}]",
         ":2: unknown character 'Wick'; did you mean 'wick'?"},
        {"dialogueCharacters: [{characterId: tansi}]", ":1: unknown text key 'tansiCharacter'; did you mean 'tansy"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { From<DialogueSettings>(mistake.first); },
                    ThrowsMessage<engine::ContentError>(HasSubstr(mistake.second)));
    }
}

TEST_F(SettingsTest, TheShippedSettingsAgreeWithOneAnother) {
    const auto game = Shipped<GameSettings>("Settings/Game");
    const auto story = Shipped<SceneSettings>("Settings/Story");
    const auto robot = Shipped<CharacterSettings>("Settings/Character");
    const auto texts = Shipped<TextTable>("English");

    EXPECT_EQ(game->alternativeLevelCosts.size(), story->alternativeLevels.size());
    for (const auto& level : story->storyLevels) {
        // Pads to two digits: level 3 needs Level03Name, level 102 needs Level102Name.
        EXPECT_TRUE(texts->Find(fmt::format("Level{:02}Name", level->id))) << level->id;
        EXPECT_TRUE(robot->HasPart(level->reward.skinReward)) << level->id;
    }
    for (int id = 0; id < std::ssize(robot->presets); ++id) EXPECT_TRUE(robot->GetPartSettings(id)) << id;
}

// The interface makes these keys of a number in the settings; a missing one would show as "null".
TEST_F(SettingsTest, EveryTextThatTheShippedSettingsNameByNumberExists) {
    const auto story = Shipped<SceneSettings>("Settings/Story");
    const auto robot = Shipped<CharacterSettings>("Settings/Character");
    const auto daily = Shipped<DailyChallengeSettings>("Settings/DailyChallenges");
    const auto texts = Shipped<TextTable>("English");
    std::vector<std::string> keys;
    for (int chapter = 0; chapter < std::ssize(story->chapters); ++chapter) {
        // The two keys count differently: the first chapter needs chapter1Name but artefact0.
        keys.push_back(fmt::format("chapter{}Name", chapter + 1));
        keys.push_back(fmt::format("artefact{}", chapter));
    }
    for (const auto& level : story->alternativeLevels) keys.push_back(fmt::format("Level{:02}Name", level->id));
    for (int preset = 0; preset < std::ssize(robot->presets); ++preset)
        keys.push_back(fmt::format("skin{}", preset + 1));
    for (const auto& challenge : daily->challenges) {
        keys.push_back(fmt::format("dailyChallenge{}", challenge->id));
        keys.push_back(fmt::format("dailyChallengeDescription{}", challenge->id));
    }
    const std::vector<std::string> missions = engine::The<engine::Assets>().Labelled("Missions");
    // With no missions the loop below would add no keys, and the test would pass without checking
    // any.
    ASSERT_THAT(missions, testing::Not(testing::IsEmpty()));
    for (const std::string& address : missions) {
        const auto mission = Shipped<MissionSetting>(address);
        keys.push_back(fmt::format("mission{}", mission->id));
        keys.push_back(fmt::format("missionDescription{}", mission->id));
    }
    for (const std::string& key : keys) EXPECT_TRUE(texts->Find(key)) << key;
}

// An id of any folder loads, and one of the wrong folder would only be left out of its playlist.
TEST_F(SettingsTest, TheShippedScenesListEachSoundUnderItsOwnKind) {
    const auto expectIn = [](std::string_view folder, const std::vector<Sound>& sounds) {
        for (const Sound& sound : sounds) {
            // Nothing is put between the parts, so the folder has to bring its own closing
            // separator.
            const std::string address = fmt::format("{}{}{}", folder, sound.soundId, engine::Clip::extension);
            EXPECT_TRUE(engine::The<engine::Assets>().Find(address)) << address;
        }
    };
    const auto story = Shipped<SceneSettings>("Settings/Story");
    // Covers challenge levels and cinematics as well as the story's levels.
    for (const auto& scene : story->allScenes) {
        expectIn(Sound::ambientMusicFolder, scene->ambientMusic);
        expectIn(Sound::ambientSfxFolder, scene->ambientSfx);
        expectIn(Sound::dronesFolder, scene->dronesSfx);
    }
}

}  // namespace
}  // namespace orvex
