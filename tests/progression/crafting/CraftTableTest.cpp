/*
 * Plays the hub's craft table in a running game: fragments are bought, placed and saved, a lantern
 * is completed, and its tutorial starts and ends. The fixture's constructor writes the level
 * settings, and StartWith then seeds the save and starts the game, so other seeding has to come
 * before it. Most tests go on to open the craft screen and compare up to three views of the same
 * state: what the table reports, which scene objects are active and what the save file holds. The
 * waits are part of the checks, since menus, locks and banners change over time.
 */
#include "core/flow/StoryTest.h"
#include "core/inventory/Inventory.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Scenes.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"
#include "progression/crafting/Artefact.h"
#include "progression/crafting/Artefacts.h"
#include "progression/crafting/CraftMenu.h"
#include "progression/crafting/CraftingTutorial.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;

/// The story of `StoryTest`, whose first chapter hides the Ember Lantern's glass, bulb and gem in levels 60, 5 and 7,
/// and whose boss is level 21. The hub's own craft table stands in the hub.
class CraftTableTest : public StoryTest {
protected:
    // These settings have to exist before a test body calls Start, so the constructor writes them.
    // Level 5 names level 102 as its alternative, which gives the paid collecting a level without
    // a fragment to pass over.
    CraftTableTest() {
        Write("Settings/Level60.yaml",
              "{class: LevelSceneSetting, id: 60, fragmentId: EmberGlass, preCinematic: Settings/Cinematic91}");
        Write("Settings/Level5.yaml",
              "{class: LevelSceneSetting, id: 5, fragmentId: EmberBulb, alternativeLevel: Settings/Level102}");
        Write("Settings/Level7.yaml", "{class: LevelSceneSetting, id: 7, fragmentId: EmberGem}");
    }

    /// In the hub, at that step of the game's tutorial, with those fragments.
    void StartWith(std::vector<FragmentData> fragments, int tutorialStep = Game::stepDone) {
        // Both values are seeded before Start, so that the game comes up with them already in its
        // save.
        Given(Model::COLLECTED_FRAGMENTS, std::move(fragments));
        Given(Model::GAME_TUTORIAL_STEP, tutorialStep);
        Start();
        AwaitUncovered();
    }
    void OpenCraft() {
        UIManager::Instance()->GotoMenu(UIMenuType::CRAFT, true);
        // The tests read the screen's objects right after this call, so the menu change gets a
        // second to finish.
        Wait(1);
    }
    // SetData replaces the whole list, so the three ordinary levels are named along with boss
    // level 21.
    void UnlockBoss() { Model::SetData(Model::UNLOCKED_LEVELS, {60, 5, 7, 21}, true); }

    static Artefacts& Table() { return *Artefacts::Instance(); }
    static Artefact& Lantern() { return *Table().CurrentArtefact(); }
    // Hidden objects are included because many checks ask whether something is inactive. A path
    // that matches nothing or several objects throws with the count, so a test can't quietly read
    // the wrong one.
    static Object& Find(std::string_view path) {
        const std::vector<Object*> found = FindObjects(path, Hidden::Include);
        if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects match {}", found.size(), path));
        return *found.front();
    }
    /// Whether the fragment is in the save file as placed.
    bool SavedAsUsed(std::string_view id) {
        // Reads the save rather than the table, so a fragment that is placed but not yet written
        // gives false. So does one without a record.
        const std::vector<FragmentData> saved = Saved(Model::COLLECTED_FRAGMENTS);
        const auto found = std::ranges::find(saved, id, &FragmentData::id);
        return found != saved.end() && found->used;
    }

    // Subscriptions to the static completion event are made in this object's name.
    Referent listener;
};

// Calls the table directly, without the window, to follow one lantern from a single placed
// fragment to completion. The counts and prices must move in step with the records.
TEST_F(CraftTableTest, TheHelpOnlyExplainsUntilTheBossIsOpenThenSellsTheMissingFragmentsAndTheirPlacing) {
    StartWith({{"EmberGlass", 60, true}});
    OpenCraft();
    ASSERT_EQ(Table().ArtefactId(), 0);
    EXPECT_TRUE(Table().CanUseHelp());
    EXPECT_FALSE(Table().CanCollect());
    // The text is missing over total: the glass is found, so the bulb and the gem are the 2 of 3.
    EXPECT_EQ(Table().GetUnCollectedFragmentCountText(), "2/3");

    UnlockBoss();
    EXPECT_TRUE(Table().CanCollect());
    // Assembling needs a fragment that is collected but not placed. The glass is already in and
    // the other two are not found yet, so there is nothing to assemble.
    EXPECT_FALSE(Table().CanAssemble());
    // Two missing fragments at 30 each make 60. The placed glass adds nothing to the price.
    EXPECT_EQ(Table().GetCollectArtefactCost(), 2 * 30);
    Table().CollectArtefact();
    // Level 102 hides nothing: no record without a name is made.
    const std::vector<FragmentData> saved = Saved(Model::COLLECTED_FRAGMENTS);
    // The comparison includes order: the old record stays in front and the bought ones follow,
    // still unplaced and each with its own level's id.
    EXPECT_EQ(saved,
              (std::vector<FragmentData>{{"EmberGlass", 60, true}, {"EmberBulb", 5, false}, {"EmberGem", 7, false}}));
    EXPECT_EQ(Table().GetUnusedFragmentCountText(), "2/3");
    // Placing has its own price of 10 a fragment, so the bulb and the gem cost 20.
    EXPECT_EQ(Table().GetArtefactCost(), 2 * 10);
    EXPECT_FALSE(Table().CanCollect());

    Table().AssembleArtefact();
    EXPECT_EQ(Lantern().UsedItemsCount(), 3);
    EXPECT_TRUE(Table().IsArtefactComplete());
    EXPECT_TRUE(Find("BulbSpot/Placed").IsActive());
    EXPECT_TRUE(Find("GemSpot/Placed").IsActive());
    EXPECT_TRUE(Find("Content/Blaze").IsActive());
    EXPECT_FALSE(Table().HasUnusedFragments());
}

TEST_F(CraftTableTest, TheHelpWindowChargesForTheMissingFragmentsAndThenOffersTheirPlacing) {
    StartWith({{"EmberGlass", 60, true}});
    UnlockBoss();
    // Adds the difference to 200, so the sums below hold whatever balance the game starts with.
    Model::AddCurrency(CurrencyType::Battery, 200 - Model::GetCurrency(CurrencyType::Battery), true);
    OpenCraft();
    // Raises the button's click event itself, without pointer input. The wait in front lets the
    // window or screen from the previous step settle first.
    const auto press = [this](std::string_view path) {
        Wait(1);
        Find(path).Get<Button>()->OnClick.Raise();
    };
    press("Craft/Content/Help");
    ASSERT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::HELP);
    Wait(1);
    EXPECT_EQ(Find("HelpWindow/Frame/Banner/Title").Get<LocalizedText>()->textId.id, "collectTitle");
    press("HelpWindow/Frame/Body/HelpAction");
    Wait(1);
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 200 - 2 * 30);
    EXPECT_EQ(Table().GetUnusedFragmentCountText(), "2/3");

    press("Craft/Content/Help");
    Wait(1);
    // The same Help button now leads to another offer: nothing is left to collect, so the window
    // turns to placing.
    EXPECT_EQ(Find("HelpWindow/Frame/Banner/Title").Get<LocalizedText>()->textId.id, "assembleTitle");
    press("HelpWindow/Frame/Body/HelpAction");
    Wait(1);
    // The two charges add up: 200 - 60 leaves 140 after collecting, and 140 - 20 leaves 120 after
    // placing.
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 200 - 2 * 30 - 2 * 10);
    EXPECT_EQ(Lantern().UsedItemsCount(), 3);
}

TEST_F(CraftTableTest, TheLastFragmentCompletesOnceAndTheScreenCelebratesAfterItsLock) {
    StartWith({{"EmberGlass", 60, true}, {"EmberBulb", 5, true}, {"EmberGem", 7, false}});
    // Starting from -1 makes the 0 expected further down proof of a write, as the lantern's own id
    // is 0.
    Model::SetData(Model::LAST_COMPLETED_ARTEFACT, -1, true);
    int completions = 0;
    // The comparison adds 1 for lantern 0 and 0 for another id, so the total counts this lantern's
    // completions alone.
    Artefacts::OnArtefactComplete.Add(&listener, [&](int id) { completions += id == 0; });
    OpenCraft();
    EXPECT_EQ(Lantern().UsedItemsCount(), 2);
    EXPECT_TRUE(Find("BulbSpot/Placed").IsActive());
    // Two of three placed gives the glow; the blaze is kept for the full set.
    EXPECT_TRUE(Find("Content/Glow").IsActive());
    EXPECT_FALSE(Find("Content/Blaze").IsActive());
    EXPECT_FALSE(Table().IsArtefactComplete());

    Table().AssembleArtefact();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Table().IsArtefactComplete());
    EXPECT_FALSE(Lantern().ContentRotator()->isEnabled);
    EXPECT_EQ(Saved(Model::LAST_COMPLETED_ARTEFACT), 0);
    EXPECT_TRUE(UIManager::Instance()->Locked());
    // The banner must be absent at 3.9 seconds and present at 4.2. The lock outlasts it and is
    // gone by 4.7, so the player can't leave in the middle of the celebration.
    Wait(3.9f);
    EXPECT_FALSE(Find("Craft/Content/Banner").IsActive());
    Wait(.3f);
    EXPECT_TRUE(Find("Craft/Content/Banner").IsActive());
    EXPECT_TRUE(UIManager::Instance()->Locked());
    Wait(.5f);
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_TRUE(Find("Embers").IsActive());

    // Leaving and coming back shows it complete, and announces nothing again.
    UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, true);
    Wait(1);
    OpenCraft();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Lantern().IsActive());
    EXPECT_TRUE(Find("Craft/Content/Banner").IsActive());
}

TEST_F(CraftTableTest, ASavedLanternComesBackCompleteWithoutBeingCompletedAgain) {
    StartWith({{"EmberGlass", 60, true}, {"EmberBulb", 5, true}, {"EmberGem", 7, true}});
    // The mark is set above this lantern's id of 0, so a wrong overwrite would show as a drop from
    // 3 to 0.
    Model::SetData(Model::LAST_COMPLETED_ARTEFACT, 3, true);
    int completions = 0;
    Artefacts::OnArtefactComplete.Add(&listener, [&](int) { ++completions; });
    OpenCraft();
    EXPECT_TRUE(Table().IsArtefactComplete());
    EXPECT_EQ(Lantern().UsedItemsCount(), 3);
    EXPECT_TRUE(Find("Content/Blaze").IsActive());
    EXPECT_FALSE(Lantern().IsActive());
    // Rebuilding the lantern from its records must not raise the event, though the table already
    // reports it complete.
    EXPECT_EQ(completions, 0);
    // A later lantern done already keeps its mark.
    Table().ArtefactComplete(0);
    // The direct call does raise the event, but the saved mark keeps the higher id.
    EXPECT_EQ(Saved(Model::LAST_COMPLETED_ARTEFACT), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(CraftTableTest, ASavedLanternBeyondTheLastLeavesTheLastOnTheTable) {
    Given(Model::CURRENT_ARTEFACT, 12);
    StartWith({});
    OpenCraft();
    EXPECT_EQ(Table().ArtefactId(), Table().ArtefactCount() - 1);
    EXPECT_EQ(Lantern().id, Table().ArtefactCount() - 1);
    // {0} is used twice, so the text reads total over total: with an empty record every fragment
    // of the lantern is missing.
    EXPECT_EQ(Table().GetUnCollectedFragmentCountText(), fmt::format("{0}/{0}", Lantern().TargetCount()));
    // The story has no such chapter: nothing is bought, and nothing breaks.
    Table().CollectArtefact();
    EXPECT_TRUE(Saved(Model::COLLECTED_FRAGMENTS).empty());
}

// A drop that springs back should not come as a surprise: while the bulb is carried, its spot glints only from the
// headings where the open front lets it in.
TEST_F(CraftTableTest, ACarriedFragmentsSpotGlintsOnlyWhereTheLanternLetsItIn) {
    StartWith({{"EmberBulb", 5, false}});
    OpenCraft();
    const Object& glint = Find("BulbSpot/Ready");
    const Ref<Item> bulb = Find("EmberBulb").Get<Item>();
    struct Heading {
        int snap;
        bool open;
    };
    for (const auto [snap, open] :
         {Heading{0, true}, Heading{2, true}, Heading{8, false}, Heading{5, false}, Heading{14, true}}) {
        // Each heading is tried with a full pickup and release. The glint must be off before the
        // pickup, which also shows that the previous release cleared it.
        Lantern().ContentRotatorSnap()->SetPosition(snap, true);
        Wait(.2f);
        EXPECT_FALSE(glint.IsActive()) << snap;
        Inventory::OnItemPickup.Raise(bulb, true);
        Wait(.1f);
        EXPECT_EQ(glint.IsActive(), open) << snap;
        Inventory::OnItemPickup.Raise(bulb, false);
        Wait(.1f);
    }
}

TEST_F(CraftTableTest, LeavingTheTableWritesThePlacedFragments) {
    StartWith({{"EmberGlass", 60, false}});
    OpenCraft();
    EXPECT_TRUE(Lantern().IsActive());
    EXPECT_TRUE(Table().HasUnusedFragments());
    // This call does more than ask: half a second later the glass counts as used, with no other
    // step in between.
    ASSERT_TRUE(Find("GlassSpot").Get<ItemTarget>()->CanPlaceItem(Find("EmberGlass").Get<Item>()));
    Wait(.5f);
    EXPECT_EQ(Lantern().UsedItemsCount(), 1);
    // Until the player leaves the table the placing is not in the save; the menu change below
    // writes it.
    EXPECT_FALSE(SavedAsUsed("EmberGlass"));
    UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, true);
    Wait(.5f);
    EXPECT_TRUE(SavedAsUsed("EmberGlass"));
    EXPECT_FALSE(Lantern().IsActive());
}

TEST_F(CraftTableTest, TheTutorialStartsOnlyAtItsStepAndPassesOverAFragmentThatIsNotThere) {
    StartWith({}, Game::stepCraftTutorial);
    OpenCraft();
    auto& tutorial = *Find("EmberLantern/Tutorial").Get<CraftingTutorial>();
    ASSERT_TRUE(tutorial.IsRunning());
    auto* menu = Find("Screens/Craft").Get<CraftMenu>();
    EXPECT_TRUE(menu->InTutorial());
    // The back button is off during the tutorial, so the test later leaves through GotoMenu
    // instead.
    EXPECT_FALSE(menu->BackButton()->interactable);
    EXPECT_EQ(tutorial.CurrentStepId(), 0);

    tutorial.StepComplete();
    // No glass was found, so there is nothing to place: the step gives way at once.
    Wait(1.5f);
    // Step 0 was completed by hand and step 1 passed by itself, which leaves the tutorial at 2.
    EXPECT_EQ(tutorial.CurrentStepId(), 2);
    tutorial.StepComplete();
    Wait(1);
    EXPECT_EQ(tutorial.CurrentStepId(), 3);
    UIManager::Instance()->GotoMenu(UIMenuType::LEVEL_SELECT, true);
    Wait(.5f);
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_FALSE(menu->InTutorial());
    EXPECT_TRUE(menu->BackButton()->interactable);
    // Leaving at step 3 ends a tutorial that was running, and the game's own step moves on with
    // it.
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), Game::stepContinuePlay);
}

TEST_F(CraftTableTest, ATutorialThatNeverBeganCountsForNothingWhenItsLanternGoes) {
    // The main menu puts the lantern on the table, but the player has not come to it yet.
    StartWith({}, Game::stepCraftTutorial);
    Wait(.5f);
    ASSERT_EQ(Table().ArtefactId(), 0);
    EXPECT_FALSE(Find("EmberLantern/Tutorial").Get<CraftingTutorial>()->IsRunning());
    // Swapping the lantern takes its tutorial away. Since that one never ran, the game's step must
    // stay where it is, both in memory and in the save.
    Table().DebugSetArtefact(1);
    Wait(.5f);
    EXPECT_EQ(Table().ArtefactId(), 1);
    EXPECT_EQ(TheGame().gameTutorialStep, Game::stepCraftTutorial);
    EXPECT_EQ(Saved(Model::GAME_TUTORIAL_STEP), Game::stepCraftTutorial);
}

}  // namespace
}  // namespace orvex
