/*
 * Runs the screen after a level as one timeline computed up front. `Open` fills in the texts, the
 * collectable and the multiplier bar from `Game` before it hands over to `Menu::Open`. `Show` then
 * passes a start time from step to step, each returning the time from which the next one counts.
 * The end of `rvEffect` leads through `EffectComplete` to `Shown`. From there the `Game` button
 * goes from stopping the bar to claiming by an ad, whose outcome comes back in
 * `OnRewardedAdComplete`.
 */
#include "ui/hud/LevelCompleteMenu.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "core/save/Model.h"
#include "core/services/AnalyticsManager.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/Reward.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "progression/robot/CharacterBlueprint.h"
#include "progression/robot/PartThumbnails.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MultiplierGame.h"
#include "ui/hud/StarInfo.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float titleDelay = 1.25f;
constexpr float pauseAfterTitle = 0.5f;
constexpr float starStagger = 0.2f;
constexpr float pauseAroundCollectable = 1;
constexpr float iconStagger = 0.1f;
/// The caption makes room for the ad's icon.
constexpr float claimTextShift = 35;
constexpr Color silhouette{0, 0, 0, 0.69f};

/// Null for a level that has nothing to collect.
Asset<LevelSceneSetting> SettingWithCollectable() {
    const int id = Game::Instance()->levelId;
    if (id == Game::tutorialLevelId || id == Game::storyCompleteLevelId) return nullptr;
    const Asset<LevelSceneSetting> setting = Game::Instance()->GetLevelSettingById(id);
    if (!setting || setting->levelType == LevelType::Challenge) return nullptr;
    // A room that holds no fragment has nothing to report as found or still hidden.
    if (setting->levelType == LevelType::Regular && setting->fragmentId.empty()) return nullptr;
    return setting;
}

}  // namespace

ENGINE_CLASS(LevelCompleteMenu);
void LevelCompleteMenu::Describe(Class<LevelCompleteMenu>& c) {
    c.Base<Menu>()
        .Field("robot", &LevelCompleteMenu::robot)
        .Field("levelCompleteEffect", &LevelCompleteMenu::levelCompleteEffect)
        .Field("stars", &LevelCompleteMenu::stars)
        .Field("starInfos", &LevelCompleteMenu::starInfos)
        .Field("collectableEffect", &LevelCompleteMenu::collectableEffect)
        .Field("collectableIcons", &LevelCompleteMenu::collectableIcons)
        .Field("collectableTextTop", &LevelCompleteMenu::collectableTextTop)
        .Field("collectableTextBottom", &LevelCompleteMenu::collectableTextBottom)
        .Field("foundColor", &LevelCompleteMenu::foundColor)
        .Field("notFoundColor", &LevelCompleteMenu::notFoundColor)
        .Field("rvEffect", &LevelCompleteMenu::rvEffect)
        .Field("multiplierGame", &LevelCompleteMenu::multiplierGame)
        .Field("batteries", &LevelCompleteMenu::batteries)
        .Field("rvGameInfoText", &LevelCompleteMenu::rvGameInfoText)
        .Field("game", &LevelCompleteMenu::game)
        .Field("gameText", &LevelCompleteMenu::gameText)
        .Field("rvClaimIcon", &LevelCompleteMenu::rvClaimIcon)
        .Field("continueButtons", &LevelCompleteMenu::continueButtons)
        .Field("showContinueDelay", &LevelCompleteMenu::showContinueDelay);
}

void LevelCompleteMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    for (const Ref<UIBaseEffect>& effect : continueButtons) effect->Init();
    for (const Ref<UIBaseEffect>& effect : batteries) effect->Init();
    for (const Ref<UIBaseEffect>& effect : stars) effect->Init();
    for (const Ref<StarInfo>& line : starInfos) line->Init();
    collectableEffect->Init();
    levelCompleteEffect->Init();
    // Only this effect is given the menu, whose `EffectComplete` waits for it alone.
    rvEffect->Init(this);

    Game::OnRewardedAdComplete.Add(this, &LevelCompleteMenu::OnRewardedAdComplete);
    // The picture is kept until `SetCollectable` reads it during `Open`, so it has to arrive
    // before then to be seen on this screen.
    UIManager::OnFragmentTextureLoaded.Add(this,
                                           [this](Asset<Texture> texture) { loadedTexture = std::move(texture); });
}

void LevelCompleteMenu::Open(float delay) {
    // Without batteries there is nothing to multiply: the bar is reset instead of started, and the
    // text says so.
    const bool startMultiplier = Game::Instance()->collectedLevelBatteries > 0;
    multiplierGame->Create();
    multiplierGame->SetState(true);
    rvGameInfoText->SetTextId(startMultiplier ? "rewardInfo" : "noRewardInfo");
    game->GetObject().GetOrAdd<UIBaseEffect>().Enable(startMultiplier);
    UpdateCollectableIcon();

    if (startMultiplier) {
        SetGameButtonState(GameButtonState::Stop);
        game->Unfocus();
        game->Enable(true);
        multiplierGame->StartGame();
    } else {
        multiplierGame->gameActive = false;
        multiplierGame->ResetGame();
    }
    // Without a main menu, Next would lead nowhere.
    continueButtons.front()->Enable(UIManager::Instance()->HasMenu(UIMenuType::MAIN_MENU));
    Menu::Open(delay);
}

void LevelCompleteMenu::UpdateCollectableIcon() {
    const Asset<LevelSceneSetting> setting = SettingWithCollectable();
    // The icons keep their last state here, which does no harm because `ShowCollectable` makes the
    // same test and leaves the effect reset.
    if (!setting) return;
    if (setting->levelType == LevelType::Alternative) {
        // Skin ids count from 0 and the text keys from 1, so id 4 is named by "skin5".
        const std::string name = fmt::format("skin{}", setting->reward.skinReward.id + 1);
        SetCollectable(Collectable::Skin, "reward", name, colors::white);
        return ShowSkinPicture(setting->reward);
    }
    if (setting->levelType == LevelType::Boss)
        return SetCollectable(Collectable::Artefact, "artefact", "found", foundColor);

    // The count serves as a yes or no: one record with this level's id is enough, and duplicates
    // change nothing.
    const bool found =
        std::ranges::count(Model::GetData(Model::COLLECTED_FRAGMENTS), setting->id, &FragmentData::levelId);
    SetCollectable(Collectable::Fragment, "fragment", found ? "found" : "notFound", found ? foundColor : notFoundColor);
    // Has to follow `SetCollectable`, which paints the icon white. The first icon is the
    // fragment's.
    if (!found) collectableIcons.front()->color = silhouette;
}

void LevelCompleteMenu::ShowSkinPicture(const Reward& reward) {
    // The studio draws the robot's looks once there is a window; without one, the prize keeps its plain glow.
    if (TexturePtr picture = PartThumbnails::PictureOf(reward.skinReward)) {
        collectableIcons[static_cast<int>(Collectable::Skin)]->texture = std::move(picture);
    }
}

void LevelCompleteMenu::SetCollectable(Collectable kind, std::string topKey, std::string bottomKey, Color textColor) {
    // The kind is used as an index, so the icons have to be set up in the order of `Collectable`.
    const Ref<Picture> shown = collectableIcons[static_cast<int>(kind)];
    for (const Ref<Picture>& icon : collectableIcons) icon->GetObject().SetActive(icon == shown);
    // A skin's picture comes from `ShowSkinPicture` instead, as `loadedTexture` holds the
    // fragment's or artefact's.
    if (kind != Collectable::Skin) shown->texture = loadedTexture;
    shown->color = colors::white;
    collectableTextTop->SetTextId(std::move(topKey));
    collectableTextBottom->SetTextId(std::move(bottomKey));
    collectableTextTop->TextComponent()->color = collectableTextBottom->TextComponent()->color = textColor;
}

void LevelCompleteMenu::Show(float delay) {
    Menu::Show(delay);
    levelCompleteEffect->Show(titleDelay);
    // The stars wait until the title has come in and half a second more. A title effect of 0.5
    // seconds would put them at 1.25 + 0.5 + 0.5 = 2.25.
    float time = ShowStars(titleDelay + levelCompleteEffect->showSpeed + pauseAfterTitle);
    Cheer(titleDelay);
    Cheer(time);
    time = ShowCollectable(time);
    // The bar starts together with the batteries' turn; `ShowBatteries` itself adds the time that
    // the bar takes to come in.
    rvEffect->Show(time);
    time = ShowBatteries(time) + showContinueDelay;
    for (const Ref<UIBaseEffect>& button : continueButtons) {
        button->Show(time);
        time += iconStagger;
    }
}

void LevelCompleteMenu::Cheer(float time) {
    CallLater("Cheer", time, [this] { robot->SetTrigger("Fragment", true); });
}

float LevelCompleteMenu::ShowStars(float time) {
    // In the order of the lines below: batteries, skips, hints.
    const std::array<bool, 3>& met = Game::Instance()->levelStarsInfo;
    const auto verdict = [](std::string subject, bool success) {
        return Language::GetText(subject + (success ? "Success" : "Fail"));
    };
    const std::array lines{
        fmt::format("{0}/3 {1}", Game::Instance()->collectedLevelBatteries, Language::GetText("batteries")),
        verdict("skips", met[1]), verdict("hints", met[2])};

    // Everything is reset first, since the screen is used again for later levels and stars that
    // aren't earned now must not stay from before.
    for (const Ref<UIBaseEffect>& star : stars) star->ResetEffect();
    for (const Ref<StarInfo>& line : starInfos) line->ResetState();
    auto nextStar = stars.begin();
    for (int i = 0; i < std::ssize(lines); ++i) {
        // `time` moves on with each criterion met, so the gaps depend on the result. With all
        // three met the lines come at 0, 0.2 and 0.6 seconds from the start; with the middle one
        // missed, at 0, 0.2 and 0.4.
        const float moment = time + static_cast<float>(i) * starStagger;
        starInfos[i]->Show(lines[i], met[i], moment);
        if (!met[i]) continue;
        (*nextStar++)->Show(moment);
        time = moment;
    }
    // The moment of the last star, at which the robot cheers again, or the unchanged start when
    // none was earned.
    return time;
}

float LevelCompleteMenu::ShowCollectable(float time) {
    // Reset even when there is nothing to show, so that an earlier level's collectable disappears.
    collectableEffect->ResetEffect();
    if (!SettingWithCollectable()) return time;
    time += pauseAroundCollectable;
    collectableEffect->Show(time);
    return time + collectableEffect->showSpeed + pauseAroundCollectable;
}

float LevelCompleteMenu::ShowBatteries(float time) {
    for (const Ref<UIBaseEffect>& icon : batteries) icon->ResetEffect();
    // There are only three icons, so a higher count must not run past them.
    const int count = std::min<int>(Game::Instance()->collectedLevelBatteries, batteries.size());
    if (count > 0) time += rvEffect->showSpeed;
    for (int i = 0; i < count; ++i) {
        // The steps add up: three batteries appear at 0, 0.1 and 0.3 seconds after the bar is in.
        // With none, the time is returned as it came and the continue buttons move up.
        time += static_cast<float>(i) * iconStagger;
        batteries[i]->Show(time);
    }
    return time;
}

void LevelCompleteMenu::EffectComplete(UIBaseEffect& effect) {
    // The effect may still finish after the menu has been closed, and must not count as shown
    // then.
    if (isOpen && rvEffect == &effect) Shown();
}

void LevelCompleteMenu::Shown() {
    Menu::Shown();
    TryLaunchReview();
}

void LevelCompleteMenu::TryLaunchReview() {
    const Game& flow = *Game::Instance();
    // Asks only after the one regular level whose place in the order is configured. Negative ids
    // are turned away before the order is looked up.
    if (flow.levelId < 0 || flow.GetRegularLevelOrder(flow.levelId) != RemoteConfig::Instance()->rateUsLevelOrder)
        return;
    try {
        log::Info("RATE AND REVIEW");
        Main::Instance()->RateAndReview();
    } catch (const std::exception& error) {
        log::Info("{}", error.what());
    }
}

void LevelCompleteMenu::Close() {
    Menu::Close();
    multiplierGame->ResetBounce();
}

void LevelCompleteMenu::Hidden() {
    Menu::Hidden();
    // The icons let go of their pictures while the screen is hidden. `loadedTexture` keeps the
    // last one, and `SetCollectable` assigns it again on the next opening.
    for (const Ref<Picture>& icon : collectableIcons) icon->texture = nullptr;
}

void LevelCompleteMenu::HandleButton(std::string_view buttonName) {
    // The same button first stops the bar and then claims. It returns early because the menu has
    // to go on taking clicks after a stop, while Next and Replay end them below.
    if (buttonName == "Game") return multiplierGame->gameActive ? StopMultiplierGame() : Claim();
    if (buttonName == "Next") Game::Instance()->NextLevel();
    if (buttonName == "Replay") Game::Instance()->RestartLevel();
    buttonsEnabled = false;
}

int LevelCompleteMenu::Result() const {
    return multiplierGame->result;
}

void LevelCompleteMenu::StopMultiplierGame() {
    multiplierGame->StopGame();
    SetGameButtonState(GameButtonState::Claim);
    game->Focus();
}

void LevelCompleteMenu::Claim() {
    game->Unfocus();
    game->Enable(false);
    // No button may act while the ad is pending; `OnRewardedAdComplete` turns them on again
    // whatever the outcome.
    buttonsEnabled = false;
    SetGameButtonState(GameButtonState::Wait);
    multiplierGame->ResetBounce();
    // Comes last: should the ad report back at once, nothing here may overwrite the state that the
    // callback sets.
    Game::Instance()->ShowRewardedAd(Ads::AdType::RewardedMultiplier);
}

void LevelCompleteMenu::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    // Ads of other kinds report here too, and an answer may come after the menu has closed.
    if (adType != Ads::AdType::RewardedMultiplier || !isOpen) return;
    // A reward may come after its ad was reported as failed, and must not be on offer a second time.
    game->Enable(!success);
    if (success) {
        game->Unfocus();
        multiplierGame->ResetBounce();
        UIManager::Instance()->ShowCurrencyCollect(batteries.front()->GetObject().Position(), CurrencyType::Battery);
        AnalyticsManager::TrackMultiplierGameClaim(multiplierGame->stoppedSector);
    } else {
        // After a failure the stopped result still stands, so the button takes focus again for
        // another try.
        game->Focus();
        multiplierGame->BounceResult();
    }
    SetGameButtonState(GameButtonState::Claim);
    buttonsEnabled = true;
}

void LevelCompleteMenu::SetGameButtonState(GameButtonState state) {
    // Indexed by `GameButtonState`, so both have to keep the same order.
    constexpr const char* keys[] = {"stop", "claim", "wait"};
    const bool costsAd = state != GameButtonState::Stop;
    gameText->SetTextId(keys[static_cast<int>(state)]);
    rvClaimIcon->SetActive(costsAd);
    gameText->GetObject().SetLocalPosition({costsAd ? claimTextShift : 0, 0, 0});
}

}  // namespace orvex
