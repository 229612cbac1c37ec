#include "core/flow/StoryTest.h"
#include "engine/canvas/Button.h"
#include "progression/robot/CharacterMenu.h"
#include "progression/robot/CharacterPartButton.h"
#include "progression/robot/CharacterPartTab.h"
#include "progression/robot/ColorPalette.h"
#include "progression/robot/CustomizableCharacter.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The character screen over the hub, for a player past the tutorial.
class CharacterMenuTest : public StoryTest {
protected:
    /// A part that was won opens with a little show, which the screen waits for.
    static constexpr float unlockSeconds = 1.5f;

    void OpenScreen() {
        UIManager::Instance()->GotoMenu(UIMenuType::CHARACTER, false);
        AwaitUncovered();
        Wait(0.5f);
    }

    static CharacterMenu& Screen() {
        return *UIManager::Instance()->GetMenu(UIMenuType::CHARACTER).As<CharacterMenu>();
    }
    static CustomizableCharacter& Robot() { return *CustomizableCharacter::Instance(); }
    static const CharacterPartTab& Tab() { return Screen().TabInFocus(); }
    static CharacterPartButton& PartButton(int id) { return *Tab().ButtonOf(id); }

    void Press(std::string_view path) { Find(path).Get<Button>()->OnClick.Raise(); }
    void PressPart(int id) { PartButton(id).GetObject().Get<Button>()->OnClick.Raise(); }
    void PressTab(std::string_view name) { Press("Tabs/" + std::string(name)); }

    /// As the offer's window does when the player pays for a part, or when it closes.
    static void Buy(CharacterPart part) { Game::Instance()->UnlockCharacterPart(part, true); }
    static void WindowCloses(WindowType type) { Windows::OnWindowOpened.Raise(type, false); }

    bool SaveEnabled() { return Find("Actions/Save").Get<CustomButton>()->IsEnabled(); }
    std::vector<int> UnlockedButtons() {
        std::vector<int> ids;
        for (const auto& button : Tab().Buttons()) {
            if (button->IsUnlocked()) ids.push_back(button->id);
        }
        return ids;
    }
    std::vector<int> ToggledButtons() {
        std::vector<int> ids;
        for (const auto& button : Tab().Buttons()) {
            if (button->IsToggled()) ids.push_back(button->id);
        }
        return ids;
    }
    bool LockShown(int preset) { return Find(fmt::format("Preset{}/Face/Locked", preset + 1)).IsActive(); }
    std::string Name() { return Find("Name/Text").Get<LocalizedText>()->textId.id; }
};

TEST_F(CharacterMenuTest, ANewPlayerOwnsTheFirstPresetAndTheLookIsKeptOnlyBySaving) {
    StartInHub();
    OpenScreen();
    EXPECT_THAT(UnlockedButtons(), ElementsAre(0));
    EXPECT_THAT(ToggledButtons(), ElementsAre(0));
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(Name(), "skin1");
    for (const char* tab : {"Head", "UpperBody", "LowerBody"}) {
        PressTab(tab);
        EXPECT_THAT(UnlockedButtons(), ElementsAre(0)) << tab;
        EXPECT_THAT(ToggledButtons(), ElementsAre(0)) << tab;
    }

    // A colour on the preset tab makes the look the player's own, so no preset stays picked; the saved one undoes it.
    PressTab("Preset");
    Press("Swatches/PrimaryColor4");
    EXPECT_EQ(Robot().GetColorId("PrimaryColor"), 4);
    EXPECT_TRUE(SaveEnabled());
    EXPECT_THAT(ToggledButtons(), ElementsAre());
    Press("Swatches/PrimaryColor0");
    EXPECT_FALSE(SaveEnabled());

    Press("Swatches/PrimaryColor6");
    Press("Actions/Revert");
    EXPECT_EQ(Robot().GetColorId("PrimaryColor"), 0);
    EXPECT_FALSE(SaveEnabled());

    Press("Swatches/SecondaryColor3");
    Press("Actions/Save");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(Saved(Model::CHARACTER_STATE).secondaryColorId, 3);
}

TEST_F(CharacterMenuTest, AfterAPurchaseOnlyThePartJustBoughtIsPutOn) {
    StartInHub();
    OpenScreen();
    PressTab("Head");
    const support::LogCapture log;

    // The player looks at an offer and leaves it: nothing is put on, and the button stays locked.
    PressPart(5);
    WindowCloses(WindowType::UNLOCK_SKIN);
    Wait(0.1f);
    EXPECT_EQ(Robot().GetMeshId(BodyPart::Head), 0);
    EXPECT_FALSE(PartButton(5).IsUnlocked());

    // Bought at the second look: that head opens and is worn, with its name.
    PressPart(4);
    Buy({BodyPart::Head, 4});
    WindowCloses(WindowType::UNLOCK_SKIN);
    // It opens while the screen waits.
    EXPECT_FALSE(Screen().ButtonsEnabled());
    Wait(unlockSeconds);
    EXPECT_EQ(Robot().GetMeshId(BodyPart::Head), 4);
    EXPECT_THAT(ToggledButtons(), ElementsAre(4));
    EXPECT_EQ(Name(), "skin5");
    EXPECT_TRUE(PartButton(4).IsUnlocked());

    // The player goes back to the first head; a reward window that closes later must not dress him in the old
    // purchase again.
    PressPart(0);
    Wait(0.5f);
    WindowCloses(WindowType::REWARD);
    Wait(0.5f);
    EXPECT_EQ(Robot().GetMeshId(BodyPart::Head), 0);
    EXPECT_THAT(ToggledButtons(), ElementsAre(0));

    // A head that was on offer and is then won through a reward is put on when that window closes.
    PressPart(5);
    Buy({BodyPart::Head, 5});
    WindowCloses(WindowType::REWARD);
    Wait(unlockSeconds);
    EXPECT_EQ(Robot().GetMeshId(BodyPart::Head), 5);
}

TEST_F(CharacterMenuTest, PresetsWonElsewhereOpenOneAfterTheOtherWhileTheScreenWaits) {
    StartInHub();
    Buy({BodyPart::Preset, 2});
    Buy({BodyPart::Preset, 5});
    UIManager::Instance()->GotoMenu(UIMenuType::CHARACTER, true);
    Step();
    EXPECT_FALSE(Screen().ButtonsEnabled());
    EXPECT_TRUE(LockShown(2));
    EXPECT_TRUE(LockShown(5));

    // The first opens after 0.25 s and fades its lock for 0.9 s; the next starts 1.25 s after the first, with 0.5 s.
    Wait(1.2f);
    EXPECT_FALSE(LockShown(2));
    EXPECT_TRUE(LockShown(5));
    EXPECT_FALSE(Screen().ButtonsEnabled());
    Wait(1.2f);
    EXPECT_FALSE(Screen().ButtonsEnabled());
    Wait(0.3f);
    EXPECT_TRUE(Screen().ButtonsEnabled());
    EXPECT_FALSE(LockShown(5));

    // A part tab never waits: the parts of both presets are there at once.
    PressTab("LowerBody");
    EXPECT_THAT(UnlockedButtons(), ElementsAre(0, 2, 5));
    EXPECT_TRUE(Screen().ButtonsEnabled());

    // Picking a preset brings its colours, and its head names the robot.
    PressTab("Preset");
    PressPart(5);
    EXPECT_EQ(Robot().GetColorId("PrimaryColor"), 3);
    EXPECT_EQ(Name(), "skin6");
}

TEST_F(CharacterMenuTest, LeavingWithAnUnsavedLookAsksWhetherToKeepIt) {
    StartInHub();
    const int saved = Robot().GetColorId("SecondaryColor");
    for (const bool keep : {false, true}) {
        OpenScreen();
        Press("Swatches/SecondaryColor5");
        Press("Character/Content/Back");
        ASSERT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::CONFIRM) << keep;
        if (keep) {
            Windows::Instance()->Confirm();
        } else {
            Windows::Instance()->Deny();
        }
        EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::MAIN_MENU);
        EXPECT_EQ(Robot().GetColorId("SecondaryColor"), keep ? 5 : saved) << keep;
        if (keep) {
            EXPECT_EQ(Saved(Model::CHARACTER_STATE).secondaryColorId, 5);
        }
        EXPECT_FALSE(Robot().IsStateChanged());
        Wait(0.5f);
    }
}

}  // namespace
}  // namespace orvex
