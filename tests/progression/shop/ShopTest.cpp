#include <thread>

#include "core/LocalTime.h"
#include "core/flow/InGameCurrency.h"
#include "core/flow/StoryTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/text/Text.h"
#include "progression/shop/Payments.h"
#include "support/LogCapture.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/BonusChestTimer.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/windows/ShopWindow.h"

namespace orvex {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Gt;
using testing::Le;

/// The shipped shop over the hub, with the authored economy: packs of 10, 15 and 25 tokens at 200 batteries each,
/// and a first chest that pays 100 batteries.
class ShopTest : public StoryTest {
protected:
    void OpenShop() {
        Windows::Instance()->OpenWindow(WindowType::SHOP);
        Wait(1);
        ASSERT_EQ(CurrentWindow(), WindowType::SHOP);
    }
    void Press(std::string_view path) { Find(path).Get<Button>()->OnClick.Raise(); }
    bool Enabled(std::string_view path) { return Find(path).Get<CustomButton>()->IsEnabled(); }
    static WindowType CurrentWindow() { return Windows::Instance()->CurrentWindowType(); }
    static int Balance(CurrencyType currency) { return Model::GetCurrency(currency); }
    static void SetBatteries(int amount) {
        InGameCurrency::AddCurrency(CurrencyType::Battery, amount - Balance(CurrencyType::Battery), true, true);
    }
    int Row() { return Find("Offers").Get<ScrollRectSnap>()->SnapPosition(); }
};

TEST_F(ShopTest, EachPackIsOfferedFromItsPriceAndBuyingOneTurnsBatteriesIntoTokensSavedAtOnce) {
    StartInHub();
    EXPECT_EQ(Payments::GetTokenPackPrice(0), 2000);
    EXPECT_EQ(Payments::GetTokenPackPrice(1), 3000);
    EXPECT_EQ(Payments::GetTokenPackPrice(2), 5000);
    SetBatteries(1999);
    OpenShop();
    EXPECT_EQ(Find("TokenPack3/Face/PackCost/CostText").Get<Text>()->text, "5000");
    EXPECT_EQ(Find("TokenPack2/Face/PackCount").Get<Text>()->text, "15 Tokens");

    struct Case {
        int batteries;
        bool first, second, third;
    };
    for (const Case& c : {Case{1999, false, false, false}, Case{2000, true, false, false},
                          Case{4999, true, true, false}, Case{5000, true, true, true}}) {
        SCOPED_TRACE(c.batteries);
        // The window follows the balance while it is open.
        SetBatteries(c.batteries);
        EXPECT_EQ(Enabled("TokenPack1"), c.first);
        EXPECT_EQ(Enabled("TokenPack2"), c.second);
        EXPECT_EQ(Enabled("TokenPack3"), c.third);
    }

    const int tokens = SavedBalance(CurrencyType::ArcadeToken);
    Press("TokenPack3");
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 0);
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), tokens + 25);
    EXPECT_FALSE(Enabled("TokenPack1"));

    // Short of batteries, nothing is bought, whoever asks, and a pack that isn't there sells nothing.
    SetBatteries(100);
    EXPECT_FALSE(Payments::BuyTokenPack(0));
    EXPECT_FALSE(Payments::BuyTokenPack(3));
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), 100);
    EXPECT_EQ(SavedBalance(CurrencyType::ArcadeToken), tokens + 25);
}

TEST_F(ShopTest, NeitherChestButtonPaysBeforeTheSavedTimeAndAReadyChestPaysOnceAndWaitsAgain) {
    StartInHub();
    // The device's own clock: the chest is ready in a moment.
    Model::SetData(Model::BONUS_CHEST, HoursFromNow(3.0 / 3600), true);
    const int batteries = SavedBalance(CurrencyType::Battery);
    OpenShop();
    EXPECT_FALSE(Enabled("Collect/BonusChest"));
    // The small chest takes taps while the chest waits: it must not pay.
    Press("ChestPicture/BonusChest");
    Press("Collect/BonusChest");
    // Longer than the lid takes to open and pay.
    Wait(1.5f);
    EXPECT_EQ(CurrentWindow(), WindowType::SHOP);
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries);
    EXPECT_EQ(Saved(Model::BONUS_CHESTS_OPENED), 0);
    EXPECT_FALSE(BonusChestTimer::IsChestReady());

    // The time passes with the window open.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    Wait(0.1f);
    EXPECT_TRUE(Enabled("Collect/BonusChest"));
    Press("ChestPicture/BonusChest");
    Press("Collect/BonusChest");
    Wait(2);
    EXPECT_EQ(CurrentWindow(), WindowType::REWARD);
    EXPECT_EQ(SavedBalance(CurrencyType::Battery), batteries + 100);
    EXPECT_EQ(Saved(Model::BONUS_CHESTS_OPENED), 1);
    EXPECT_THAT(Saved(Model::BONUS_CHEST), AllOf(Gt(HoursFromNow(3.9)), Le(HoursFromNow(4))));
    EXPECT_FALSE(Enabled("Collect/BonusChest"));
}

TEST_F(ShopTest, AShortPaymentOpensTheShopAtItsPacksAndClosingForgetsTheRow) {
    StartInHub();
    SetBatteries(0);
    EXPECT_FALSE(InGameCurrency::SpendCurrency(CurrencyType::Battery, 10, true));
    Wait(1.5f);
    ASSERT_EQ(CurrentWindow(), WindowType::SHOP);
    EXPECT_EQ(Row(), ShopWindow::tokenPacksRow);
    // Over anything but the shop room it stands in the middle.
    EXPECT_EQ(Find("Stack/ShopWindow").Get<Rectangle>()->AnchoredPosition().x, 0);

    Windows::Instance()->CloseWindow(false);
    Wait(0.5f);
    OpenShop();
    EXPECT_EQ(Row(), ShopWindow::bonusChestRow);
}

TEST_F(ShopTest, TheTopBarOpensTheShopRoomAtTheRowOfTheButtonTapped) {
    // The arcade's first visit would hold every other button while it points at its arrows.
    Given(Model::ARCADE_TUTORIAL, false);
    StartInHub();
    struct Case {
        UIMenuType from;
        const char* button;
        int row;
    };
    for (const Case& c : {Case{UIMenuType::MAIN_MENU, "TopBar/Row/BonusChest", ShopWindow::bonusChestRow},
                          Case{UIMenuType::MAIN_MENU, "TopBar/Row/BatteryCounter", ShopWindow::tokenPacksRow},
                          Case{UIMenuType::ARCADE, "TopBar/Row/Tokens", ShopWindow::tokenPacksRow},
                          Case{UIMenuType::ARCADE, "TopBar/Row/BonusChest", ShopWindow::bonusChestRow}}) {
        UIManager::Instance()->GotoMenu(c.from, true);
        Wait(1);
        Press(c.button);
        Wait(1.5f);
        ASSERT_EQ(CurrentWindow(), WindowType::SHOP) << c.button;
        EXPECT_EQ(UIManager::Instance()->CurrentMenuType(), UIMenuType::SHOP_ROOM) << c.button;
        EXPECT_EQ(Row(), c.row) << c.button;
    }
}

}  // namespace
}  // namespace orvex
