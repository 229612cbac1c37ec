/*
 * Draws one game's ladder of boards and packs from its Arcade record, and steps through the
 * animations that open new ones. SetGame changes the game and redraws the shared widgets from that
 * game's record. After a finished board, Open locks the menu and Shown schedules
 * UnlockAndSelectButton, which opens the next board or pack; Ready then gives control back. Buying
 * a pack goes through the same method. Much of the code reads the state from the pack widgets, so
 * they must be updated before a selection or the Play button.
 */
#include "progression/arcade/ArcadeMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/services/Achievements.h"
#include "core/settings/RemoteConfig.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/arcade/ArcadePack.h"
#include "progression/hub/MainWorld.h"
#include "puzzles/arcade/Arcade.h"
#include "puzzles/framework/Puzzle.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float logoSeconds = 0.15f;
constexpr float playResizeSeconds = 0.2f;
constexpr float playResizeDelay = 0.15f;
/// Back from a board, the menu waits a moment before it shows what opened.
constexpr float unlockAfterPuzzle = 0.5f;
// One second longer than `redeemButtonsDelay`, the delay given to the pack, so
// UnlockAndSelectButton comes after it.
constexpr float unlockAfterRedeem = 2.5f;
constexpr float readyAfterSelect = 0.5f;
constexpr float readyAfterPackUnlock = 1;
constexpr float redeemButtonsDelay = 1.5f;
/// The sixth pack's boards earn the games service's achievement.
constexpr int sixthPack = 5;

}  // namespace

ENGINE_CLASS(ArcadeMenu);
// The fields not marked as required may be left out: the two tutorial effects are tested for null
// before use, the lists may be empty, and `logoSize` has a default.
void ArcadeMenu::Describe(Class<ArcadeMenu>& c) {
    c.Base<Menu>();
    c.Field("logoContainer", &ArcadeMenu::logoContainer).Required();
    c.Field("packColors", &ArcadeMenu::packColors).Required();
    c.Field("packTemplate", &ArcadeMenu::packTemplate).Required();
    c.Field("scrollRectSnap", &ArcadeMenu::scrollRectSnap).Required();
    c.Field("packContent", &ArcadeMenu::packContent).Required();
    c.Field("playRect", &ArcadeMenu::playRect).Required();
    c.Field("playText", &ArcadeMenu::playText).Required();
    c.Field("play", &ArcadeMenu::play).Required();
    c.Field("packSize", &ArcadeMenu::packSize).Required();
    c.Field("playRectDefaultSize", &ArcadeMenu::playRectDefaultSize).Required();
    c.Field("tutorialBlocker", &ArcadeMenu::tutorialBlocker)
        .Field("tutorialBubble", &ArcadeMenu::tutorialBubble)
        .Field("pointers", &ArcadeMenu::pointers)
        .Field("disabledTutorialButtons", &ArcadeMenu::disabledTutorialButtons)
        .Field("logoSize", &ArcadeMenu::logoSize);
}

void ArcadeMenu::Init(IUIParent* newParent) {
    Menu::Init(newParent);
    puzzleSettings = Arcade::Instance()->puzzleSettings;
    logoStartPos = -logoSize / 2;
    // Has to come before UpdateRewards, which walks the packs made here.
    CreatePacks();
    scrollRectSnap->Init();
    for (const auto& effect : {tutorialBubble, tutorialBlocker}) {
        if (!effect) continue;
        effect->Init();
        effect->Hide(true);
    }
    Puzzles::OnPuzzleEvent.Add(this, &ArcadeMenu::OnPuzzleEvent);
    Windows::OnWindowOpened.Add(this, &ArcadeMenu::OnWindowOpened);
    RemoteConfig::OnConfigReady.Add(this, &ArcadeMenu::OnConfigReady);
    Game::OnRewardedAdComplete.Add(this, &ArcadeMenu::OnRewardedAdComplete);
    UpdateRewards();
}

// Undoes the subscriptions made in Init, since those events belong to no menu and would go on
// calling a destroyed one. OnConfigReady may already have taken itself off.
void ArcadeMenu::Destroyed() {
    Puzzles::OnPuzzleEvent.Remove(this, &ArcadeMenu::OnPuzzleEvent);
    Windows::OnWindowOpened.Remove(this, &ArcadeMenu::OnWindowOpened);
    RemoteConfig::OnConfigReady.Remove(this, &ArcadeMenu::OnConfigReady);
    Game::OnRewardedAdComplete.Remove(this, &ArcadeMenu::OnRewardedAdComplete);
}

void ArcadeMenu::CreatePacks() {
    if (puzzleSettings.empty() || !puzzleSettings.front()) return;
    // The first game's number of difficulties decides the packs for every game, as they share the
    // widgets. With no games there are no packs, which is why later methods check for empty lists.
    const int count = Arcade::PackCount(static_cast<int>(puzzleSettings.front()->difficulties.size()));
    const float height =
        packTopPadding + packBottomPadding + packSize * float(count) + packSpacing * float(std::max(count - 1, 0));
    packContent->SetHeight(height);
    if (count == 0) return;
    // Heights count from the middle of the content. With three packs of size 300 and the default
    // spacing, the height is 20 + 70 + 900 + 40 = 1030, and the packs stand at 345, 25 and -295.
    // That leaves 20 above the first and 70 below the last.
    const float top = height / 2 - (packSize / 2 + packSpacing);
    for (int p = 0; p < count; ++p) {
        Object& made = packTemplate->Instantiate(&packContent->GetObject());
        made.name = fmt::format("Pack{}", p);
        auto* pack = made.Get<ArcadePack>();
        if (!pack) throw std::runtime_error("an arcade pack's template has no ArcadePack");
        // Packs past the end of the colours repeat the last one: with three colours, pack 5 takes
        // colour 2. An empty list makes at() throw.
        pack->Init(p, packColors.at(std::min<std::size_t>(p, packColors.size() - 1)));
        packs.emplace_back(pack);
        for (const Ref<ArcadePackButton>& button : pack->Buttons()) {
            button->Init(this);
            auto& pressed = button->GetObject().GetOrAdd<Button>();
            buttons.emplace_back(&pressed);
            ArcadePackButton* target = button.Get();
            pressed.OnClick.Add(this, [this, target] { ButtonClicked(*target); });
            // Appended pack by pack, in ladder order, because a difficulty is later used directly
            // as an index into this list.
            packButtons.push_back(button);
        }
        CustomButton& get = pack->GetButton();
        get.Init(this);
        auto& pressed = get.GetObject().GetOrAdd<Button>();
        buttons.emplace_back(&pressed);
        pressed.OnClick.Add(this, [this, pack] { RedeemPack(*pack); });
        made.GetOrAdd<Rectangle>().SetAnchoredPosition({0, top - (packSize + packSpacing) * float(p)});
    }
}

void ArcadeMenu::Open(float delay) {
    Menu::Open(delay);
    // Coming back from a board keeps its game, so the unlocking shows on the ladder just played.
    // From elsewhere the menu picks an incomplete game at random; when none is left it keeps the
    // current game, or takes game 0 if there is none yet.
    if (UIManager::Instance()->OldMenuType() != UIMenuType::PUZZLE) {
        const std::vector<int> ids = Arcade::Instance()->GetIncompleteGamesIds();
        if (!ids.empty()) {
            SetGame(ids[The<Random>().Range(0, static_cast<int>(ids.size()))], true);
        } else if (currentPuzzle == -1) {
            SetGame(0, true);
        }
    }
    // A call left from an earlier visit could otherwise release the lock or move the selection in
    // the middle of this one.
    CancelCall("Ready");
    CancelCall("UnlockAndSelectButton");
    // UpdatePacksState is left out here because it would show the new board as open at once,
    // before UnlockAndSelectButton can animate it.
    if (animateUnlockDifficulty) {
        Lock(true);
    } else {
        UpdatePacksState();
    }
    UpdateExclamations();
}

void ArcadeMenu::Shown() {
    Menu::Shown();
    // The list is measured only once it is laid out on screen.
    scrollRectSnap->UpdateSnapPositions(true);
    // Selecting again scrolls to the row with the positions just measured. While locked,
    // UnlockAndSelectButton makes the selection instead.
    if (selectedDifficulty && !locked) UpdateSelectedButton(*selectedDifficulty, true);
    if (std::exchange(animateUnlockDifficulty, false)) {
        CallLater("UnlockAndSelectButton", unlockAfterPuzzle, [this] { UnlockAndSelectButton(); });
    }
    // Clearing `firstOpen` in the test lets the tutorial be considered only at the first showing.
    // The saved flag is true while the tutorial is still owed, and someone who has already played
    // has it marked as done without seeing it.
    if (std::exchange(firstOpen, false) && Model::GetData(Model::ARCADE_TUTORIAL)) {
        if (Arcade::Instance()->HasPlayedArcade()) {
            TutorialComplete();
        } else {
            StartArcadeTutorial();
        }
    }
}

// Drops any unlocking not yet shown. Nothing is lost, as the progress is in the record and the
// next ordinary Open draws it from there.
void ArcadeMenu::Close() {
    Menu::Close();
    animateUnlockDifficulty = false;
    animateUnlockPack = false;
    Lock(false);
}

bool ArcadeMenu::ButtonsEnabled() const {
    // The tutorial overrides both the menu's own state and the lock. ToggleTutorialState disables
    // the listed buttons one by one instead.
    return inTutorial || (Menu::ButtonsEnabled() && !locked);
}

void ArcadeMenu::HandleButton(std::string_view buttonName) {
    if (buttonName == nextGameButton) {
        // Either arrow ends the tutorial. This runs at every press, with or without a tutorial, so
        // TutorialComplete must bear being repeated.
        TutorialComplete();
        NextPuzzle();
    } else if (buttonName == previousGameButton) {
        TutorialComplete();
        PreviousPuzzle();
    } else if (buttonName == playButton) {
        // While a pack waits to be bought the button reads "get", and pressing it buys that pack
        // whichever board is selected.
        if (ArcadePack* pack = FirstUnlockedPack()) return RedeemPack(*pack);
        if (selectedDifficulty) Play(selectedDifficulty->difficultyOrder);
    } else if (buttonName == settingsButton) {
        Windows::Instance()->OpenWindow(WindowType::SETTINGS, 0, true);
    } else if (buttonName == helpButton) {
        Windows::Instance()->OpenWindow(WindowType::HOW_TO_PLAY, 0, true);
    }
}

void ArcadeMenu::NextPuzzle() {
    StepGame(1);
}

void ArcadeMenu::PreviousPuzzle() {
    StepGame(-1);
}

void ArcadeMenu::StepGame(int step) {
    // The arrows go round: past the last game comes the first.
    const int games = static_cast<int>(puzzleSettings.size());
    // Adding `games` keeps the result from being negative: with four games, a step back from 0
    // gives -1, then 3. A step on from 3 gives 4, then 0. With no games the remainder would divide
    // by zero.
    if (games > 0) SetGame(((currentPuzzle + step) % games + games) % games, false);
}

void ArcadeMenu::SetGame(int game, bool instant) {
    // Set first, because the updates below look up the record through it.
    currentPuzzle = game;
    SetGameLogo(game, instant);
    UpdatePacksState();
    UpdateExclamations();
    // The hub's cabinet shows the game that is chosen.
    if (const Ref<MainWorld> hub = MainWorld::Instance()) hub->SetArcadeGame(game);
}

void ArcadeMenu::SetGameLogo(int game, bool instant) {
    Object& strip = logoContainer->GetObject();
    // Stops a slide still under way, which would go on setting the position. The new one starts
    // from wherever the strip is, so quick presses don't make it jump.
    CancelTweens(strip);
    const Vec2 from = logoContainer->AnchoredPosition();
    // Each game is one logo width further left. With the default size, game 0 is at -503.726 and
    // game 2 at -503.726 - 2014.904 = -2518.63.
    const Vec2 to{logoStartPos - logoSize * float(game), from.y};
    if (instant) return logoContainer->SetAnchoredPosition(to);
    Animate(*this, strip)
        .Value(from, to, logoSeconds, [this](Vec2 at) { logoContainer->SetAnchoredPosition(at); })
        .Ease(TweenEase::easeInOutBack);
}

int ArcadeMenu::NextDifficulty(const ArcadeGameData& record) const {
    // A record of -1, nothing completed, gives board 0. With 30 buttons, completing board 29 gives
    // 30, held to 29. The result is also 0 when there are no buttons, so callers must check before
    // using it as an index.
    return std::clamp(record.lastCompletedDifficulty + 1, 0, std::max(static_cast<int>(packButtons.size()) - 1, 0));
}

int ArcadeMenu::GetButtonPack(int button) {
    return Arcade::PackOf(button);
}

void ArcadeMenu::UpdatePacksState() {
    const ArcadeGameData* record = Arcade::GetArcadeData(currentPuzzle);
    if (!record || packButtons.empty()) return;
    const int completed = record->lastCompletedDifficulty;
    for (const Ref<ArcadePack>& pack : packs) {
        const int p = pack->PackDifficulty();
        // The order of the pack's last board: for pack 1 with five boards, 5 - 1 + 5 = 9. Its
        // reward stays on through a record of 8 and goes off at 9.
        const int last = Arcade::packSize * p - 1 + static_cast<int>(pack->Buttons().size());
        pack->SetRewardState(last >= completed + 1);
        // Asked first, so only a pack that isn't locked is sorted into redeemed or waiting to be
        // bought.
        if (Arcade::IsPackLocked(*record, p)) {
            pack->SetState(ArcadePack::packLocked);
        } else {
            pack->SetState(Arcade::IsPackRedeemed(*record, p) ? ArcadePack::packRedeemed : ArcadePack::packUnlocked);
        }
    }
    const int next = NextDifficulty(*record);
    for (const Ref<ArcadePackButton>& button : packButtons) {
        button->Unlock(button->difficultyOrder <= next, true);
        button->UpdateState();
    }
    // Comes after the loop over the packs, since both this and FirstUnlockedPack read the states
    // set there.
    UpdateSelectedButton(*packButtons[next], true);
    const bool get = FirstUnlockedPack() != nullptr;
    SetPlayState(get, true);
    UpdatePlayButton(get);
}

// Finds the first pack that is open but not yet paid for, or null. It goes by what the widgets
// show, so it also follows an animated Unlock or Redeem.
ArcadePack* ArcadeMenu::FirstUnlockedPack() const {
    for (const Ref<ArcadePack>& pack : packs) {
        if (pack->State() == ArcadePack::packUnlocked) return pack.Get();
    }
    return nullptr;
}

void ArcadeMenu::UpdateSelectedButton(ArcadePackButton& target, bool instant) {
    if (selectedDifficulty && selectedDifficulty.Get() != &target) selectedDifficulty->Select(false, instant);
    selectedDifficulty = &target;
    target.Select(true, instant);
    const int order = target.difficultyOrder;
    int row = GetButtonPack(order);
    // A pack still to be bought is shown below the one before it.
    if (packs[row]->State() != ArcadePack::packRedeemed && order > Arcade::packSize - 1) --row;
    scrollRectSnap->OnElementSelected(row, instant, false);
}

void ArcadeMenu::ButtonClicked(ArcadePackButton& button) {
    if (!ButtonsEnabled()) return;
    // The first click selects a board, and a click on the selected one plays it.
    if (selectedDifficulty.Get() == &button) return Play(button.difficultyOrder);
    UpdateSelectedButton(button, false);
}

void ArcadeMenu::Play(int difficultyOrder) {
    const int pack = GetButtonPack(difficultyOrder);
    // A board can be selected before its pack is bought, so this is where playing it is refused.
    if (pack >= std::ssize(packs) || packs[pack]->State() != ArcadePack::packRedeemed) return;
    buttonsEnabled = false;
    if (pack == sixthPack) Achievements::AwardAchievement(sixthPackAchievement);
    Arcade::Instance()->PlayGame(currentPuzzle, difficultyOrder);
}

void ArcadeMenu::RedeemPack(ArcadePack& pack) {
    // Payment comes first: without a token, neither the record nor the widgets change.
    if (!InGameCurrency::SpendCurrency(CurrencyType::ArcadeToken, 1, false)) {
        return Windows::Instance()->OpenWindow(WindowType::OUT_OF_TOKENS, 0, true);
    }
    Arcade::Instance()->RedeemPack(currentPuzzle, pack.PackDifficulty());
    if (const Ref<MainWorld> hub = MainWorld::Instance()) hub->PlugCoin();
    pack.Redeem(redeemButtonsDelay);
    SetPlayState(false, false);
    scrollRectSnap->OnElementSelected(pack.PackDifficulty(), false, true);
    // Holds the menu while the pack opens. UnlockAndSelectButton then finds the pack redeemed,
    // opens its next board and lets Ready unlock.
    Lock(true);
    CallLater("UnlockAndSelectButton", unlockAfterRedeem, [this] { UnlockAndSelectButton(); });
}

void ArcadeMenu::UnlockAndSelectButton() {
    const ArcadeGameData* record = Arcade::GetArcadeData(currentPuzzle);
    const int next = record ? record->lastCompletedDifficulty + 1 : 0;
    // `next` isn't held to the last button as in NextDifficulty, so finishing the final board
    // shows here as an order past the end. There is nothing to open then, and the menu is released
    // at once.
    if (!record || next >= std::ssize(packButtons) || GetButtonPack(next) >= std::ssize(packs)) return Lock(false);
    ArcadePackButton& button = *packButtons[next];
    switch (packs[GetButtonPack(next)]->State()) {
        case ArcadePack::packLocked:
            // The pack just finished opens the next one once its reward has been seen, which may have been already.
            animateUnlockPack = true;
            // With the reward window still open, OnWindowOpened carries on when it closes. The
            // menu stays locked until then.
            if (Windows::Instance()->CurrentWindowType() != WindowType::REWARD) OpenNextPack();
            break;
        // This pack is open but not paid for, so its board is only selected and stays shut.
        case ArcadePack::packUnlocked:
            UpdateSelectedButton(button, false);
            CallLater("Ready", readyAfterSelect, [this] { Ready(); });
            break;
        case ArcadePack::packRedeemed:
            // The next board lies in a pack already bought, so it opens with its animation.
            button.Unlock(true, false);
            UpdateSelectedButton(button, false);
            CallLater("Ready", readyAfterSelect, [this] { Ready(); });
            break;
        default: Lock(false);
    }
    UpdateExclamations();
}

void ArcadeMenu::OnWindowOpened(WindowType type, bool opened) {
    if (type != WindowType::REWARD || opened || !isOpen) return;
    // The selection is still on the finished pack at this point, so its reward is the one taken
    // off. OpenNextPack moves the selection, so it must come second.
    if (selectedDifficulty) packs[GetButtonPack(selectedDifficulty->difficultyOrder)]->SetRewardState(false);
    OpenNextPack();
}

void ArcadeMenu::OpenNextPack() {
    // Both UnlockAndSelectButton and a closing reward window can lead here. Clearing the flag lets
    // one of them through, and a reward window unrelated to a finished pack does nothing.
    if (!std::exchange(animateUnlockPack, false)) return;
    const ArcadeGameData* record = Arcade::GetArcadeData(currentPuzzle);
    if (!record) return Lock(false);
    const int next = NextDifficulty(*record);
    ArcadePack& pack = *packs[GetButtonPack(next)];
    pack.UpdateGetExclamation(Model::GetCurrency(CurrencyType::ArcadeToken) > 0);
    pack.Unlock(false);
    SetPlayState(true, false);
    // The board is selected after the pack's Unlock, but the pack is still to be bought, so the
    // list stays at the row before it.
    UpdateSelectedButton(*packButtons[next], true);
    UpdatePlayButton(true);
    CallLater("Ready", readyAfterPackUnlock, [this] { Ready(); });
}

void ArcadeMenu::OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle) {
    if (event == Puzzles::PuzzleEvent::Complete && puzzle.loadType == Puzzle::PuzzleLoadType::Arcade) {
        // Only noted here, as the board is still on screen. The next Open and Shown act on it.
        animateUnlockDifficulty = true;
    }
}

void ArcadeMenu::OnConfigReady() {
    // Handled once. Init has already filled in the rewards, and this sets them again with the
    // values now ready.
    RemoteConfig::OnConfigReady.Remove(this, &ArcadeMenu::OnConfigReady);
    UpdateRewards();
}

void ArcadeMenu::OnRewardedAdComplete(Ads::AdType adType, bool success) {
    if (adType != Ads::AdType::RewardedToken || !success) return;
    // The purchase still goes through SpendCurrency, so the token from the ad must have been
    // credited before this runs. If no pack is waiting, nothing is spent.
    if (ArcadePack* pack = FirstUnlockedPack()) RedeemPack(*pack);
}

void ArcadeMenu::UpdateRewards() {
    for (const Ref<ArcadePack>& pack : packs) pack->SetRewardAmount(Arcade::GetPackReward(pack->PackDifficulty()));
}

void ArcadeMenu::UpdateExclamations() {
    const ArcadeGameData* record = Arcade::GetArcadeData(currentPuzzle);
    if (!record || packs.empty()) return;
    // -1 means that no board of this game has been completed.
    packs.front()->UpdateFirstExclamation(record->lastCompletedDifficulty == -1);
    const int nextPack = record->lastRedeemedPack + 1;
    // After the last pack has been redeemed there is no next one to mark.
    if (nextPack < std::ssize(packs)) {
        packs[nextPack]->UpdateGetExclamation(Model::GetCurrency(CurrencyType::ArcadeToken) > 0);
    }
}

void ArcadeMenu::SetPlayState(bool get, bool instant) {
    Object& rect = playRect->GetObject();
    CancelTweens(rect);
    // The size is worked out from the default and not from the present size, so repeated calls
    // don't add up: a width of 200 becomes 290 for "get" and returns to 200 for "play".
    const Vec2 target = playRectDefaultSize * (get ? playRectEnlargeSize : 1.f);
    const char* label = get ? getTextId : playTextId;
    if (instant) {
        playText->SetTextId(label);
        return playRect->SetSize(target);
    }
    const Vec2 from = playRect->Size();
    Animate(*this, rect)
        .Value(from, target, playResizeSeconds, [this](Vec2 size) { playRect->SetSize(size); })
        .Ease(TweenEase::easeOutBack)
        .Delay(playResizeDelay)
        .OnStart([this, label] { playText->SetTextId(label); });
}

void ArcadeMenu::UpdatePlayButton(bool /*packAvailable*/) {
    play->Enable(true, true);
}

// Blocks both ways in: ButtonsEnabled reads the flag, and the list itself stops scrolling. Each
// path that locks has to end in Lock(false), mostly through Ready.
void ArcadeMenu::Lock(bool flag) {
    locked = flag;
    scrollRectSnap->SetEnabled(!flag);
}

void ArcadeMenu::StartArcadeTutorial() {
    ToggleTutorialState(true);
    if (tutorialBubble) tutorialBubble->Show();
    if (tutorialBlocker) tutorialBlocker->Show();
}

void ArcadeMenu::ToggleTutorialState(bool flag) {
    // The Play button is hidden during the tutorial, while the pointers are shown; passing false
    // reverses each of these steps.
    playRect->GetObject().SetActive(!flag);
    for (const Ref<CustomButton>& button : disabledTutorialButtons) button->Enable(!flag, true);
    for (const Ref<Object>& pointer : pointers) pointer->SetActive(flag);
    inTutorial = flag;
    UIManager::Instance()->ArcadeTutorialStart(flag);
}

void ArcadeMenu::TutorialComplete() {
    ToggleTutorialState(false);
    if (tutorialBubble) tutorialBubble->Hide(true);
    if (tutorialBlocker) tutorialBlocker->Hide(true);
    // Saved as false, so the tutorial isn't started again by Shown in a later run.
    Model::SetData(Model::ARCADE_TUTORIAL, false, true);
}

}  // namespace orvex
