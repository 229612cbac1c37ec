#pragma once

#include "core/save/SaveRecords.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Picture;
class Rectangle;
}  // namespace engine

namespace orvex {

class CustomButton;
class LocalizedText;

/// The price of the alternative level picked on the chapter map, with the skin that it pays; Play buys and starts it.
class UnlockAlternativeLevelWindow : public Window {
public:
    static void Describe(engine::Class<UnlockAlternativeLevelWindow>& c);

    static constexpr std::string_view playButton = "Play";

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<CustomButton> play;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Picture> skinPicture;
    engine::Ref<LocalizedText> skinName;
    engine::Ref<LocalizedText> cost;
    engine::Ref<LocalizedText> levelText;
};

/// A locked part of the robot, or a whole preset: its price, and the other way to earn it. Buy pays and unlocks it.
class UnlockSkinWindow : public Window {
public:
    static void Describe(engine::Class<UnlockSkinWindow>& c);

    static constexpr std::string_view buyButton = "Buy";
    /// A preset shows all of the robot, so its picture is larger.
    static constexpr float skinIconPresetSize = 1.54f;

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

    /// The part on offer at the next opening from anywhere but the character screen, which picks its own.
    void SetTargetPart(CharacterPart part) { targetPart = part; }
    void UpdateState();

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<CustomButton> buy;
    engine::Ref<LocalizedText> skinNameText;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Picture> skinPicture;
    engine::Ref<LocalizedText> skinCostText;
    engine::Ref<LocalizedText> unlockMethodTypeText;
    engine::Ref<LocalizedText> unlockMethodNameText;

    engine::Vec2 skinIconSize{0};
    CharacterPart targetPart;
};

}  // namespace orvex
