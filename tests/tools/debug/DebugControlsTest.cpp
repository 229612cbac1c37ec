/*
 * Starts the whole game as a developer does, calls the debug panel's operations directly and
 * checks labels, saved values and menus. Content and saved values are put in place before the
 * start; the panel and the controls are looked up after it. The unlock tests run on a copied
 * chapter map, with and without its closing level, and follow the result from the save to the
 * cards of the level map. One test needs no game and cuts a story built by hand.
 */
#include <filesystem>

#include "core/flow/StoryTest.h"
#include "core/pieces/Item.h"
#include "core/services/Quality.h"
#include "engine/canvas/Rectangle.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Clock.h"
#include "engine/text/Text.h"
#include "progression/crafting/Artefact.h"
#include "tools/debug/DebugControls.h"
#include "tools/debug/DebugControlsUI.h"
#include "tools/debug/FpsMonitor.h"
#include "tools/debug/StoryUnlock.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/map/LevelCard.h"
#include "ui/map/LevelSelect.h"

namespace orvex {
namespace {

using namespace engine;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The whole game, started as a developer starts it.
class DebugControlsTest : public StoryTest {
protected:
    /// Seven chapters with every level in its place, as tests/Assets/ChapterMap has them; without the story's closing
    /// level 59 when asked.
    void UseChapterMap(bool withClosingLevel) {
        // Files keep their paths below this folder, so Levels/Level5.yaml here would become
        // Settings/Levels/Level5.yaml in the test's world.
        const std::filesystem::path story = support::TestsPath("Assets/ChapterMap/Settings");
        for (const auto& file : std::filesystem::recursive_directory_iterator(story)) {
            if (!file.is_regular_file()) continue;
            const std::string relative = std::filesystem::relative(file.path(), story).string();
            std::string text = platform::DiskFolder(story).Read(relative);
            if (!withClosingLevel && relative == "Story.yaml") EraseClosingLevel(text);
            Write("Settings/" + relative, text);
        }
        // Written after the copy, so this setting stands over a copied one of the same path.
        Write("Settings/Levels/Level60.yaml", "{class: LevelSceneSetting, id: 60}");
        Write("Scenes/Level60.yaml", "{Level: {id: 60}, objects: {Rig: {use: Rooms/Rig}}}");
    }

    static void EraseClosingLevel(std::string& story) {
        // The comma goes with the path, so the list stays well formed. If the text is missing,
        // erase throws on the position npos, and the test fails rather than run with the closing
        // level still there.
        const std::string closing = ", Settings/Levels/Level59";
        story.erase(story.find(closing), closing.size());
    }

    void StartDeveloping(const std::string& sceneName = "") {
        support::StartDevelopmentGame(sceneName, [this] { Step(); });
    }

    // Needs a started game, since it goes through the UI manager's instance.
    static DebugControlsUI& Panel() { return *UIManager::Instance()->debugControlsUI->Get<DebugControlsUI>(); }
    // A pointer, as an ordinary start leaves the game without the component.
    static DebugControls* Controls() { return TheGame().GetObject().Get<DebugControls>(); }
    static std::string TextOf(const Ref<LocalizedText>& text) { return text->TextComponent()->text; }
};

TEST_F(DebugControlsTest, AnOrdinaryStartHasNoPanelAndNoControls) {
    StartInHub();
    EXPECT_FALSE(UIManager::Instance()->debugControlsUI->IsActive());
    EXPECT_EQ(Controls(), nullptr);
    EXPECT_EQ(The<Clock>().timeScale, 1);
}

TEST_F(DebugControlsTest, ADeveloperStartShowsTheClosedPanelWithFastForwardOff) {
    StartDeveloping();
    DebugControlsUI& panel = Panel();
    ASSERT_NE(Controls(), nullptr);
    EXPECT_EQ(panel.controls.Get(), Controls());
    EXPECT_TRUE(UIManager::Instance()->debugControlsUI->IsShown());
    EXPECT_FALSE(panel.menu->IsActive());
    EXPECT_EQ(panel.arrowButton->AnchoredPosition().x, 0);

    EXPECT_FALSE(panel.fastForwardToggle);
    EXPECT_EQ(TextOf(panel.fastForwardText), "fast forward: off");
    EXPECT_EQ(The<Clock>().timeScale, 1);
    panel.ToggleFastForward();
    EXPECT_EQ(TextOf(panel.fastForwardText), "fast forward: on");
    // On means ten times the normal speed; the second toggle must bring back 1.
    EXPECT_EQ(The<Clock>().timeScale, 10);
    panel.ToggleFastForward();
    EXPECT_EQ(The<Clock>().timeScale, 1);

    panel.ToggleMenu();
    EXPECT_TRUE(panel.menu->IsShown());
    EXPECT_EQ(panel.arrowButton->AnchoredPosition().x, DebugControlsUI::openArrowX);
    // Open, the arrow is turned half round. The angle is compared with a tolerance, as rotations
    // are floating-point values.
    EXPECT_NEAR(panel.arrowButton->GetObject().LocalEuler().z, 180, 0.01);
    panel.ToggleMenu();
    EXPECT_FALSE(panel.menu->IsActive());
    EXPECT_NEAR(panel.arrowButton->GetObject().LocalEuler().z, 0, 0.01);
}

TEST_F(DebugControlsTest, TheMonitorReadsTheFrameRateAndNamesTheQualityLevel) {
    StartDeveloping();
    DebugControlsUI& panel = Panel();
    EXPECT_FALSE(panel.fpsMonitor->GetObject().IsActive());
    EXPECT_EQ(TextOf(panel.fpsMonitorText), "fps monitor: off");

    panel.ToggleFpsCounter();
    EXPECT_EQ(TextOf(panel.fpsMonitorText), "fps monitor: on");
    EXPECT_TRUE(panel.autoQualityText->GetObject().IsShown());
    // The starting level is not fixed here, so the expected name is taken from the graphics: level
    // 2 must read High, and otherwise the label must read Medium.
    EXPECT_EQ(TextOf(panel.autoQualityText), The<Graphics>().Quality() == 2 ? "High" : "Medium");
    Wait(1.2f);
    EXPECT_EQ(panel.fpsMonitor->FramesPerSecond(), 60);
    EXPECT_EQ(TextOf(panel.fpsMonitor->text), "60 fps");
    // Raised by hand and checked without a wait: the label must follow the event at once, whatever
    // level the graphics are at.
    Quality::OnQualitySet.Raise(0);
    EXPECT_EQ(TextOf(panel.autoQualityText), "Low");

    panel.ToggleFpsCounter();
    EXPECT_FALSE(panel.fpsMonitor->GetObject().IsActive());
    EXPECT_EQ(TextOf(panel.fpsMonitorText), "fps monitor: off");
}

TEST_F(DebugControlsTest, TheControlsFollowTheArtefactOnTheTable) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    StartDeveloping();
    const DebugControls& controls = *Controls();
    ASSERT_TRUE(controls.artefact);
    // Hidden items count too. The check that there are more than none keeps the comparison from
    // passing on two empty lists.
    const std::size_t items = controls.artefact->GetObject().GetAllInTree<Item>(Hidden::Include).size();
    EXPECT_GT(items, 0u);
    EXPECT_EQ(controls.artefactItems.size(), items);

    // Outside the craft screen the items stay where they are.
    Panel().CollectArtefactItems();
    // Leaves time for a collection to reach the save, had one begun by mistake.
    Wait(0.2f);
    EXPECT_THAT(Saved(Model::COLLECTED_FRAGMENTS), IsEmpty());
}

TEST_F(DebugControlsTest, TheControlsFollowTheLevelAndCompleteIt) {
    StartDeveloping("Level60");
    ASSERT_TRUE(Controls()->level);
    EXPECT_EQ(Controls()->level.Get(), TheGame().level.Get());
    Panel().CompleteLevel();
    EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::LEVEL_COMPLETE);
}

TEST_F(DebugControlsTest, CompletingWithoutALevelDoesNothing) {
    StartDeveloping();
    Panel().CompleteLevel();
    // A completion screen that opened late would still be caught after this wait.
    Wait(0.5f);
    EXPECT_NE(UIManager::Instance()->CurrentMenuType(), UIMenuType::LEVEL_COMPLETE);
}

TEST_F(DebugControlsTest, TheArtefactsGoRoundFromTheLastToTheFirst) {
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    StartDeveloping();
    // The panel sets itself up only after its delay, so the label is read a little later than
    // that.
    Wait(DebugControlsUI::debugInitDelay + 0.2f);
    DebugControlsUI& panel = Panel();
    EXPECT_EQ(TextOf(panel.artefactText), "Artefact: 0");
    // Set by hand to come near the end of the round: the toggles then go from 5 to 6 and from 6 to
    // 0.
    panel.currentArtefactId = 5;
    panel.ToggleArtefact();
    EXPECT_EQ(TextOf(panel.artefactText), "Artefact: 6");
    EXPECT_EQ(Saved(Model::CURRENT_ARTEFACT), 6);
    panel.ToggleArtefact();
    EXPECT_EQ(panel.currentArtefactId, 0);
    EXPECT_EQ(TextOf(panel.artefactText), "Artefact: 0");
    EXPECT_EQ(Saved(Model::CURRENT_ARTEFACT), 0);
    // Back at artefact 0, the save holds -1 as the last completed one, one below the first id.
    EXPECT_EQ(Saved(Model::LAST_COMPLETED_ARTEFACT), -1);
}

/// The story's closing level, and where it lies among the chapters' own levels.
struct Unlock {
    // Becomes the end of the test's name, where GoogleTest takes letters, digits and underscores
    // but no spaces.
    const char* name;
    bool withClosingLevel;
    int lastId;
    int lastOrder;
    // Counts alternative levels as well, which is why it is greater than the last id.
    std::size_t storyLength;
};

class UnlockLevelsTest : public DebugControlsTest, public testing::WithParamInterface<Unlock> {};

TEST_P(UnlockLevelsTest, LeavesASaveThatTheMapShowsUnlocked) {
    const Unlock& unlock = GetParam();
    // Content first, then the save, then the start, so that the game comes up with both.
    UseChapterMap(unlock.withClosingLevel);
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    StartDeveloping();
    Panel().UnlockLevels();

    std::vector<int> story;
    // The expected ids come from the settings that the game loaded, so the save must match them in
    // order and not just in number. The fixed length guards against a story that loaded short.
    for (const auto& level : TheGame().sceneSettings->storyLevels) story.push_back(level->id);
    ASSERT_THAT(story, SizeIs(unlock.storyLength));
    EXPECT_EQ(Saved(Model::UNLOCKED_LEVELS), story);
    EXPECT_EQ(Saved(Model::LAST_LEVEL_ID_COMPLETE), unlock.lastId);
    EXPECT_EQ(Saved(Model::LAST_LEVEL_ORDER_COMPLETE), unlock.lastOrder);

    UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, false);
    AwaitUncovered();
    Wait(0.5f);
    const LevelSelect& map = *UIManager::Instance()->GetMenu(UIMenuType::LEVEL_SELECT).As<LevelSelect>();
    std::vector<bool> unlocked;
    for (int card = 0; card < std::ssize(map.Cards().cards); ++card) {
        // The lock is found by the card's id, the card itself by its position. A card counts as
        // unlocked when its flag is set and its lock is hidden, so one that knows its state but
        // does not show it fails.
        const std::string lock = fmt::format("LevelCard{}/Circle/Body/Lock", map.Cards().cards[card].id);
        unlocked.push_back(map.CardAt(card)->isUnlocked && !Find(lock).IsActive());
    }
    // Each(true) also holds for an empty list, so the number of cards must be checked as well.
    EXPECT_THAT(unlocked, SizeIs(unlock.storyLength));
    EXPECT_THAT(unlocked, Each(true));
    EXPECT_TRUE(map.SelectedLevel());
}

INSTANTIATE_TEST_SUITE_P(Story, UnlockLevelsTest,
                         testing::Values(Unlock{"ToItsClosingLevel", true, 59, 59, 72},
                                         // A story still being written ends, for now, with the last chapter's boss.
                                         Unlock{"WithoutItsClosingLevel", false, 58, 58, 71}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DebugControlsTest, WithoutTheClosingLevelEveryStoryLevelIsUnlockedEvenAnAlternativeAfterTheLast) {
    UseChapterMap(false);
    // Written after the chapter map, so that this setting of level 58 is the one in force.
    Write("Settings/Levels/Level58.yaml",
          "{class: LevelSceneSetting, id: 58, levelType: Boss, alternativeLevel: Settings/Levels/Level114}");
    Write("Settings/Levels/Level114.yaml", "{class: LevelSceneSetting, id: 114, levelType: Alternative}");
    Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
    StartDeveloping();
    Panel().UnlockLevels();

    const std::vector<int> unlocked = Saved(Model::UNLOCKED_LEVELS);
    // The 71 levels of the story without its closing level, and the alternative added here.
    ASSERT_THAT(unlocked, SizeIs(72));
    EXPECT_EQ(unlocked.back(), 114);
    // The alternative comes last in the list but does not become the last completed level; that
    // stays the boss.
    EXPECT_EQ(Saved(Model::LAST_LEVEL_ID_COMPLETE), 58);
}

TEST(StoryUnlockTest, StopsAtTheClosingLevelAndTakesAllWithoutIt) {
    SceneSettings story;
    // Out of numerical order on purpose: the cut goes by place in the list. Through 59 it keeps
    // 60, 5 and 59 and drops 7, though 7 is the smaller number; 58 is not in the list, so all four
    // stay.
    for (const int id : {60, 5, 59, 7}) {
        auto level = std::make_shared<LevelSceneSetting>();
        level->id = id;
        story.storyLevels.push_back(level);
    }
    EXPECT_EQ(StoryLevelsThrough(story, 59), (std::vector<int>{60, 5, 59}));
    EXPECT_EQ(StoryLevelsThrough(story, 58), (std::vector<int>{60, 5, 59, 7}));
    // This story has levels but no chapters, and its end reads -1 even though 59 is listed.
    EXPECT_EQ(StoryEndLevelId(story), -1);
}

TEST_F(DebugControlsTest, APanelButtonMustCallAnOperationOfThePanel) {
    StartDeveloping();
    // The objects that the fields name are declared in the same text, which leaves the misspelt
    // call as the mistake to report.
    const std::string mistake = MistakeIn(R"(
objects:
  Tools:
    rect: {}
    Button: {}
    DebugControlsUI:
      fastForwardText: Tools/Label
      arrowButton: Tools
      menu: Tools
      artefactText: Tools/Label
      fpsMonitorText: Tools/Label
      autoQualityText: Tools/Label
      fpsMonitor: Tools/Meter
      buttons: [{button: Tools, call: ToggleMenus}]
    objects:
      Label: {rect: {}, Label: {}, LocalizedText: {}}
      Meter: {FpsMonitor: {text: Tools/Label}}
)");
    EXPECT_THAT(mistake, HasSubstr("did you mean 'ToggleMenu'?"));
}

}  // namespace
}  // namespace orvex
