#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "ui/framework/CustomButton.h"

namespace engine {
class CanvasGroup;
class Image;
class Picture;
class Rectangle;
}  // namespace engine

namespace orvex {

class LocalizedText;

/// One part, or one whole preset, in a tab of the character screen: its picture, its name and its price. It stays
/// locked until the player owns it, and then opens once, with a wiggle of its padlock.
class CharacterPartButton : public CustomButton {
public:
    static void Describe(engine::Class<CharacterPartButton>& c);

    /// The part's picture fades in.
    void SetPreview(engine::TexturePtr texture);
    engine::TexturePtr Texture() const;
    void SetPreviewSize(engine::Vec2 size, engine::Vec2 offset);
    void SetTexts(std::string skinKey, std::string partTypeKey);
    /// What a locked one costs, in batteries, and the other way to get it, as a text key; empty for none.
    void SetPrice(int batteries, std::string otherWayKey);
    void Toggle(bool flag, bool instant);
    void Unlock(bool instant, float delay);
    bool IsUnlocked() const { return isUnlocked; }
    bool IsToggled() const { return toggled; }

    /// The part's id, or the preset's on the preset tab.
    int id = -1;
    /// Its place in the list.
    int order = 0;

protected:
    void InitOverride() override;

private:
    static constexpr float lockedTextAlpha = 0.3f;

    void SetSelectionState(float state);

    engine::Ref<engine::Picture> preview;
    engine::Ref<engine::Image> thumbnailSelected;
    engine::Ref<engine::Image> backgroundSelected;
    engine::Ref<engine::Image> thumbnailBackground;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::CanvasGroup> lockedState;
    engine::Ref<LocalizedText> skinNameText;
    engine::Ref<LocalizedText> skinPartTypeText;
    engine::Ref<LocalizedText> priceText;
    engine::Ref<LocalizedText> otherWayText;
    engine::Color blueColor;
    engine::Color grayColor;

    bool isUnlocked = false;
    float selectProgress = 0;
    bool toggled = false;
    /// The selection's running tween, which the next toggle cancels.
    engine::Tween selectTweenId;
    engine::Tween previewTween;
};

}  // namespace orvex
