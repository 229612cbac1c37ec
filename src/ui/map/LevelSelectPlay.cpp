/*
 * Carries the chapter map from the moment it is shown to the start of a level. Showing it either
 * opens a reward window first, and resumes when that window closes, or goes straight on to unlock
 * cards, move the pick, send the unlock effects across the strip and begin the countdown. The
 * countdown and a press of Play end in the same place, which loads the picked level or opens the
 * window that tells what is missing. One-shot flags set before the arrival steer this, and each is
 * used up along the way. Buttons, the way back and other windows opening all cancel the countdown.
 */
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "core/settings/RemoteConfig.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Object.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/map/ChapterUI.h"
#include "ui/map/LevelCard.h"
#include "ui/map/LevelSelect.h"
#include "ui/widgets/BonusChestTimer.h"

namespace orvex {

using namespace engine;

namespace {

// Handed to SelectLevel as the delay of an automatic pick.
constexpr float autoSelectDelay = 1;
constexpr float promoDelay = 2;
// Outlasts the longest flight of an unlock effect: 0.5 s for a page turn plus 1 s in the air makes
// 1.5 s, so the cards take no taps before the effects have landed.
constexpr float autoSelectLock = 2.15f;
/// The new card's lock takes this long to come off before the countdown starts.
constexpr float unlockPause = 1.5f;
constexpr Vec2 countdownSize{580, 300};
constexpr float coverInSeconds = 0.3f;
// A share of the whole countdown, not seconds: the cover fades out over its last tenth.
constexpr float coverOutShare = 0.1f;
constexpr float flightSeconds = 1;
constexpr float selectedBurstScale = 200;
constexpr float otherBurstScale = 100;

}  // namespace

// Arming only sets the flag, which ContinueLevelSelect reads later; disarming also takes down a
// countdown that is already running.
void LevelSelect::SetAutoPlay(bool flag) {
    doAutoPlay = flag;
    if (!flag) ResetAutoPlay();
}

void LevelSelect::Shown() {
    Menu::Shown();
    if (!isOpen) return;
    const Ref<Windows> windows = Windows::Instance();
    // While the reward window is up, doOpenReward stays set: OnWindowOpened reads it to leave the
    // armed countdown alone, and ContinueLevelSelect reads it to hold back the promo.
    if (doOpenReward && windows && windows->HasWindow(WindowType::REWARD)) {
        rewardShown = true;
        return windows->OpenWindow(WindowType::REWARD, 0, true);
    }
    ContinueLevelSelect();
}

void LevelSelect::ContinueLevelSelect() {
    const int last = Model::GetData(Model::LAST_LEVEL_ORDER_COMPLETE);
    // NextCard returns this index when the story has no further regular level, so the pick then
    // stays where it is.
    const int selected =
        selectedLevel ? static_cast<int>(std::ranges::find(levelCards, selectedLevel) - levelCards.begin()) : -1;
    const Ref<LevelCard> next = CardAt(mapCards.NextCard(last, selected));
    Ref<LevelCard> alternativeEnd;
    // The alternative unlocked here belongs to the level just completed, not to the next one. With
    // a last order of 4, the partner of regular card 4 opens while the pick moves on to regular
    // card 5.
    if (const int completed = mapCards.CompletedCard(last); completed >= 0) {
        const Ref<LevelCard> alternative = CardAt(mapCards.cards[completed].partner);
        if (alternative && UnlockLevel(*alternative)) alternativeEnd = alternative;
    }
    Ref<LevelCard> regularEnd;
    // A card that really unlocks forces the automatic pick even if nobody asked for it. regularEnd
    // stays null for a card that was open before, and then no effect flies to it and the countdown
    // needs no pause.
    if (next && UnlockLevel(*next)) {
        doAutoSelect = true;
        regularEnd = next;
    }

    float delay = 0;
    if (doAutoSelect && next) {
        buttonsEnabled = false;
        autoSelecting = true;
        // Kept before SelectLevel moves the pick, since the effects fly from the old card.
        const Ref<LevelCard> start = selectedLevel;
        // The effects wait for the page to turn when the next card lies in another chapter.
        delay = next->chapter != currentChapter ? chapterChangeSpeed : 0;
        SelectLevel(*next, false, autoSelectDelay);
        if (start) {
            if (unlockElectricityRegular)
                DoLevelTransitionEffect(*unlockElectricityRegular, start.Get(), regularEnd.Get(), delay);
            if (unlockElectricityAlternative) {
                DoLevelTransitionEffect(*unlockElectricityAlternative, start.Get(), alternativeEnd.Get(), delay);
            }
        }
        if (Game::Instance()->CanShowPromo() && !doOpenReward) {
            CallLater("ShowPostLevelPromo", promoDelay, [this] { ShowPostLevelPromo(); });
        }
        // The reward has had its window, so the countdown to the next level may go on.
        doOpenReward = false;
        CallLater("AutoSelectComplete", autoSelectLock, [this] { AutoSelectComplete(); });
        if (const Ref<Sounds> sounds = Sounds::Instance()) sounds->PlaySound("levelSelect");
        // In the tutorial the countdown is armed even when the caller did not ask for it.
        if (Game::Instance()->inGameTutorial) doAutoPlay = true;
    }
    doAutoSelect = false;
    GameTutorialUpdatePlay();

    // The exchange uses up the request, so a later visit does not count down unless armed again.
    if (std::exchange(doAutoPlay, false)) {
        ResetAutoPlay();
        // Counting down to a level that can't be played would end with Play opening a window by
        // itself, or doing nothing. A pending promo also rules the countdown out.
        const bool blocked = !selectedLevel || !Game::Instance()->CanPlay(*selectedLevel->setting) ||
                             Game::Instance()->CanShowPromo() || doOpenReward;
        // After an unlock in another chapter the countdown starts at 0.5 + 1.5 = 2 s; with no
        // unlock and no page turn, at once.
        if (!blocked) StartCountdown(regularEnd ? delay + unlockPause : delay);
    }
    // Also without an automatic pick: the reward has had its window, and must not have it on every visit.
    doOpenReward = false;
}

bool LevelSelect::UnlockLevel(LevelCard& card) {
    // The save is asked first; the card plays its unlocking only when the game reports a change.
    if (!Game::Instance()->UnlockLevel(card.setting->id)) return false;
    card.Unlock();
    return true;
}

// The call and the tweens share one clock. With a start of 2 and an autoPlayDelay of 5, the mask
// widens from 2 s to 7 s, the cover fades in until 2.3 s and out from 6.5 s, and the level starts
// at 7 s.
void LevelSelect::StartCountdown(float start) {
    const float seconds = RemoteConfig::Instance()->autoPlayDelay;
    CallLater("DoAutoPlay", start + seconds, [this] { DoAutoPlay(); });
    playMask->GetObject().SetActive(true);
    TweenSize(*this, *playMask, countdownSize, seconds).Delay(start);
    Animate(*this, playMaskCover->GetObject())
        .Value(0.f, 1.f, coverInSeconds, [this](float alpha) { UpdatePlayMaskCover(alpha); })
        .Delay(start);
    Animate(*this, playMaskCover->GetObject())
        .Value(1.f, 0.f, coverOutShare * seconds, [this](float alpha) { UpdatePlayMaskCover(alpha); })
        .Delay(start + (1 - coverOutShare) * seconds);
}

// Can be called with no countdown running. The tweens are cancelled before the values are reset,
// or they would write over them in the next frame; the width of 0 is where the next countdown
// grows from.
void LevelSelect::ResetAutoPlay() {
    CancelCall("DoAutoPlay");
    CancelTweens(playMask->GetObject());
    CancelTweens(playMaskCover->GetObject());
    playMask->SetWidth(0);
    playMask->GetObject().SetActive(false);
    UpdatePlayMaskCover(0);
}

void LevelSelect::UpdatePlayMaskCover(float alpha) {
    playMaskCover->color.a = alpha;
}

void LevelSelect::DoAutoPlay() {
    // The screen may have closed while the call was waiting.
    if (isOpen) Play();
}

void LevelSelect::AutoSelectComplete() {
    buttonsEnabled = true;
    autoSelecting = false;
}

// An automatic pick switches the buttons off, so the second half lets the player out during it,
// unless the screen is closed or its parent is locked.
bool LevelSelect::BackEnabled() const {
    return ButtonsEnabled() || (autoSelecting && isOpen && !(parent && parent->Locked()));
}

void LevelSelect::ShowPostLevelPromo() {
    UIManager::Instance()->ShowGamePromo();
}

// Goes through world space, because the card's position is known in its page and the flier has
// another parent. The result suits SetLocalPosition on anything that shares the flier's parent.
Vec3 LevelSelect::StripPosition(const LevelCard& card, const Object& flier) const {
    const ChapterUI& page = *chapters[card.chapter];
    const Vec3 world = page.GetObject().ToWorld(page.GetLevelPosition(card));
    // The effects fly above the strip rather than in it, where the strip's layout would place them as pages.
    const Object* space = flier.Parent();
    return space ? space->ToLocal(world) : world;
}

void LevelSelect::DoLevelTransitionEffect(ParticleEffect& particle, LevelCard* start, LevelCard* end, float delay) {
    // A null end means that nothing of this kind was unlocked, so nothing flies.
    if (!start || !end) return;
    LevelCard* from = start;
    // After an alternative level the flight still leaves from its regular partner.
    if (start->setting->levelType == LevelType::Alternative) {
        from = CardAt(mapCards.cards[mapCards.IndexOf(start->setting->id)].partner).Get();
    }
    Object& flier = particle.GetObject();
    const Vec3 a = from ? StripPosition(*from, flier) : Vec3(0);
    const Vec3 b = StripPosition(*end, flier);
    flier.SetLocalPosition(a);
    const Ref<LevelCard> target(end);
    // The effects are indexed by level type; a type beyond the end of the list gets no burst.
    const Ref<ParticleEffect> burst = static_cast<int>(end->setting->levelType) < std::ssize(unlockEffects)
                                          ? unlockEffects[static_cast<int>(end->setting->levelType)]
                                          : nullptr;
    Animate(*this, flier)
        .LocalMove(b, flightSeconds)
        .Delay(delay)
        .OnStart([&flier, &particle] {
            flier.SetActive(true);
            particle.Play();
        })
        .OnComplete([this, b, target, burst, spark = Ref<Object>(&flier)] {
            // Its glow would stay on the card, over the card's name; the burst takes its place.
            if (spark) spark->SetActive(false);
            if (!burst || !target) return;
            Object& object = burst->GetObject();
            object.SetLocalPosition(b);
            object.SetActive(true);
            // Compared on landing, when the pick has moved: the newly picked card gets the burst
            // of 200, an alternative opened beside it 100.
            object.SetLocalScale(Vec3(target == selectedLevel ? selectedBurstScale : otherBurstScale));
            burst->Play();
        });
}

void LevelSelect::HandleButton(std::string_view buttonName) {
    Menu::HandleButton(buttonName);
    // Runs for each button before it is told apart, so Play starts the level once and no delayed
    // call follows it.
    ResetAutoPlay();
    doAutoPlay = false;
    const bool tutorial = Game::Instance()->inGameTutorial;
    if (buttonName == nextChapterButton) {
        if (!tutorial) GoToChapter(mapCards.WrapChapter(currentChapter + 1), false);
    } else if (buttonName == previousChapterButton) {
        if (!tutorial) GoToChapter(mapCards.WrapChapter(currentChapter - 1), false);
    } else if (buttonName == playButton) {
        Play();
    } else if (buttonName == settingsButton) {
        Windows::Instance()->OpenWindow(WindowType::SETTINGS, 0, true);
    } else if (buttonName == bonusChestButton) {
        Windows::Instance()->OpenWindow(WindowType::SHOP, 0, true);
    }
}

void LevelSelect::GoBack() {
    ResetAutoPlay();
    doAutoPlay = false;
    autoSelecting = false;
    Menu::GoBack();
}

void LevelSelect::Play() {
    if (!selectedLevel) return;
    const LevelSceneSetting& setting = *selectedLevel->setting;
    if (Game::Instance()->CanPlay(setting)) return LoadLevel();
    // Other types of level that can't be played do nothing here.
    if (setting.levelType == LevelType::Boss) {
        Windows::Instance()->OpenWindow(WindowType::MISSING_ARTEFACT, 0, true);
    } else if (setting.levelType == LevelType::Alternative) {
        Windows::Instance()->OpenWindow(WindowType::UNLOCK_ALTERNATIVE_LEVEL, 0, true);
    }
}

void LevelSelect::LoadLevel() {
    // Reads the pick unchecked, so callers must make sure that there is one.
    Game::Instance()->LoadLevel(selectedLevel->setting->id);
    buttonsEnabled = false;
}

bool LevelSelect::PlayAlternative() {
    if (!selectedLevel) return false;
    const Game& game = *Game::Instance();
    const int id = selectedLevel->setting->id;
    const int price = RemoteConfig::Instance()->GetLevelCost(game.GetAlternativeLevelOrder(id));
    // Payment comes before redeeming: a refused payment leaves the level unredeemed. Loading then
    // skips Play and its windows.
    if (!InGameCurrency::SpendCurrency(CurrencyType::Battery, price, true)) return false;
    Game::Instance()->RedeemLevel(id);
    LoadLevel();
    return true;
}

void LevelSelect::ResetChestTimer() {
    if (bonusChestTimer) bonusChestTimer->UpdateTimer();
}

void LevelSelect::OnWindowOpened(WindowType type, bool opened) {
    if (type == WindowType::SHOP && topCorner) topCorner->SetActive(!opened);
    // Only a reward window opened by Shown resumes the arrival. The flag is cleared before isOpen
    // is tested, so it does not linger if the map has closed meanwhile.
    if (type == WindowType::REWARD && !opened && std::exchange(rewardShown, false) && isOpen) {
        ContinueLevelSelect();
    }
    // Any other window stops the countdown; the arrival's own reward window doesn't, as
    // doOpenReward is still set when it opens.
    if (opened && !doOpenReward) {
        ResetAutoPlay();
        doAutoPlay = false;
    }
}

}  // namespace orvex
