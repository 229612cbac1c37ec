/*
 * Runs the shop screen: a countdown to a bonus chest, token packs priced in batteries, and a promo
 * picture that opens a link. Opening the window fills it from the save and the remote config;
 * after that, events refresh the packs and Update counts the chest down. A tap on a ready chest
 * goes through CollectChest, then ChestOpened a second later, which pays and restarts the
 * countdown. chestTimerRunning and chestOpening keep these steps from overlapping, and
 * chestOpenProgress lets each lid tween start where the last one stopped. Init must come first,
 * since it records the authored position and subscribes to the events.
 */
#include "ui/windows/ShopWindow.h"

#include <fmt/format.h>

#include "core/LocalTime.h"
#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/flow/Main.h"
#include "core/save/Model.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/Sounds.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/shop/Payments.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/map/LevelSelect.h"
#include "ui/widgets/BonusChestTimer.h"
#include "ui/widgets/GameTimer.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float lidSeconds = 0.15f;
/// The lid stays open while the reward shows.
constexpr float lidCloseDelay = 1.25f;
/// From the tap to the payment, while the lid opens and the coins burst out.
constexpr float openingSeconds = 1;
constexpr float chestSoundVolume = 0.5f;

}  // namespace

ENGINE_CLASS(ShopPackButton);
void ShopPackButton::Describe(Class<ShopPackButton>& c) {
    // Neither text is marked as required, so the setters below skip one that is not there.
    c.Base<CustomButton>()
        .Field("description", &ShopPackButton::description)
        .Field("buttonText", &ShopPackButton::buttonText);
}

void ShopPackButton::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
}

void ShopPackButton::SetPrice(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

ENGINE_CLASS(ShopWindow);
void ShopWindow::Describe(Class<ShopWindow>& c) {
    c.Base<Window>();
    c.Field("scrollSnap", &ShopWindow::scrollSnap).Required();
    c.Field("tokenPacks", &ShopWindow::tokenPacks).Required();
    c.Field("chestTimer", &ShopWindow::chestTimer).Required();
    c.Field("chestCollect", &ShopWindow::chestCollect).Required();
    c.Field("chestCollectSmall", &ShopWindow::chestCollectSmall).Required();
    c.Field("shopShowEffect", &ShopWindow::shopShowEffect).Required();
    c.Field("promoEffect", &ShopWindow::promoEffect).Required();
    c.Field("promo", &ShopWindow::promo).Required();
    c.Field("promoLoading", &ShopWindow::promoLoading).Required();
    c.Field("openChestCap", &ShopWindow::openChestCap).Required();
    c.Field("closedChestCap", &ShopWindow::closedChestCap).Required();
    // These four may be left out: the single references are tested before use, and an empty
    // particle list just loops over nothing.
    c.Field("chestOpenParticle", &ShopWindow::chestOpenParticle)
        .Field("chestActiveParticles", &ShopWindow::chestActiveParticles)
        .Field("waitingState", &ShopWindow::waitingState)
        .Field("readyState", &ShopWindow::readyState);
}

void ShopWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // Read once, before UpdatePosition first moves the window: later the x could be the 0 of the
    // centred layout instead of the authored one.
    defaultXPosition = GetObject().GetOrAdd<Rectangle>().AnchoredPosition().x;
    scrollSnap->Init();
    promoEffect->Init();
    RemoteConfig::OnConfigReady.Add(this, &ShopWindow::OnConfigReady);
    InGameCurrency::OnCurrencyUpdate.Add(this, &ShopWindow::OnCurrencyUpdate);
    Language::OnLanguageSet.Add(this, &ShopWindow::UpdatePackTexts);
}

void ShopWindow::Destroyed() {
    // The events hold handlers bound to this object, so those added in Init must go before the
    // object does. OnConfigReady may already have removed itself.
    RemoteConfig::OnConfigReady.Remove(this, &ShopWindow::OnConfigReady);
    InGameCurrency::OnCurrencyUpdate.Remove(this, &ShopWindow::OnCurrencyUpdate);
    Language::OnLanguageSet.Remove(this, &ShopWindow::UpdatePackTexts);
}

void ShopWindow::OnConfigReady() {
    // One delivery is enough: from here on configReady tells Open that texts and prices are
    // already filled in.
    RemoteConfig::OnConfigReady.Remove(this, &ShopWindow::OnConfigReady);
    configReady = true;
    UpdatePackTexts();
    CheckCanSetPrices();
}

void ShopWindow::UpdatePackTexts() {
    const std::string tokens = OrvexUtils::CapitalizeFirstCharacter(Language::GetText("tokens"));
    // Pack i of the list takes amount i of Payments: an amount of 50 with the word "tokens" reads
    // "50 Tokens".
    for (int i = 0; i < std::ssize(tokenPacks); ++i) {
        tokenPacks[i]->SetDescription(fmt::format("{0} {1}", Payments::GetTokenPackAmount(i), tokens));
    }
}

void ShopWindow::CheckCanSetPrices() {
    for (int i = 0; i < std::ssize(tokenPacks); ++i)
        tokenPacks[i]->SetPrice(fmt::format("{}", Payments::GetTokenPackPrice(i)));
}

void ShopWindow::Open(float delay) {
    // Drops a lid tween or a delayed close left from the last opening, and draws the lid shut at
    // once.
    CloseChest(true);
    // The authored values are in force until the fetch ends, and may be all there is: the prices show either way.
    if (!configReady) {
        UpdatePackTexts();
        CheckCanSetPrices();
    }
    UpdateState();
    UpdateChestTimer();

    promoEffect->Hide(true);
    if (RemoteConfig::Instance()->LoadPromoTexture()) {
        promoEffect->Show();
        promoLoading->SetActive(false);
    } else {
        promoLoading->SetActive(!promo->texture);
    }
    UpdatePosition();
    Window::Open(delay);
    // A row asked for by SetFocusedPack wins over the chest's; the flag is true only for this
    // default row.
    scrollSnap->SetSnapPos(focusedRow >= 0 ? focusedRow : bonusChestRow, focusedRow < 0);
}

void ShopWindow::Shown() {
    Window::Shown();
    // A chest still counting gets its glow and focus later, from ChestReady.
    if (chestTimerRunning) return;
    PlayChestEffects(true);
    chestCollectSmall->Focus();
}

void ShopWindow::Close() {
    // A row asked for lasts for one opening; the next one starts at the chest again unless
    // SetFocusedPack is called anew.
    focusedRow = -1;
    Window::Close();
    chestCollectSmall->Unfocus();
}

void ShopWindow::SetFocusedPack(int packRow) {
    focusedRow = packRow;
    if (isOpen) scrollSnap->SetSnapPos(packRow, false);
}

void ShopWindow::UpdateState() {
    shopShowEffect->Enable(true);
    shopShowEffect->GetObject().SetActive(true);
    UpdateTokenPacks();
}

void ShopWindow::UpdateTokenPacks() {
    const int batteries = Model::GetCurrency(CurrencyType::Battery);
    // Exactly the price is enough: at a price of 10, 10 batteries enable the button and 9 do not.
    for (int i = 0; i < std::ssize(tokenPacks); ++i) tokenPacks[i]->Enable(batteries >= Payments::GetTokenPackPrice(i));
}

void ShopWindow::OnCurrencyUpdate(CurrencyType currency, bool /*updateCounters*/) {
    if (currency == CurrencyType::Battery) UpdateTokenPacks();
}

void ShopWindow::UpdatePosition() {
    Rectangle& rect = GetObject().GetOrAdd<Rectangle>();
    const bool inShopRoom = UIManager::Instance()->CurrentMenuType() == UIMenuType::SHOP_ROOM;
    rect.SetAnchoredPosition({inShopRoom ? defaultXPosition : 0, rect.AnchoredPosition().y});
}

void ShopWindow::HandleButton(std::string_view buttonName) {
    // The ids count from 0 and pick both the pack in Payments and the button in tokenPacks, so the
    // three must keep one order.
    if (buttonName == tokenPack1Button) BuyTokensPack(0);
    if (buttonName == tokenPack2Button) BuyTokensPack(1);
    if (buttonName == tokenPack3Button) BuyTokensPack(2);
    if (buttonName == bonusChest) CollectChest();
    if (buttonName == promoButton) {
        Main::OpenUrl(RemoteConfig::Instance()->promoUrl);
        AnalyticsManager::TrackMoreGames();
    }
}

void ShopWindow::BuyTokensPack(int id) {
    if (!Payments::BuyTokenPack(id)) return;
    ShowCurrencyCollect(tokenPacks.at(id)->GetObject().Position(), CurrencyType::ArcadeToken);
}

void ShopWindow::ShowCurrencyCollect(Vec3 position, CurrencyType currency) {
    UIManager::Instance()->ShowCurrencyCollect(position, currency);
}

void ShopWindow::CollectChest() {
    // The small chest button takes taps while the chest waits, to be looked at: only a ready chest pays.
    if (chestOpening || !BonusChestTimer::IsChestReady()) return;
    // Set before the opening starts, so a second tap during it returns above. The UI lock at the
    // end lasts as long as the wait for ChestOpened.
    chestOpening = true;
    chestCollect->Enable(false);
    chestCollectSmall->Unfocus();
    PlayChestEffects(false);
    OpenChest();
    CallLater("ChestOpened", openingSeconds, [this] { ChestOpened(); });
    UIManager::Instance()->Lock(true, true, openingSeconds);
}

void ShopWindow::ChestOpened() {
    chestOpening = false;
    Game::Instance()->CollectBonusChest();
    // Comes after the payment, since the countdown is read back from the save. The map has a chest
    // timer of its own, which is reset too, even while the map is hidden.
    ResetChestTimer();
    if (auto* map = UIManager::Instance()->GetObject().GetInTree<LevelSelect>(Hidden::Include)) map->ResetChestTimer();
}

void ShopWindow::ResetChestTimer() {
    UpdateChestTimer();
    // The lid opens in 0.15 s, the payment comes at 1 s, and the lid starts to close 1.25 s after
    // that, so it is shut about 2.4 s after the tap.
    CloseChest(false, lidCloseDelay);
}

void ShopWindow::UpdateChestTimer() {
    chestCollectTime = Model::GetData(Model::BONUS_CHEST);
    chestTimerRunning = BonusChestTimer::GetTimeLeft() > 0;
    if (chestTimerRunning) {
        chestTimer->UpdateTimer(BonusChestTimer::GetTimeLeft());
    } else {
        chestTimer->UpdateTimer(0);
    }
    chestCollect->Enable(!chestTimerRunning);
    ShowChestState(!chestTimerRunning);
}

void ShopWindow::ShowChestState(bool ready) {
    if (waitingState) waitingState->SetActive(!ready);
    if (readyState) readyState->SetActive(ready);
}

void ShopWindow::Update() {
    if (!chestTimerRunning) return;
    // Measured against the stored time at each update rather than summed from frame times, so slow
    // frames add no drift.
    const float left = std::chrono::duration<float>(chestCollectTime - LocalNow()).count();
    chestTimer->UpdateTimer(left);
    if (left <= 0) ChestReady();
}

void ShopWindow::ChestReady() {
    chestTimerRunning = false;
    chestCollect->Enable(true);
    ShowChestState(true);
    chestCollectSmall->Focus();
    PlayChestEffects(true);
}

void ShopWindow::OpenChest() {
    Animate(*this).Value(chestOpenProgress, 1.f, lidSeconds, [this](float t) { UpdateChestImage(t); });
    if (chestOpenParticle) chestOpenParticle->Play();
    Sounds::Instance()->PlaySound("bonusChestOpen", chestSoundVolume);
}

void ShopWindow::CloseChest(bool instant, float delay) {
    // An opening still under way would fight the closing over the same two alphas.
    CancelTweens(GetObject());
    if (instant) return UpdateChestImage(0);
    Animate(*this).Value(chestOpenProgress, 0.f, lidSeconds, [this](float t) { UpdateChestImage(t); }).Delay(delay);
}

void ShopWindow::UpdateChestImage(float progress) {
    chestOpenProgress = progress;
    // The two caps cross-fade and their alphas add up to 1: at 0.25 the open one has 0.25 and the
    // closed one 0.75.
    openChestCap->color.a = progress;
    closedChestCap->color.a = 1 - progress;
}

void ShopWindow::PlayChestEffects(bool flag) {
    for (const auto& glow : chestActiveParticles) {
        if (flag) {
            glow->Play();
        } else {
            glow->Stop();
        }
    }
}

void ShopWindow::SetPromo(Asset<Texture> promoTexture) {
    promo->texture = std::move(promoTexture);
    promoEffect->Show();
    promoLoading->SetActive(false);
}

}  // namespace orvex
