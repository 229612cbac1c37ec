/*
 * Serves tutorial hints, notices, promotions and reward graphics to the rest of the game. Many
 * calls go straight on to a widget, while others keep state between calls: the promotion rotation
 * stores its position in the saved data, and the thumbnail loader remembers the last id and its
 * texture. Thumbnails are answered through an event rather than a return value, so a listener has
 * to be registered before it asks.
 */
#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/InfoBox.h"
#include "ui/widgets/MissionInfoBox.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float timeUpSeconds = 5;
constexpr float currencyFlightSeconds = 1;

// The kinds of promotion, as the remote order names them.
constexpr int promoMoreGamesId = 2;
constexpr int promoAlternativeId = 3;
constexpr int promoArcadeId = 4;

/// `NONE` for a kind that cannot be shown.
WindowType PromoWindow(int kind, bool alternativeAllowed) {
    if (kind == promoMoreGamesId) return WindowType::MORE_GAMES;
    if (kind == promoAlternativeId && alternativeAllowed) return WindowType::ALTERNATIVE_LEVEL_PROMO;
    return kind == promoArcadeId ? WindowType::ARCADE_PROMO : WindowType::NONE;
}

/// The first word, and the two after it.
std::array<std::string, 2> SplitInTwoLines(const std::string& text) {
    const std::size_t first = text.find(' ');
    if (first == text.npos) return {text, ""};
    const std::string rest = text.substr(first + 1);
    const std::size_t second = rest.find(' ');
    // "one two three four" gives "one" and "two three": the search for the second space starts
    // just after the first, and what follows is dropped. With only two words the whole rest is
    // taken.
    return {text.substr(0, first), rest.substr(0, second == rest.npos ? second : rest.find(' ', second + 1))};
}

}  // namespace

void UIManager::ShowTutorialInfo(const std::string& textId, bool atBottom, Vec3 startPos, Vec3 endPos,
                                 TutorialPointer::PointerType type) {
    infoBox->Show(textId, atBottom);
    tutorialPointer->Activate(startPos, endPos, type);
}

void UIManager::ShowTutorialInfoPath(const std::string& textId, bool atBottom, const std::vector<Vec3>& path) {
    infoBox->Show(textId, atBottom);
    tutorialPointer->ActivatePath(path);
}

void UIManager::HideTutorialInfo() {
    tutorialPointer->Hide();
    infoBox->Hide();
}

void UIManager::ShowTimeUp() {
    challengeTimeUpBox->Show(0);
    CallLater("HideTimeUp", timeUpSeconds, [this] { HideTimeUp(); });
}

void UIManager::HideTimeUp() {
    challengeTimeUpBox->Hide(false);
}

void UIManager::ShowMissionProgress(Mission& mission, bool autoHide) {
    missionBox->Show(mission, autoHide);
}

void UIManager::ShowNoInternet() {
    noInternet->Show(0);
}

void UIManager::HideNoInternet() {
    // Gone at once, without a fade. `Init` connects every button inside the notice to this.
    noInternet->ResetEffect();
}

void UIManager::ShowSaveFailed() {
    const bool inTheWay = windows->CurrentWindowType() != WindowType::NONE || locked ||
                          Transition::Instance()->IsActive() || currentMenuType == UIMenuType::NONE ||
                          currentMenuType == UIMenuType::CINEMATIC;
    // The due flag stays set, so `Update` asks again in the next frame.
    if (inTheWay) return;
    // Settled even when the interface has no such window; otherwise the attempt would be repeated
    // every frame.
    saveFailedDue = false;
    saveFailedShown = true;
    if (windows->HasWindow(WindowType::SAVE_FAILED)) windows->OpenWindow(WindowType::SAVE_FAILED);
}

void UIManager::ShowGamePromo() {
    const Game& game = *Game::Instance();
    if (!game.CanShowPromo()) return;
    const bool alternativeAllowed =
        currentMenuType != UIMenuType::LEVEL_SELECT && game.GetFirstLockedAlternativeLevel() >= 0;
    const std::vector<int>& order = RemoteConfig::Instance()->gamePromoOrder;
    const int chosen = NextPromo(order, Model::GetData(Model::LAST_SHOWN_PROMO), alternativeAllowed);
    if (chosen >= 0) windows->OpenWindow(PromoWindow(order[chosen], alternativeAllowed));
    // A result of -1 is stored too, and the time is noted although nothing was shown. The next
    // search then starts from position 0.
    Model::SetData(Model::LAST_SHOWN_PROMO, chosen, false);
    Model::SetData(Model::LAST_PROMO_TIME, LocalNow(), true);
}

int UIManager::NextPromo(const std::vector<int>& order, int last, bool alternativeAllowed) {
    const int count = static_cast<int>(order.size());
    // A stored position that no longer fits the order, for instance after the order became
    // shorter, starts the search from the front.
    const int start = last >= 0 && last < count ? last + 1 : 0;
    int chosen = -1;
    // Visits all positions but one, which after a valid `last` is `last` itself, and keeps the
    // final match. With the order {2, 3, 4}, everything allowed and `last` 0, it visits 1 and 2
    // and picks 2; from 2 it picks 1, and from 1 it picks 0. An order of fewer than two entries
    // gives -1, and an empty one never reaches the modulo.
    for (int step = 0; step < count - 1; ++step) {
        const int position = (start + step) % count;
        if (PromoWindow(order[position], alternativeAllowed) != WindowType::NONE) chosen = position;
    }
    return chosen;
}

void UIManager::ShowCurrencyCollect(Vec3 startPosition, CurrencyType currencyType) {
    // Does nothing if the interface is locked already, so it starts no timer that would end
    // somebody else's lock.
    Lock(true, true, currencyFlightSeconds);
    // Every currency other than the battery uses the token particles. Either effect may be absent;
    // the lock and the sound don't depend on it.
    if (const auto& particles = currencyType == CurrencyType::Battery ? batteryParticles : tokenParticles) {
        particles->GetObject().SetPosition(startPosition);
        particles->Play();
    }
    Sounds::Instance()->PlaySound("currencyPop");
}

Asset<Sprite> UIManager::GetRewardTexture(const Reward& reward) const {
    if (reward.rewardType == RewardType::Battery) return batteryTexture;
    return reward.rewardType == RewardType::ArcadeToken ? arcadeTokenTexture : nullptr;
}

std::array<std::string, 2> UIManager::GetRewardTexts(const Reward& reward) {
    switch (reward.rewardType) {
        case RewardType::Battery: return {fmt::format("+{}", reward.amount), Language::GetText("batteries")};
        case RewardType::Skin:
            // The text keys count from 1, so the skin with id 0 is looked up as "skin1".
            return {Language::GetText(fmt::format("skin{}", reward.skinReward.id + 1)), Language::GetText("character")};
        case RewardType::ArcadeToken: return SplitInTwoLines(Language::GetText("arcadeToken"));
        case RewardType::None: break;
    }
    return {};
}

void UIManager::LoadFragmentTexture(const std::string& id) {
    if (id.empty()) return;
    // A repeated request loads nothing new. While the first is still loading this raises null, and
    // the texture follows when it arrives.
    if (id == currentFragmentTextureId) return OnFragmentTextureLoaded.Raise(fragmentTexture);

    // Set before the request, because the callback compares its own id with this one.
    currentFragmentTextureId = id;
    fragmentTexture = nullptr;
    OnFragmentTextureLoaded.Raise(nullptr);
    const std::string address = fmt::format("Assets/UI/Thumbnails/Fragments/{}.png", id);
    The<Assets>().Request<Texture>(this, address, [this, id](Asset<Texture> texture) {
        // If A is requested and then B, the answer for A finds B here and is dropped, whichever
        // arrives first.
        if (id != currentFragmentTextureId) return;
        fragmentTexture = std::move(texture);
        OnFragmentTextureLoaded.Raise(fragmentTexture);
    });
}

}  // namespace orvex
