/*
 * Fills two tabs from the Missions and DailyChallenges services and passes claims and card clicks
 * back to them. Mission rows are made once, at the first opening that finds the missions loaded,
 * and are then only refreshed, sorted and moved. The challenge cards are made in Init and reused
 * for each new challenge, which arrives by event or is fetched in Open. Buttons made from
 * templates go through AdoptButton, and the claim and card handlers check the window's gate before
 * they act. Init's subscriptions are undone in Destroyed.
 */
#include "ui/windows/QuestsWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/DailyChallengeSettings.h"
#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"
#include "puzzles/ballsort/BallSortDifficultySetting.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/GameTimer.h"
#include "ui/widgets/MissionItem.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/windows/DailyChallengeCard.h"
#include "ui/windows/DailyChallengeInfo.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float activeTabAlpha = 1;
constexpr float idleTabAlpha = 0.4f;
/// A row that waits to be claimed is 1.42 rows tall: it pushes what follows down by the difference.
constexpr float waitingGrowth = MissionItem::completeUpscale - 1;

void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

/// The tubes of the ball-sort board that an item opens; none for a room or a board of another game.
std::vector<std::vector<int>> TubesOf(const DailyChallengeItem& item) {
    // Each missing step yields null and falls through to the next: no arcade, a level item, an
    // unknown puzzle or difficulty. The cast of a null board is null too, so all of these end in
    // the empty result, as does a board of another type.
    const Ref<Arcade> arcade = Arcade::Instance();
    const auto game =
        arcade && !item.levelSettings ? arcade->GetPuzzleSettingById(item.puzzleSettings.puzzleId) : nullptr;
    const auto board = game ? game->GetDifficulty(item.puzzleSettings.difficultyId) : nullptr;
    const auto* sort = dynamic_cast<const BallSortDifficultySetting*>(board.get());
    return sort ? sort->Board().tubes : std::vector<std::vector<int>>{};
}

}  // namespace

ENGINE_CLASS(QuestsWindow);
void QuestsWindow::Describe(Class<QuestsWindow>& c) {
    c.Base<Window>();
    c.Field("tabs", &QuestsWindow::tabs).Required();
    c.Field("exclamations", &QuestsWindow::exclamations).Required();
    c.Field("buttonBackgrounds", &QuestsWindow::buttonBackgrounds).Required();
    c.Field("missionsContent", &QuestsWindow::missionsContent).Required();
    c.Field("missionItemTemplate", &QuestsWindow::missionItemTemplate).Required();
    c.Field("missionItemSpacing", &QuestsWindow::missionItemSpacing);
    c.Field("missionsSnap", &QuestsWindow::missionsSnap).Required();
    c.Field("dailyChallengeCardTemplate", &QuestsWindow::dailyChallengeCardTemplate).Required();
    c.Field("cardContainer", &QuestsWindow::cardContainer).Required();
    c.Field("challengeInfo", &QuestsWindow::challengeInfo).Required();
    c.Field("challengeTimer", &QuestsWindow::challengeTimer).Required();
    c.Field("challenges", &QuestsWindow::challenges).Required();
    c.Field("levelThumbnailPathFormat", &QuestsWindow::levelThumbnailPathFormat)
        .Field("puzzleThumbnailPathFormat", &QuestsWindow::puzzleThumbnailPathFormat)
        .Field("puzzlePictures", &QuestsWindow::puzzlePictures);
}

void QuestsWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // Recorded before UpdatePosition first moves the window, because the place from the scene
    // can't be read back afterwards.
    defaultXPosition = GetObject().GetOrAdd<Rectangle>().AnchoredPosition().x;
    // A fixed set of cards is made hidden; OnChallengeUpdated shows as many as the challenge has
    // items.
    for (int i = 0; i < cardCount; ++i) {
        Object& made = dailyChallengeCardTemplate->Instantiate(&cardContainer->GetObject());
        made.name = fmt::format("Card{}", i);
        auto* card = made.Get<DailyChallengeCard>();
        if (!card) throw std::runtime_error("a daily challenge card's template has no DailyChallengeCard");
        AdoptButton(*card, [this, card] { CardSelected(*card); });
        challengeCards.emplace_back(card);
        made.SetActive(false);
    }
    // Each of these needs its counterpart in Destroyed, or the event would keep a handler for a
    // window that is gone.
    DailyChallenges::OnChallengeUpdated.Add(this, &QuestsWindow::OnChallengeUpdated);
    DailyChallenges::OnChallengeItemUpdate.Add(this, &QuestsWindow::OnChallengeItemUpdate);
    UIManager::OnExclamationUpdate.Add(this, &QuestsWindow::UpdateExclamations);
}

void QuestsWindow::Destroyed() {
    DailyChallenges::OnChallengeUpdated.Remove(this, &QuestsWindow::OnChallengeUpdated);
    DailyChallenges::OnChallengeItemUpdate.Remove(this, &QuestsWindow::OnChallengeItemUpdate);
    UIManager::OnExclamationUpdate.Remove(this, &QuestsWindow::UpdateExclamations);
}

void QuestsWindow::AdoptButton(CustomButton& button, std::function<void()> clicked) {
    // A button made from a template doesn't exist yet when Window::Init runs, so it gets its
    // parent, its place in the window's list and its click handler here.
    button.Init(this);
    auto& pressed = button.GetObject().GetOrAdd<Button>();
    buttons.emplace_back(&pressed);
    pressed.OnClick.Add(this, std::move(clicked));
}

void QuestsWindow::Open(float delay) {
    challenges->Enable(!Game::Instance()->inGameTutorial, false);
    UpdateExclamations();
    UpdatePosition();
    Window::Open(delay);
    // If the missions weren't loaded at the last opening the flag is still false, and creation is
    // tried again now.
    if (!missionsCreated) {
        CreateMissions();
    } else {
        UpdateMissionsState();
    }
    // Needs the rows and their measured size, so it follows their creation. Being instant, it also
    // updates the snap positions before the list is sent to its top below.
    UpdateMissionTransforms(true);
    // A challenge may have been set before this window subscribed, so the first opening asks for
    // it instead of waiting for the event.
    if (!currentSetting) {
        if (const auto setting = DailyChallenges::Instance()->CurrentSetting()) OnChallengeUpdated(*setting);
    }
    UpdateChallengesState();
    challengeInfo->UpdateNextChallengeState();
    missionsSnap->SetSnapPos(0, true);
}

void QuestsWindow::Update() {
    challengeTimer->UpdateTimer(DailyChallenges::Instance()->GetRemainingTime());
}

void QuestsWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == missionsButton) ActivateTab(missionsTab);
    if (buttonName == challengesButton) ActivateTab(challengesTab);
    if (buttonName == claimChallengeButton) ClaimChallengeReward();
}

// Tabs and button backgrounds are matched by position, with missions at 0 and challenges at 1. An
// id outside the lists turns every tab off and dims every background.
void QuestsWindow::ActivateTab(int id) {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == id);
    for (int i = 0; i < std::ssize(buttonBackgrounds); ++i) {
        SetAlpha(*buttonBackgrounds[i], i == id ? activeTabAlpha : idleTabAlpha);
    }
}

void QuestsWindow::UpdateExclamations() {
    const Ref<Missions> missions = Missions::Instance();
    const Ref<DailyChallenges> daily = DailyChallenges::Instance();
    exclamations.at(missionsTab)->SetActive(missions && missions->HasUnclaimedMissions());
    // The mark stays on while the challenge is unfinished as well as while its reward waits; it
    // takes both completion and claiming to clear it. During the tutorial it is hidden whatever
    // the state.
    const bool challengeOpen = daily && !(daily->IsChallengeComplete() && daily->IsChallengeClaimed());
    exclamations.at(challengesTab)->SetActive(!Game::Instance()->inGameTutorial && challengeOpen);
}

void QuestsWindow::UpdatePosition() {
    Rectangle& area = GetObject().GetOrAdd<Rectangle>();
    // In the quests room the window keeps its x from the scene; in other menus its anchored x is
    // 0. The y is left alone.
    const bool inRoom = UIManager::Instance()->CurrentMenuType() == UIMenuType::QUESTS_ROOM;
    area.SetAnchoredPosition({inRoom ? defaultXPosition : 0, area.AnchoredPosition().y});
}

// Missions

void QuestsWindow::CreateMissions() {
    const Ref<Missions> missions = Missions::Instance();
    // Returns before the flag is set, so that a later opening can try again.
    if (!missions || !missions->IsLoaded()) return;
    missionsCreated = true;
    for (Mission& mission : missions->AllMissions()) {
        Object& made = missionItemTemplate->Instantiate(&missionsContent->GetObject());
        made.name = fmt::format("Mission{}", mission.Id());
        auto* row = made.Get<MissionItem>();
        if (!row) throw std::runtime_error("a mission row's template has no MissionItem");
        row->Init(mission);
        // The handler holds the row itself and not its index, since sorting changes the order of
        // the list.
        AdoptButton(*row->claimButton, [this, row] { ClaimMissionReward(*row); });
        missionItems.emplace_back(row);
    }
    // Every row is taken to be as tall as the first. The default size is used because the growth
    // of a waiting row is added separately in UpdateMissionTransforms.
    if (!missionItems.empty()) missionItemSize = missionItems.front()->DefaultSize().y;
    missionsSnap->Init();
}

void QuestsWindow::UpdateMissionsState() {
    for (const Ref<MissionItem>& row : missionItems) row->UpdateState();
}

void QuestsWindow::ClaimMissionReward(MissionItem& row) {
    if (!ButtonsEnabled() || !row.GetMission()) return;
    // The claim comes first: the row's look, the sorting and the spacing are all worked out from
    // the mission's state after it.
    Missions::Instance()->ClaimReward(*row.GetMission(), true);
    row.UpdateState();
    UpdateMissionTransforms(false);
}

void QuestsWindow::UpdateMissionTransforms(bool instant) {
    // False sorts before true, so claimed missions sink to the end. The sort is stable, so rows
    // within each group keep their order and don't swap places between refreshes.
    std::ranges::stable_sort(missionItems, {},
                             [](const Ref<MissionItem>& row) { return row->GetMission()->isClaimed; });
    // Rows hang down from the top, each centred in its step. With a row size of 100, a spacing of
    // 43.68 and a growth of 0.42, the step is 143.68. A waiting row 0 sits at -71.84 - 21 =
    // -92.84, as half its growth goes above its centre. Row 1 then sits at -215.52 - 42 = -257.52,
    // pushed down by the whole growth. Two such rows, the second not waiting, need a height of
    // 287.36 + 42 = 329.36.
    const float step = missionItemSize + missionItemSpacing;
    int waitingAbove = 0;
    for (int i = 0; i < std::ssize(missionItems); ++i) {
        MissionItem& row = *missionItems[i];
        row.GetObject().SetSiblingIndex(i);
        const bool waiting = row.GetMission()->CanRedeem();
        float offset = -waitingGrowth * missionItemSize * static_cast<float>(waitingAbove);
        if (waiting) offset -= waitingGrowth / 2 * missionItemSize;
        row.UpdateTransform({0, -step / 2 - step * static_cast<float>(i) + offset}, instant);
        waitingAbove += waiting;
    }

    const float height = step * static_cast<float>(missionItems.size()) +
                         waitingGrowth * missionItemSize * static_cast<float>(waitingAbove);
    const Vec2 size{missionsContent->Size().x, height};
    // An earlier claim's resize may still be running. Its tween and its delayed call are dropped
    // before new ones start, or they would work towards an outdated height.
    CancelTweens(missionsContent->GetObject());
    CancelCall("UpdateMissionsSnap");
    if (instant) {
        missionsContent->SetSize(size);
        UpdateMissionsSnap();
        return;
    }
    TweenSize(*this, *missionsContent, size, MissionItem::animateTime).Ease(TweenEase::easeOutQuad).OnComplete([this] {
        UpdateMissionsSnap();
    });
    CallLater("UpdateMissionsSnap", MissionItem::animateTime, [this] { UpdateMissionsSnap(); });
}

void QuestsWindow::UpdateMissionsSnap() {
    // The snap is initialised in CreateMissions, so there is nothing to update until the rows have
    // been made.
    if (missionsCreated) missionsSnap->UpdateSnapPositions(true);
}

// The daily challenge

void QuestsWindow::OnChallengeUpdated(const DailyChallengeSetting& setting) {
    // The event can come again for the challenge that is already shown. The cards and their
    // pictures are then kept, and only the state at the end is refreshed.
    if (setting.id != lastChallengeSettingId) {
        lastChallengeSettingId = setting.id;
        // Each request remembers the number it was made under. If challenge A loads under 1 and B
        // follows under 2, a late picture for A finds 1 against 2 and is dropped, instead of
        // landing on a card that now belongs to B.
        const int generation = ++thumbnailGeneration;
        const auto& items = setting.challengeItems;
        for (int i = 0; i < std::ssize(challengeCards); ++i) {
            DailyChallengeCard& card = *challengeCards[i];
            card.GetObject().SetActive(i < std::ssize(items));
            // The card may still carry the picture of the challenge before, and the new item may
            // have none to replace it.
            card.SetPreview(nullptr);
            if (i >= std::ssize(items)) continue;
            card.challengeItem = items[i];
            // The drawn face shows the board that the card opens, tube for tube.
            // Another game's board, or a room, is shown by its picture: never by the tubes drawn as a stand-in.
            if (const auto tubes = TubesOf(items[i]); !tubes.empty()) {
                card.ShowTubes(tubes);
            } else {
                card.HideTubes();
            }
            const std::string address = ThumbnailAddress(setting, i);
            // Without a picture the card keeps its drawn face.
            if (address.empty() || !The<Assets>().Find(address)) continue;
            const Ref<DailyChallengeCard> target = &card;
            The<Assets>().Request<Texture>(this, address, [this, target, generation](Asset<Texture> texture) {
                if (target && generation == thumbnailGeneration) target->SetPreview(std::move(texture));
            });
        }
    }
    // The argument is only a reference, so the asset is taken from DailyChallenges to hold on to
    // the setting. If the service has moved on to another id, the setting held so far stays.
    const Asset<DailyChallengeSetting> current = DailyChallenges::Instance()->CurrentSetting();
    if (current && current->id == setting.id) currentSetting = current;
    UpdateChallengesState();
}

// A level is addressed by its scene name, a puzzle by its name and its position in the challenge:
// with the default format, a puzzle named Sort at index 1 gives SortThumbnail1.png. If that asset
// isn't found, the picture listed under the puzzle's id is used. An id outside that list still
// returns the board's address, so the caller has to look it up before loading. An unknown puzzle
// gives an empty string.
std::string QuestsWindow::ThumbnailAddress(const DailyChallengeSetting& setting, int index) const {
    const DailyChallengeItem& item = setting.challengeItems[index];
    if (item.levelSettings) {
        return fmt::format(fmt::runtime(levelThumbnailPathFormat),
                           OrvexUtils::GetGameSceneName(item.levelSettings->id, false));
    }
    const Ref<Arcade> arcade = Arcade::Instance();
    const auto game = arcade ? arcade->GetPuzzleSettingById(item.puzzleSettings.puzzleId) : nullptr;
    if (!game) return {};
    std::string board = fmt::format(fmt::runtime(puzzleThumbnailPathFormat), game->puzzleName, index);
    const int id = item.puzzleSettings.puzzleId;
    if (The<Assets>().Find(board) || id < 0 || id >= std::ssize(puzzlePictures)) return board;
    return puzzlePictures[static_cast<std::size_t>(id)];
}

void QuestsWindow::UpdateChallengesState() {
    if (!currentSetting) return;
    DailyChallenges& daily = *DailyChallenges::Instance();
    challengeInfo->SetInfo(*currentSetting, daily.GetCurrentReward());
    const auto& items = currentSetting->challengeItems;
    for (int i = 0; i < std::ssize(items) && i < std::ssize(challengeCards); ++i) {
        // Completion is asked for the item stored on the card, which OnChallengeUpdated must have
        // set before.
        challengeCards[i]->SetCompleteState(daily.IsChallengeItemComplete(challengeCards[i]->challengeItem));
    }
    const DailyChallengeData* record = daily.CurrentChallengeData();
    // Without a record of the current challenge the reward counts as unclaimed.
    challengeInfo->SetState(daily.IsChallengeComplete(), record && record->claimed);
}

void QuestsWindow::ClaimChallengeReward() {
    DailyChallenges::Instance()->ClaimReward();
    challengeInfo->SetState(true, true);
}

void QuestsWindow::CardSelected(DailyChallengeCard& card) {
    if (!ButtonsEnabled() || !card.CanClick()) return;
    // Closes the gate before the load starts, so that a second click on this or another card is
    // turned away by the check above.
    buttonsEnabled = false;
    DailyChallenges::Instance()->LoadChallenge(card.challengeItem);
}

}  // namespace orvex
