/*
 * Gives each row of a list a scroll value and eases the view to one of them when a drag or the
 * slider is let go. `Init` measures the rows and adds the handlers; after that, a changed list
 * needs `UpdateSnapPositions` before the next snap. Snaps, their tween and the slider all move the
 * view through `OnSliderValueChanged`. The view itself counts 1 as the top, so values are flipped
 * on the way in and out.
 */
#include "ui/widgets/ScrollRectSnap.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SliderBar.h"
#include "engine/input/Screen.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float snapSeconds = 0.2f;

float TopOf(const Rectangle& element) {
    return element.GetObject().LocalPosition().y + element.Area().max.y;
}

}  // namespace

ENGINE_CLASS(ScrollRectSnap);
void ScrollRectSnap::Describe(Class<ScrollRectSnap>& c) {
    c.Requires<ScrollView>()
        .Field("scrollSlider", &ScrollRectSnap::scrollSlider)
        .Field("elementsPerRow", &ScrollRectSnap::elementsPerRow)
        .Field("velocityMultiplier", &ScrollRectSnap::velocityMultiplier);
}

void ScrollRectSnap::Init() {
    UpdateSnapPositions(true);
    // A second `Init` measures again but must not add the handlers twice.
    if (std::exchange(inited, true)) return;

    View().OnBeginDrag.Add(this, &ScrollRectSnap::StopSnapping);
    View().OnEndDrag.Add(this, &ScrollRectSnap::CalculateClosestSnap);
    if (!scrollSlider) return;
    View().OnValueChanged.Add(this, &ScrollRectSnap::OnScrollValueChanged);
    scrollSlider->OnValueChanged.Add(this, &ScrollRectSnap::OnSliderValueChanged);
    auto& trigger = scrollSlider->GetObject().GetOrAdd<EventTrigger>();
    trigger.OnPointerDown.Add(this, &ScrollRectSnap::StopSnapping);
    trigger.OnPointerUp.Add(this, &ScrollRectSnap::CalculateClosestSnap);
}

void ScrollRectSnap::UpdateSnapPositions(bool retrieveChildren) {
    const Rectangle& content = *View().content;
    // The rows' positions are read below, so the layout has to be up to date first.
    if (auto* layout = content.GetObject().Get<Layout>()) layout->Rebuild();
    if (retrieveChildren) {
        childrenTransforms.clear();
        for (const Object* child : content.GetObject().Children()) {
            if (child->IsActive() && child->Get<Rectangle>()) childrenTransforms.emplace_back(child->Get<Rectangle>());
        }
    }

    const float viewHeight = View().Area().Size().y;
    const float range = content.Size().y - viewHeight;
    // Rounds up: 7 elements at 3 per row give (7 + 2) / 3 = 3 rows. `elementsPerRow` must be at
    // least 1.
    const int rowCount = (static_cast<int>(childrenTransforms.size()) + elementsPerRow - 1) / elementsPerRow;
    snapPositions = {0};
    // With content 1000 high in a view of 400, the range is 600: a row 200 down gets 0.33, and
    // rows 600 and 800 down both get 1. If all fits, each row gets 0.
    for (int row = 1; row < rowCount; ++row) snapPositions.push_back(range > 0 ? Clamp01(DepthOfRow(row) / range) : 0);
    const float rowHeight = rowCount > 1 ? DepthOfRow(1) : 0;
    viewPortElements = rowHeight > 0 ? std::max(static_cast<int>(viewHeight / rowHeight), 1) : 1;
}

float ScrollRectSnap::DepthOfRow(int row) const {
    return TopOf(*childrenTransforms.front()) - TopOf(*childrenTransforms[row * elementsPerRow]);
}

void ScrollRectSnap::SetSnapPos(int targetSnap, bool instant) {
    snapPosition = std::clamp(targetSnap, 0, static_cast<int>(snapPositions.size()) - 1);
    // A tween still running would go on pulling the view to its own target.
    StopSnapping();
    const float target = snapPositions[snapPosition];
    if (instant) return OnSliderValueChanged(target);
    noteScrollTween = Animate::Unbound(*this)
                          .Value(ScrollValue(), target, snapSeconds, [this](float at) { OnSliderValueChanged(at); })
                          .Ease(TweenEase::easeOutCubic);
}

void ScrollRectSnap::OnElementSelected(int element, bool instant, bool checkVisibility) {
    if (!inited) return;
    if (element < 0) return SetSnapPos(snapPosition, instant);
    SetSnapPos(checkVisibility ? ClosestRowShowing(element / elementsPerRow) : element, instant);
}

int ScrollRectSnap::ClosestRowShowing(int row) const {
    // For row 5 with 3 rows in view, the top row may be 3 to 5: from 0 the list goes to 3, from 4
    // it stays, from 8 it goes back to 5.
    const int highest = row - viewPortElements + 1;
    return highest < std::ssize(snapPositions) ? std::clamp(snapPosition, highest, row) : 0;
}

void ScrollRectSnap::CalculateClosestSnap() {
    if (!inited) return;
    // Dividing by the screen's height makes the fling a share of the screen: at 0.3, a velocity of
    // 2000 on a height of 1000 with a multiplier of 0.1 aims at 0.5.
    const float aim = ScrollValue() + View().velocity.y * velocityMultiplier / The<Screen>().size.y;
    // Of rows with equal values, as at the end of the list, the first is taken.
    const auto closest = std::ranges::min_element(snapPositions, {}, [aim](float at) { return std::abs(at - aim); });
    SetSnapPos(static_cast<int>(closest - snapPositions.begin()), false);
}

ScrollView& ScrollRectSnap::View() const {
    return *GetObject().Get<ScrollView>();
}

float ScrollRectSnap::ScrollValue() const {
    return 1 - View().NormalizedPosition().y;
}

void ScrollRectSnap::OnSliderValueChanged(float value) {
    View().SetNormalizedPosition({0, 1 - value});
}

void ScrollRectSnap::OnScrollValueChanged(Vec2 value) {
    // Added as a handler only when there is a slider, so no null test is needed.
    scrollSlider->SetValueSilently(1 - value.y);
}

}  // namespace orvex
