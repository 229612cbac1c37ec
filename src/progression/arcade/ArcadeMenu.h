#pragma once

#include <vector>

#include "core/flow/Puzzles.h"
#include "core/services/Ads.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

class ArcadePack;
class ArcadePackButton;
class CustomButton;
class LocalizedText;
class Puzzle;
class ScrollRectSnap;
struct ArcadeGameData;
struct PuzzleSceneSetting;

/// The arcade cabinet's screen: the player flips through the games, picks a board of the shown game's ladder and plays
/// it, and buys the next pack of five boards with a token. The same pack widgets serve every game. The rules and the
/// record of progress are `Arcade`'s; this only shows them.
class ArcadeMenu : public Menu {
public:
    static void Describe(engine::Class<ArcadeMenu>& c);

    static constexpr const char* nextGameButton = "NextGame";
    static constexpr const char* previousGameButton = "PreviousGame";
    static constexpr const char* playButton = "Play";
    static constexpr const char* settingsButton = "Settings";
    static constexpr const char* helpButton = "Help";
    static constexpr const char* playTextId = "play";
    static constexpr const char* getTextId = "get";
    /// Earned with the sixth pack's boards.
    static constexpr const char* sixthPackAchievement = "arcadeSixthPack";

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;
    bool ButtonsEnabled() const override;

    void SetGame(int game, bool instant);
    /// The next game on the cabinet, and the one before it; they go round.
    void NextPuzzle();
    void PreviousPuzzle();
    int CurrentGame() const { return currentPuzzle; }

protected:
    void Shown() override;
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override;

private:
    void CreatePacks();
    void StepGame(int step);
    void Play(int difficultyOrder);
    void RedeemPack(ArcadePack& pack);
    void ButtonClicked(ArcadePackButton& button);
    void UpdatePacksState();
    void UpdateSelectedButton(ArcadePackButton& target, bool instant);
    void SetPlayState(bool get, bool instant);
    void UpdatePlayButton(bool packAvailable);
    void UpdateRewards();
    void UpdateExclamations();
    void Lock(bool flag);
    void UnlockAndSelectButton();
    /// Once the finished pack's reward has been seen.
    void OpenNextPack();
    void Ready() { Lock(false); }
    void StartArcadeTutorial();
    void TutorialComplete();
    void ToggleTutorialState(bool flag);
    void SetGameLogo(int game, bool instant);
    ArcadePack* FirstUnlockedPack() const;
    int NextDifficulty(const ArcadeGameData& record) const;
    static int GetButtonPack(int button);

    void OnPuzzleEvent(Puzzles::PuzzleEvent event, Puzzle& puzzle);
    void OnWindowOpened(WindowType type, bool opened);
    void OnConfigReady();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);

    engine::Ref<engine::Rectangle> logoContainer;
    std::vector<engine::Color> packColors;
    engine::Asset<engine::Template> packTemplate;
    engine::Ref<ScrollRectSnap> scrollRectSnap;
    engine::Ref<engine::Rectangle> packContent;
    engine::Ref<engine::Rectangle> playRect;
    engine::Ref<LocalizedText> playText;
    engine::Ref<UIBaseEffect> tutorialBlocker;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<CustomButton>> disabledTutorialButtons;
    engine::Ref<UIBaseEffect> tutorialBubble;
    engine::Ref<CustomButton> play;

    int currentPuzzle = -1;
    std::vector<engine::Asset<PuzzleSceneSetting>> puzzleSettings;
    std::vector<engine::Ref<ArcadePack>> packs;
    std::vector<engine::Ref<ArcadePackButton>> packButtons;
    engine::Ref<ArcadePackButton> selectedDifficulty;
    bool locked = false;
    bool animateUnlockDifficulty = false;
    bool animateUnlockPack = false;
    float packSpacing = 20;
    float packBottomPadding = 70;
    float packTopPadding = 20;
    float packSize = 0;
    float logoSize = 1007.452f;
    float logoStartPos = 0;
    engine::Vec2 playRectDefaultSize{0, 0};
    float playRectEnlargeSize = 1.45f;
    bool firstOpen = true;
    bool inTutorial = false;
};

}  // namespace orvex
