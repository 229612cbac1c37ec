/*
 * Blends a navigation button between its plain and its selected look. Positions, sizes and scale
 * follow the progress clamped to 0 and 1, while the alphas take it as it comes; the title's
 * material switches at once in `Selected`. Each update is computed from the layout that `Init`
 * recorded, not from the previous update, so `Init` has to run first and nothing drifts.
 */
#include "ui/framework/StandardNavigationVisual.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

namespace {

constexpr Vec2 backgroundUnselectedAt{150, 0};
constexpr Vec2 backgroundSelectedAt{50, 0};
constexpr Vec2 titleShift{0, -11};
constexpr float selectedWidth = 279.72f;
constexpr float exclamationShift = -40;

}  // namespace

ENGINE_CLASS(StandardNavigationVisual);
void StandardNavigationVisual::Describe(Class<StandardNavigationVisual>& c) {
    using Self = StandardNavigationVisual;
    c.Field("title", &Self::title).Required();
    c.Field("titleRect", &Self::titleRect).Required();
    c.Field("icon", &Self::icon).Required();
    c.Field("selectedIcon", &Self::selectedIcon).Required();
    c.Field("background", &Self::background).Required();
    c.Field("backgroundSelected", &Self::backgroundSelected).Required();
    c.Field("iconGroup", &Self::iconGroup).Required();
    c.Field("exclamationTransform", &Self::exclamationTransform).Required();
    c.Field("shine", &Self::shine)
        .Field("selectedStar", &Self::selectedStar)
        .Field("defaultMaterialId", &Self::defaultMaterialId)
        .Field("selectedMaterialId", &Self::selectedMaterialId)
        .Field("textSizeIncrease", &Self::textSizeIncrease);
}

void StandardNavigationVisual::Init() {
    iconGroupSize = iconGroup->Size();
    textSize = titleRect->Size();
    textPositions = titleRect->AnchoredPosition();
    exclamationDefaultPos = exclamationTransform->AnchoredPosition().x;
    // The scale at which the shine has grown from the plain background's width to the selected
    // one's: 300 over 200 gives 1.5.
    shineTargetScale = backgroundSelected->Area().Size().x / background->Area().Size().x;
    // Has to come last, as it lays the parts out from the values just read.
    UpdateProgress(0);
}

void StandardNavigationVisual::Selected(bool flag) {
    title->SetMaterialId(flag ? selectedMaterialId : defaultMaterialId);
}

void StandardNavigationVisual::UpdateProgress(float progress) {
    const float share = Clamp01(progress);
    const Vec2 backgroundAt = Lerp(backgroundUnselectedAt, backgroundSelectedAt, share);
    backgroundSelected->GetRectangle().SetAnchoredPosition(backgroundAt);
    // `textSizeIncrease` is a factor, not an amount: at 1.2 the title is 1.1 times its recorded
    // size halfway through.
    titleRect->SetSize(textSize * Lerp(1.f, textSizeIncrease, share));
    titleRect->SetAnchoredPosition(textPositions + titleShift * share);
    iconGroup->SetWidth(Lerp(iconGroupSize.x, selectedWidth, share));
    // Only x is driven, up to 40 to the left; y is read back and so keeps whatever it has.
    exclamationTransform->SetAnchoredPosition(
        {exclamationDefaultPos + exclamationShift * share, exclamationTransform->AnchoredPosition().y});

    // A cross-fade: at 0.25 the plain parts have alpha 0.75 and the selected ones 0.25.
    background->color.a = icon->color.a = 1 - progress;
    backgroundSelected->color.a = selectedIcon->color.a = progress;
    if (selectedStar) selectedStar->color.a = progress;

    if (!shine) return;
    // The goal moves as well. With the plain background at x 0, halfway the selected one is at 100
    // and the shine at 50; at the end both are at 50.
    shine->SetAnchoredPosition(Lerp(background->GetRectangle().AnchoredPosition(), backgroundAt, share));
    shine->GetObject().SetLocalScale(Vec3(Lerp(1.f, shineTargetScale, share)));
}

}  // namespace orvex
