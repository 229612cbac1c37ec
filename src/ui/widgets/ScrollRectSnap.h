#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rectangle;
class ScrollView;
class SliderBar;
}  // namespace engine

namespace orvex {

/// Makes the scroll view beside it come to rest with a row at the top, and keeps a slider in step with it. Its scroll
/// values run from 0 at the top to 1 at the bottom.
class ScrollRectSnap : public engine::Component {
public:
    static void Describe(engine::Class<ScrollRectSnap>& c);

    /// Once the list has been filled.
    void Init();
    /// After the list has changed. Its elements are the active children of the content.
    void UpdateSnapPositions(bool retrieveChildren);

    /// Puts that row at the top, as far as the list goes.
    void SetSnapPos(int targetSnap, bool instant);
    /// With `checkVisibility`, scrolls just far enough to show the element; without, goes to the row of that number.
    /// A negative element stands for the current row. Nothing before `Init`.
    void OnElementSelected(int element, bool instant, bool checkVisibility);
    /// Eases to the row that the list was heading for.
    void CalculateClosestSnap();

    /// -1 until the first snap.
    int SnapPosition() const { return snapPosition; }

private:
    engine::ScrollView& View() const;
    float ScrollValue() const;
    /// From the top of the first row to the top of that one.
    float DepthOfRow(int row) const;
    int ClosestRowShowing(int row) const;
    void StopSnapping() { noteScrollTween.Cancel(); }
    void OnSliderValueChanged(float value);
    void OnScrollValueChanged(engine::Vec2 value);

    engine::Ref<engine::SliderBar> scrollSlider;
    int elementsPerRow = 1;
    /// The weight of a fling in choosing the row.
    float velocityMultiplier = 0.1f;

    std::vector<engine::Ref<engine::Rectangle>> childrenTransforms;
    /// The scroll value of each row; never empty.
    std::vector<float> snapPositions{0};
    int snapPosition = -1;
    /// The rows that fit in the view.
    int viewPortElements = 3;
    engine::Tween noteScrollTween;
    bool inited = false;
};

}  // namespace orvex
