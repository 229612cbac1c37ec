/*
 * Builds a column of colour swatches, marks the picked one and reports picks to the menu under the
 * palette's tag. Init creates the swatches and marks the first without telling the menu; later
 * clicks pass through ButtonClicked. Swatches and tab selectors share one fade helper.
 */
#include "progression/robot/ColorPalette.h"

#include <fmt/core.h>

#include "core/settings/CharacterSettings.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "progression/robot/CharacterMenu.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float selectSeconds = 0.2f;

/// From `from` to 1 or to `off`, setting the image's alpha on the way.
Tween ToggleAlpha(const Component& owner, Tween& running, float& progress, bool flag, float off, Image& image) {
    // The old tween must stop first, or two would write the same alpha. The new one starts from
    // the current progress, so a fade interrupted at 0.4 goes on from 0.4 without a jump. Its
    // callback holds references to progress and image, which must outlive it.
    running.Cancel();
    return Animate::Unbound(owner).Value(progress, flag ? 1.f : off, selectSeconds, [&progress, &image](float value) {
        progress = value;
        image.color.a = value;
    });
}

}  // namespace

ENGINE_CLASS(ColorButton);
void ColorButton::Describe(Class<ColorButton>& c) {
    c.Base<CustomButton>();
    c.Field("selectedImage", &ColorButton::selectedImage).Required();
    c.Field("fill", &ColorButton::fill).Required();
}

void ColorButton::Toggle(bool flag) {
    toggled = flag;
    selectTweenId = ToggleAlpha(*this, selectTweenId, selectProgress, flag, 0, *selectedImage);
}

void ColorButton::SetColor(Color color) {
    fill->color = color;
}

ENGINE_CLASS(BodyPartButton);
void BodyPartButton::Describe(Class<BodyPartButton>& c) {
    c.Base<CustomButton>();
    c.Field("imageBg", &BodyPartButton::imageBg).Required();
    c.Field("type", &BodyPartButton::type);
}

void BodyPartButton::Toggle(bool flag) {
    selectTweenId = ToggleAlpha(*this, selectTweenId, selectProgress, flag, unselectedAlpha, *imageBg);
}

ENGINE_CLASS(ColorPalette);
void ColorPalette::Describe(Class<ColorPalette>& c) {
    c.Field("colorButtonTemplate", &ColorPalette::colorButtonTemplate).Required();
    c.Field("characterSettings", &ColorPalette::characterSettings).Required();
    c.Field("content", &ColorPalette::content).Required();
    c.Field("scrollRectSnap", &ColorPalette::scrollRectSnap).Required();
    c.Field("padding", &ColorPalette::padding).Field("spacing", &ColorPalette::spacing);
}

void ColorPalette::Init(CharacterMenu& owner, std::string tag) {
    menu = &owner;
    // The tag has to be set before CreateColors, which builds the swatches' names from it.
    colorTag = std::move(tag);
    CreateColors();
    UpdateSelectedButton(0, true);
}

void ColorPalette::CreateColors() {
    const auto& colors = characterSettings->colors;
    const int n = static_cast<int>(colors.size());
    float height = 0;
    for (int i = 0; i < n; ++i) {
        Object& made = colorButtonTemplate->Instantiate(&content->GetObject());
        made.name = fmt::format("{}{}", colorTag, i);
        auto* button = made.Get<ColorButton>();
        if (!button) throw std::runtime_error("a colour button's template has no ColorButton");
        // The column's height must be known before the first swatch is placed. Three swatches of
        // 100 with padding 24 and spacing 8 give 364, and positions 108, 0 and -108.
        if (i == 0) {
            size = made.GetOrAdd<Rectangle>().Size().y;
            height = 2 * padding + n * size + (n - 1) * spacing;
            content->SetHeight(height);
        }
        // The index doubles as the colour's id, so the swatches must keep the order of the
        // settings' list.
        menu->AdoptButton(*button, [this, i] { ButtonClicked(i); });
        button->SetColor(colors[i]);
        colorButtons.emplace_back(button);
        made.GetOrAdd<Rectangle>().SetAnchoredPosition({0, height / 2 - (size / 2 + padding) - i * (size + spacing)});
    }
    scrollRectSnap->Init();
}

void ColorPalette::UpdateSelectedButton(int id, bool instant) {
    // `instant` affects only the scroll; the swatches fade either way.
    for (int i = 0; i < std::ssize(colorButtons); ++i) colorButtons[i]->Toggle(i == id);
    scrollRectSnap->OnElementSelected(id, instant, true);
}

void ColorPalette::ButtonClicked(int id) {
    if (!menu->ButtonsEnabled()) return;
    UpdateSelectedButton(id, false);
    menu->SelectColor(colorTag, id);
}

}  // namespace orvex
