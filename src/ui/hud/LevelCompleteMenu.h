#pragma once

#include <array>
#include <vector>

#include "core/services/Ads.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "ui/framework/Menu.h"

namespace engine {
class Picture;
class Texture;
}  // namespace engine

namespace orvex {

class CharacterBlueprint;
struct Reward;
class CustomButton;
class LocalizedText;
class MultiplierGame;
class StarInfo;

/// The screen after a level. One by one it shows the stars, what there was to find, and the bar on which an ad
/// multiplies the level's batteries; it takes clicks from then on.
class LevelCompleteMenu : public Menu {
public:
    static void Describe(engine::Class<LevelCompleteMenu>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;
    void EffectComplete(UIBaseEffect& effect) override;

    /// The multiplier at which the bar was stopped.
    int Result() const;

protected:
    void Show(float delay) override;
    void Shown() override;
    void Hidden() override;
    void HandleButton(std::string_view buttonName) override;
    bool WaitsForEffects() const override { return false; }

private:
    enum class Collectable { Fragment, Skin, Artefact };
    enum class GameButtonState { Stop, Claim, Wait };

    /// These take the time at which they start, and return the one at which the next may.
    float ShowStars(float time);
    float ShowCollectable(float time);
    float ShowBatteries(float time);

    void Cheer(float time);
    void UpdateCollectableIcon();
    void SetCollectable(Collectable kind, std::string topKey, std::string bottomKey, engine::Color textColor);
    /// The look that an alternative level pays, pictured as the character screen pictures it.
    void ShowSkinPicture(const Reward& reward);
    void TryLaunchReview();

    void StopMultiplierGame();
    void Claim();
    void OnRewardedAdComplete(Ads::AdType adType, bool success);
    void SetGameButtonState(GameButtonState state);

    /// Cheers at the title and at the last star.
    engine::Ref<CharacterBlueprint> robot;
    engine::Ref<UIBaseEffect> levelCompleteEffect;
    /// Used in order, for however many criteria are met.
    std::array<engine::Ref<UIBaseEffect>, 3> stars;
    std::array<engine::Ref<StarInfo>, 3> starInfos;

    engine::Ref<UIBaseEffect> collectableEffect;
    /// One for each kind.
    std::array<engine::Ref<engine::Picture>, 3> collectableIcons;
    engine::Ref<LocalizedText> collectableTextTop;
    engine::Ref<LocalizedText> collectableTextBottom;
    engine::Color foundColor;
    engine::Color notFoundColor;

    engine::Ref<UIBaseEffect> rvEffect;
    engine::Ref<MultiplierGame> multiplierGame;
    std::array<engine::Ref<UIBaseEffect>, 3> batteries;
    engine::Ref<LocalizedText> rvGameInfoText;
    engine::Ref<CustomButton> game;
    engine::Ref<LocalizedText> gameText;
    engine::Ref<engine::Object> rvClaimIcon;

    /// Next, then Replay.
    std::array<engine::Ref<UIBaseEffect>, 2> continueButtons;
    float showContinueDelay = 1;

    engine::Asset<engine::Texture> loadedTexture;
};

}  // namespace orvex
