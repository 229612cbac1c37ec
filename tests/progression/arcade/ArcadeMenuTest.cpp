#include "core/flow/InGameCurrency.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Image.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "levels/props/LightProps.h"
#include "progression/arcade/ArcadeMenu.h"
#include "progression/arcade/ArcadePack.h"
#include "progression/hub/MainWorld.h"
#include "puzzles/arcade/ArcadeFixture.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {
namespace {

using namespace engine;

/// The shipped arcade screen over a ball-sort game of two packs.
class ArcadeMenuTest : public ArcadeFixture {
protected:
    ArcadeMenu& Menu() { return *UIManager::Instance()->GetMenu(UIMenuType::ARCADE).As<ArcadeMenu>(); }
    void OpenArcade() {
        UIManager::Instance()->GotoMenu(UIMenuType::ARCADE, false);
        AwaitUncovered();
        Wait(1);
    }
    void Press(std::string_view path) { Find("Cabinet/" + std::string(path)).Get<Button>()->OnClick.Raise(); }
    ArcadePack& Pack(int p) { return *Find(fmt::format("PackRows/Pack{}", p)).Get<ArcadePack>(); }
    ArcadePackButton& Board(int order) {
        return *Find(fmt::format("Pack{}/Boards/B{}", order / 5, order % 5)).Get<ArcadePackButton>();
    }
    std::string PlayLabel() { return Find("Cabinet/Play/Face/Text").Get<Text>()->text; }
    static void GiveTokens(int amount) { InGameCurrency::AddCurrency(CurrencyType::ArcadeToken, amount, true, true); }
};

TEST_F(ArcadeMenuTest, PacksShowTheRecordAndAFinishedPackIsBoughtWithATokenFromThePlayButton) {
    Given(Model::ARCADE, {{0, 4, 0}});
    Given(Model::ARCADE_TUTORIAL, false);
    StartInHub();
    OpenArcade();
    EXPECT_EQ(Pack(0).State(), ArcadePack::packRedeemed);
    EXPECT_EQ(Pack(1).State(), ArcadePack::packUnlocked);
    // The next board is picked, in the pack that waits for its token.
    EXPECT_TRUE(Board(5).isSelected);
    EXPECT_TRUE(Board(4).isUnlocked);
    EXPECT_FALSE(Board(6).isUnlocked);
    EXPECT_EQ(PlayLabel(), "Get");

    // Without a token the player is sent to get one, and nothing changes.
    Press("Play");
    EXPECT_EQ(Windows::Instance()->CurrentWindowType(), WindowType::OUT_OF_TOKENS);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 4, 0}));
    Windows::Instance()->CloseWindow(true);

    GiveTokens(1);
    EXPECT_FALSE(Find("Arcade/Coin").IsActive());
    Press("Play");
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), 0);
    // The token drops into the hub's cabinet.
    EXPECT_TRUE(Find("Arcade/Coin").IsActive());
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 4, 1}));
    // The pack's boards appear, and the list stays frozen until the first of them is picked.
    Wait(3);
    EXPECT_EQ(Pack(1).State(), ArcadePack::packRedeemed);
    EXPECT_TRUE(Board(5).isSelected);
    EXPECT_TRUE(Board(5).isUnlocked);
    EXPECT_EQ(PlayLabel(), "Play");
}

TEST_F(ArcadeMenuTest, TheHubsCabinetShowsTheGameThatIsChosen) {
    Given(Model::ARCADE_TUTORIAL, false);
    StartInHub();
    const ArcadeScreen& screen = *Find("Arcade/Screen").Get<ArcadeScreen>();
    const Renderer& glass = *Find("Arcade/Screen").Get<Renderer>();
    ASSERT_EQ(screen.currentGame, -1);
    const Asset<Texture> idle = glass.GetTexture(property::texture);
    EXPECT_EQ(idle, The<Assets>().Load<Texture>("UI/Cabinet/TubeSort1")) << "a picture before any game is chosen";

    OpenArcade();
    EXPECT_EQ(screen.currentGame, 0);
    EXPECT_EQ(glass.GetTexture(property::texture),
              The<Assets>().Load<Texture>(fmt::format("UI/Cabinet/TubeSort{}", screen.textureId + 1)));
}

TEST_F(ArcadeMenuTest, ABoardIsPickedByOneTapAndPlayedByASecondButNotInAPackStillToBeBought) {
    Given(Model::ARCADE, {{0, 2, 0}});
    Given(Model::ARCADE_TUTORIAL, false);
    StartInHub();
    OpenArcade();
    EXPECT_TRUE(Board(3).isSelected);
    Find("Pack0/Boards/B1").Get<Button>()->OnClick.Raise();
    EXPECT_TRUE(Board(1).isSelected);
    EXPECT_FALSE(Board(3).isSelected);
    // A board beyond the next one can't be picked at all.
    EXPECT_FALSE(Board(4).IsEnabled());

    Find("Pack0/Boards/B1").Get<Button>()->OnClick.Raise();
    AwaitUncovered();
    EXPECT_EQ(TheArcade().loadedPuzzleOrder, 1);
    ASSERT_TRUE(TheGame().puzzle);
    TheGame().puzzle->Skip();
    Wait(3);
    EXPECT_EQ(SavedRecord(), (ArcadeGameData{0, 2, 0}));
}

TEST_F(ArcadeMenuTest, AnOpeningPackSwellsPastTheListsEdgesAndIsCutByItAgainOnceOpen) {
    Given(Model::ARCADE, {{0, 4, 0}});
    Given(Model::ARCADE_TUTORIAL, false);
    StartInHub();
    OpenArcade();
    ArcadePack& pack = Pack(1);
    pack.SetState(ArcadePack::packLocked);
    pack.Unlock(false);
    // Its sparks are in its own colour, which the other packs don't share.
    const Color sparks = Find("Pack1/PackSparks").Get<CanvasParticles>()->color;
    EXPECT_NE(sparks, Find("Pack0/PackSparks").Get<CanvasParticles>()->color);
    // Halfway through it is at its biggest.
    Wait(0.65f);
    EXPECT_GT(pack.GetObject().LocalScale().x, 1.1f);
    EXPECT_FALSE(pack.GetObject().Get<CanvasGroup>()->maskable);
    Wait(0.5f);
    EXPECT_EQ(pack.State(), ArcadePack::packUnlocked);
    EXPECT_TRUE(pack.GetObject().Get<CanvasGroup>()->maskable);
    EXPECT_EQ(Find("Pack1/PackTint").Get<Image>()->color, sparks);
}

TEST_F(ArcadeMenuTest, TheFirstVisitPointsAtTheArrowsUntilOneIsTappedForGood) {
    StartInHub();
    OpenArcade();
    EXPECT_TRUE(Find("Cabinet/PointNext").IsActive());
    EXPECT_FALSE(Find("Cabinet/Play").IsActive());
    EXPECT_TRUE(Saved(Model::ARCADE_TUTORIAL));
    // Only the arrows take taps meanwhile; the new player's chest, ready at once, waits to be pointed out.
    EXPECT_TRUE(UIManager::Instance()->Locked());
    const CustomButton& chest = *Find("TopBar/Row/BonusChest").Get<CustomButton>();
    EXPECT_FALSE(chest.IsFocused());
    Press("NextGame");
    EXPECT_FALSE(UIManager::Instance()->Locked());
    EXPECT_TRUE(chest.IsFocused());
    EXPECT_FALSE(Find("Cabinet/PointNext").IsActive());
    EXPECT_TRUE(Find("Cabinet/Play").IsActive());
    EXPECT_FALSE(Saved(Model::ARCADE_TUTORIAL));
    // With one game, the arrows come back to it.
    EXPECT_EQ(Menu().CurrentGame(), 0);
    EXPECT_TRUE(Find("Pack0/FirstMark").IsActive());
}

}  // namespace
}  // namespace orvex
