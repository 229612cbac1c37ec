#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"
#include "ui/map/MapCards.h"

namespace engine {
class Image;
class Layout;
class ParticleEffect;
class Picture;
class Rectangle;
class Sprite;
class Template;
}  // namespace engine

namespace orvex {

class BonusChestTimer;
class ChapterUI;
class CustomButton;
class LevelCard;
class LocalizedText;
struct LevelSceneSetting;
struct Reward;

/// The chapter map: the story as a strip of chapter pages with a card for each level and each alternative level. The
/// player turns the pages, picks a card and presses Play. Reached after a level, it opens the level after the last one
/// completed, with its alternative level, picks the new card and may start it by itself after a visible countdown.
///
/// Its source is split into LevelSelect.cpp (building, opening, picking) and LevelSelectPlay.cpp (what follows a
/// completion, the countdown and the buttons).
class LevelSelect : public Menu {
public:
    static void Describe(engine::Class<LevelSelect>& c);

    static constexpr std::string_view nextChapterButton = "NextChapter";
    static constexpr std::string_view previousChapterButton = "PreviousChapter";
    static constexpr std::string_view playButton = "Play";
    static constexpr std::string_view settingsButton = "Settings";
    static constexpr std::string_view bonusChestButton = "BonusChest";

    static constexpr float chapterChangeSpeed = 0.5f;

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    /// For the next arrival: start the picked level after a countdown. Disarming also stops a countdown.
    void SetAutoPlay(bool flag);
    /// For the next arrival: animate the pick of the next card.
    void SetAutoSelect(bool flag) { doAutoSelect = flag; }
    /// For the next arrival: a reward window comes first.
    void SetOpenReward(bool flag) { doOpenReward = flag; }
    /// The next opening picks the boss of the chapter on the craft table, and counts down to it.
    void SetBossSelect() { doSelectBoss = true; }
    /// The next opening picks the first alternative level that is open and not bought.
    void SetAlternativeSelect() { doSelectAlternative = true; }
    /// Pays for the picked alternative level and starts it; false, with nothing paid, when the player can't afford it.
    bool PlayAlternative();
    /// The bonus chest's countdown starts again.
    void ResetChestTimer();

    engine::Ref<LevelCard> SelectedLevel() const { return selectedLevel; }
    int CurrentChapter() const { return currentChapter; }
    const MapCards& Cards() const { return mapCards; }
    engine::Ref<LevelCard> CardAt(int index) const;

protected:
    void Assemble(const engine::Value& source) override;
    void Shown() override;
    void HandleButton(std::string_view buttonName) override;
    /// Leaving is taking over from the countdown, as any of the screen's buttons is.
    void GoBack() override;
    /// Also while the cards are busy with a completion: the countdown may be running then, and the way out must stop
    /// it.
    bool BackEnabled() const override;

private:
    void SpawnLevelCards();
    void SpawnButton(const engine::Asset<LevelSceneSetting>& setting, int chapter);
    void LoadThumbnails();
    void UpdateThumbnails();
    /// The play box shows the picked level's own picture, or the chapter's island when it has none.
    void ShowLevelThumbnail();
    void UpdateCardStates();
    /// The card that an opening picks.
    int CardToOpenWith();

    void SelectLevel(LevelCard& card, bool instant, float delay);
    void ShowChapter(int chapter, bool instant);
    void GoToChapter(int chapter, bool instant);
    void LevelClicked(LevelCard& card);
    void UpdatePlayState();
    void UpdatePlayBox(bool instant);
    void UpdateChapterExclamations();
    void UpdateTutorialBubble();
    void GameTutorialUpdatePlay();
    /// The look that an alternative level pays, beside its price.
    void ShowSkinPicture(const Reward& reward);
    void SetBoxColor(engine::Color color);
    void UpdateChapterNumber();

    void ContinueLevelSelect();
    bool UnlockLevel(LevelCard& card);
    void StartCountdown(float start);
    void ResetAutoPlay();
    void DoAutoPlay();
    void AutoSelectComplete();
    void ShowPostLevelPromo();
    void UpdatePlayMaskCover(float alpha);
    void DoLevelTransitionEffect(engine::ParticleEffect& particle, LevelCard* start, LevelCard* end, float delay);
    /// Where the card is going, in the space of what flies to it.
    engine::Vec3 StripPosition(const LevelCard& card, const engine::Object& flier) const;
    void Play();
    void LoadLevel();

    void OnWindowOpened(WindowType type, bool opened);
    void OnResolutionChanged();
    void OnStorySettingsUpdated();

    std::vector<engine::Asset<engine::Template>> levelButtonTemplates;
    std::vector<engine::Ref<ChapterUI>> chapters;
    engine::Ref<engine::Image> chapterThumbnail;
    engine::Ref<engine::Picture> levelThumbnail;
    std::vector<engine::Asset<engine::Sprite>> chapterTextures;
    std::string thumbnails;
    engine::Ref<engine::Layout> mapLayout;
    engine::Ref<engine::Rectangle> mapGroup;
    engine::Ref<engine::Rectangle> mapTargetRect;
    engine::Ref<LocalizedText> chapterNumberText;
    engine::Ref<LocalizedText> levelNameText;
    engine::Ref<LocalizedText> chapterNameText;
    engine::Ref<CustomButton> play;
    engine::Ref<UIBaseEffect> alternativeCostEffect;
    engine::Ref<LocalizedText> alternativeCostText;
    engine::Ref<engine::Picture> alternativeSkinIcon;
    engine::Ref<LocalizedText> alternativeDescription;
    std::vector<engine::Color> levelNameColors;
    std::vector<engine::Ref<engine::Image>> boxLines;
    std::vector<engine::Ref<engine::ParticleEffect>> unlockEffects;
    engine::Ref<UIBaseEffect> levelTutorialBubble;
    engine::Ref<engine::ParticleEffect> unlockElectricityRegular;
    engine::Ref<engine::ParticleEffect> unlockElectricityAlternative;
    engine::Ref<BonusChestTimer> bonusChestTimer;
    engine::Ref<UIBaseEffect> bonusChestEffect;
    engine::Ref<engine::Object> exclamationPointPrevious;
    engine::Ref<engine::Object> exclamationPointNext;
    engine::Ref<engine::Rectangle> playMask;
    engine::Ref<engine::Image> playMaskCover;
    /// The right-hand end of the map's top bar: the shop brings the hub's bar, which stands in its place.
    engine::Ref<engine::Object> topCorner;

    MapCards mapCards;
    /// In the order of `mapCards.cards`.
    std::vector<engine::Ref<LevelCard>> levelCards;
    std::vector<engine::Ref<LevelCard>> regularLevelCards;
    int currentChapter = -1;
    engine::Ref<LevelCard> selectedLevel;

    float chapterSpacing = 0;
    engine::Vec2 cellSize{0};
    /// The layout's own rectangle, as wide as all of its pages.
    engine::Ref<engine::Rectangle> mapRect;
    bool rebuildMapRect = false;

    bool doAutoSelect = false;
    bool doSelectBoss = false;
    bool doSelectAlternative = false;
    bool doAutoPlay = false;
    bool doOpenReward = false;
    /// The reward window that is open was opened by this screen.
    bool rewardShown = false;
    /// The pick after a completion is playing out, and the cards take no taps.
    bool autoSelecting = false;

    std::vector<engine::TexturePtr> thumbnailTextures;
    /// Of each of `thumbnailTextures`.
    std::vector<std::string> thumbnailNames;
    std::ptrdiff_t thumbnailsToLoad = 0;
};

}  // namespace orvex
