/*
 * Runs CheckStory over whole sets of asset folders and compares the mistakes it returns. The
 * shipped folders must give none, while a folder of broken assets laid over them must give four in
 * a fixed order. The last test pins the ranges of dialogue ids that keep scenes apart.
 */
#include <gmock/gmock.h>

#include "core/settings/SceneSettings.h"
#include "core/settings/StoryCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace orvex {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each call builds its own world, so assets loaded for one set of folders can't reach the next.
// Assets must be installed before The can find it.
std::vector<std::string> MistakesOfStory(std::vector<std::filesystem::path> folders) {
    World world;
    world.Install<Assets>(std::move(folders));
    return CheckStory(*The<Assets>().Load<SceneSettings>("Settings/Story"));
}

TEST(StoryCheck, PassesTheShippedStory) {
    EXPECT_THAT(MistakesOfStory(Assets::ProgramFolders()), IsEmpty());
}

// Each mistake names its file, and its line where it has one, and says what would mend it.
TEST(StoryCheck, NamesThePageThatLacksPlacesTheDialogueOfTwoRoomsTheReplayedPickUpAndTheLineALanguageLacks) {
    std::vector<std::filesystem::path> folders = Assets::ProgramFolders();
    // Goes in front so that its files are found before the shipped ones, which supply the rest.
    folders.insert(folders.begin(), support::TestsPath("Assets/BrokenStory"));
    // The last mistake is compared whole, the others by the parts given.
    EXPECT_THAT(MistakesOfStory(folders),
                ElementsAre(AllOf(HasSubstr("Templates/Screens/ChapterMap.yaml:6: "),
                                  HasSubstr("Page0 has 2 levelPositions, and chapter 1 (Ember) needs 3, for its 3 "
                                            "levels and 0 alternatives: add 1")),
                            HasSubstr("Level171.yaml: dialogue 17000 is used by Level170 and Level171"),
                            AllOf(HasSubstr("Scenes/Level172.yaml:3: "),
                                  HasSubstr("Shard.FragmentCollect is also raised when a replay finds the fragment "
                                            "taken")),
                            "Language/Spanish.txt: dialogue 17200 lacks dialogue17200_2_ch0"));
}

TEST(StoryCheck, GivesEachSceneAHundredIdsOfItsOwn) {
    // A level's first id is its number times 100. Cinematics start 20000 higher, so cinematic 1
    // gets 100 + 20000 = 20100.
    EXPECT_EQ(DialogueIds::First(2, false), 200);
    EXPECT_EQ(DialogueIds::First(102, false), 10200);
    EXPECT_EQ(DialogueIds::First(1, true), 20100);
    // Room 10's ids end where room 11's begin, and neither reaches room 102's or the cinematics'.
    EXPECT_TRUE(DialogueIds::Owns(10, false, 1099));
    EXPECT_FALSE(DialogueIds::Owns(10, false, 1100));
    EXPECT_TRUE(DialogueIds::Owns(11, false, 1100));
    EXPECT_FALSE(DialogueIds::Owns(158, false, DialogueIds::First(1, true)));
}

}  // namespace
}  // namespace orvex
