#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "ui/framework/CustomButton.h"

namespace engine {
class CanvasParticles;
class Image;
}  // namespace engine

namespace orvex {

class LocalizedText;

/// One board of an arcade game's ladder on the arcade menu: its number, a glow while it is selected, dimmed while it
/// can't be played yet.
class ArcadePackButton : public CustomButton {
public:
    static void Describe(engine::Class<ArcadePackButton>& c);

    void SetDifficulty(int order);
    void UpdateState();
    void Select(bool flag, bool instant);
    /// Animated, it sparkles and chimes.
    void Unlock(bool flag, bool instant);

    int difficultyOrder = 0;
    bool isSelected = false;
    bool isUnlocked = false;

private:
    void UpdateSelectedState(float progress);
    engine::Color BaseColor() const;

    engine::Ref<engine::CanvasParticles> unlockEffect;
    engine::Ref<LocalizedText> numberText;
    engine::Ref<engine::Image> selectedImage;
    float selectProgress = 0;
    engine::Color numberTextColor{1, 1, 1, 1};
    engine::Color disabledColor{1, 1, 1, 0.5f};
};

/// Five boards of an arcade game's ladder, shown in one of three states: locked, ready to be bought with a token, or
/// bought, with its boards to pick from.
class ArcadePack : public engine::Component {
public:
    static void Describe(engine::Class<ArcadePack>& c);

    static constexpr int packLocked = 0;
    static constexpr int packUnlocked = 1;
    static constexpr int packRedeemed = 2;

    void Init(int difficulty, engine::Color color);
    void SetState(int newState);
    /// Animated, the padlock shakes and the pack lights up in its colour.
    void Unlock(bool instant);
    /// After a token has gone into the cabinet: the boards appear one by one from `delay` on.
    void Redeem(float delay);
    /// The mark that the pack's last board pays a reward.
    /// Whether the list's mask cuts it; while it unlocks it swells past the list's edges.
    void SetMaskableState(bool flag);
    void SetRewardState(bool flag);
    void SetRewardAmount(int amount);
    void UpdateGetExclamation(bool flag);
    void UpdateFirstExclamation(bool flag);

    int State() const { return state; }
    int PackDifficulty() const { return packDifficulty; }
    const std::vector<engine::Ref<ArcadePackButton>>& Buttons() const { return packButtons; }
    CustomButton& GetButton() const { return *get; }

private:
    void UpdateUnlockState(float progress);
    void UpdateRedeemState(float progress);

    engine::Ref<engine::CanvasParticles> unlockEffect;
    /// They sparkle in the pack's colour.
    std::vector<engine::Ref<engine::CanvasParticles>> particles;
    engine::Ref<engine::Image> background;
    engine::Ref<LocalizedText> packNameText;
    std::vector<engine::Ref<ArcadePackButton>> packButtons;
    engine::Ref<engine::Object> buttonState;
    engine::Ref<engine::Object> getState;
    engine::Ref<engine::Object> lockedState;
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> lastDifficultyGroup;
    engine::Ref<LocalizedText> rewardAmount;
    engine::Ref<engine::Object> exclamationMarkFirst;
    engine::Ref<engine::Object> exclamationMarkGet;
    engine::Ref<CustomButton> get;
    engine::Ref<engine::Object> insertText;

    int state = -1;
    int packDifficulty = 0;
    engine::Color unlockedColor{1, 1, 1, 1};
    engine::Color lockedColor{1, 1, 1, 1};
};

}  // namespace orvex
