#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

class CustomButton;
class DailyChallengeCard;
class DailyChallengeInfo;
class GameTimer;
class MissionItem;
class ScrollRectSnap;
struct DailyChallengeSetting;

/// The quests: a tab that lists every mission, where finished ones are claimed, and a tab with the daily challenge's
/// cards, its reward and the time left. A card starts its level or puzzle.
class QuestsWindow : public Window {
public:
    static void Describe(engine::Class<QuestsWindow>& c);

    static constexpr const char* missionsButton = "Missions";
    static constexpr const char* challengesButton = "Challenges";
    static constexpr const char* claimChallengeButton = "ClaimChallenge";
    static constexpr int missionsTab = 0;
    static constexpr int challengesTab = 1;
    /// A challenge has no more items than this.
    static constexpr int cardCount = 3;

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    void ActivateTab(int id);
    void UpdateExclamations();
    void UpdateChallengesState();
    void UpdateMissionsState();
    void UpdateMissionTransforms(bool instant);

protected:
    void HandleButton(std::string_view buttonName) override;
    void Update() override;
    void Destroyed() override;

private:
    void UpdatePosition();
    void CreateMissions();
    void OnChallengeUpdated(const DailyChallengeSetting& setting);
    void OnChallengeItemUpdate() { UpdateChallengesState(); }
    void ClaimMissionReward(MissionItem& row);
    void ClaimChallengeReward();
    void CardSelected(DailyChallengeCard& card);
    void UpdateMissionsSnap();
    /// The picture of a card's item, which may not exist.
    std::string ThumbnailAddress(const DailyChallengeSetting& setting, int index) const;
    /// Its button joins the window's, so that the window's gate holds for it too.
    void AdoptButton(CustomButton& button, std::function<void()> clicked);

    std::vector<engine::Ref<engine::Object>> tabs;
    std::vector<engine::Ref<engine::Object>> exclamations;
    std::vector<engine::Ref<engine::Image>> buttonBackgrounds;

    engine::Ref<engine::Rectangle> missionsContent;
    engine::Asset<engine::Template> missionItemTemplate;
    std::vector<engine::Ref<MissionItem>> missionItems;
    bool missionsCreated = false;
    float missionItemSize = 0;
    float missionItemSpacing = 43.68f;
    engine::Ref<ScrollRectSnap> missionsSnap;

    engine::Asset<engine::Template> dailyChallengeCardTemplate;
    engine::Ref<engine::Rectangle> cardContainer;
    engine::Ref<DailyChallengeInfo> challengeInfo;
    engine::Ref<GameTimer> challengeTimer;
    engine::Ref<CustomButton> challenges;
    /// Null until a challenge has been shown.
    engine::Asset<DailyChallengeSetting> currentSetting;
    /// Where the thumbnail bake puts every level's picture, the challenges' too.
    std::string levelThumbnailPathFormat = "Assets/UI/Thumbnails/Levels/{0}Thumbnail.png";
    std::string puzzleThumbnailPathFormat = "Assets/UI/Thumbnails/Puzzles/{0}Thumbnail{1}.png";
    /// By puzzle id, the picture of a game whose board has no thumbnail of its own, as its cabinet shows it.
    std::vector<std::string> puzzlePictures;
    std::vector<engine::Ref<DailyChallengeCard>> challengeCards;

    float defaultXPosition = 0;
    int lastChallengeSettingId = -100;
    /// Counts the thumbnail loads, so that one for an earlier challenge is dropped when it arrives.
    int thumbnailGeneration = 0;
};

}  // namespace orvex
