#pragma once

#include <string>
#include <vector>

#include "core/save/SaveRecords.h"
#include "engine/assets/Asset.h"
#include "engine/tween/Tween.h"
#include "ui/framework/CustomButton.h"

namespace engine {
class Image;
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

class CharacterMenu;
class ScrollRectSnap;
struct CharacterSettings;

/// A swatch of the palette, with a ring when it is picked.
class ColorButton : public CustomButton {
public:
    static void Describe(engine::Class<ColorButton>& c);

    void Toggle(bool flag);
    void SetColor(engine::Color color);
    bool IsToggled() const { return toggled; }

private:
    engine::Ref<engine::Image> selectedImage;
    engine::Ref<engine::Image> fill;
    float selectProgress = 0;
    bool toggled = false;
    /// The selection's running tween, which the next toggle cancels.
    engine::Tween selectTweenId;
};

/// A tab selector of the character screen, bright while its tab shows.
class BodyPartButton : public CustomButton {
public:
    static void Describe(engine::Class<BodyPartButton>& c);

    static constexpr float unselectedAlpha = 0.45f;

    void Toggle(bool flag);
    BodyPart Type() const { return type; }

private:
    engine::Ref<engine::Image> imageBg;
    BodyPart type = BodyPart::Preset;
    float selectProgress = 1;
    /// The selection's running tween, which the next toggle cancels.
    engine::Tween selectTweenId;
};

/// The colours that one of the robot's two colour slots can take, as a scrolling column of swatches.
class ColorPalette : public engine::Component {
public:
    static void Describe(engine::Class<ColorPalette>& c);

    void Init(CharacterMenu& owner, std::string tag);
    void UpdateSelectedButton(int id, bool instant);
    const std::vector<engine::Ref<ColorButton>>& Buttons() const { return colorButtons; }

private:
    void CreateColors();
    void ButtonClicked(int id);

    engine::Asset<engine::Template> colorButtonTemplate;
    engine::Asset<CharacterSettings> characterSettings;
    engine::Ref<engine::Rectangle> content;
    engine::Ref<ScrollRectSnap> scrollRectSnap;
    float padding = 24;
    float spacing = 8;

    std::vector<engine::Ref<ColorButton>> colorButtons;
    engine::Ref<CharacterMenu> menu;
    std::string colorTag;
    float size = 0;
};

}  // namespace orvex
