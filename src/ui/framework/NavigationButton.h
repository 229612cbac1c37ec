#pragma once

#include "ui/framework/CustomButton.h"

namespace orvex {

/// How a navigation button shows that it is selected. It is a component beside the button.
class INavigationButtonVisual {
public:
    virtual ~INavigationButtonVisual() = default;

    virtual void Init() = 0;
    virtual void Selected(bool flag) = 0;
    /// From 0 to 1, which is selected.
    virtual void UpdateProgress(float progress) = 0;
};

/// A button of the navigation bar, which stays selected while its screen is current.
class NavigationButton : public CustomButton {
public:
    static void Describe(engine::Class<NavigationButton>& c);

    /// A disabled one can only be deselected.
    void Select(bool flag);
    void ActivateExclamation(bool flag);

protected:
    void InitOverride() override;

private:
    void UpdateProgress(float progress);

    engine::Ref<engine::Object> selectedStar;
    engine::Ref<engine::Object> exclamationMark;

    engine::Ref<INavigationButtonVisual> visuals;
    bool selected = false;
    engine::Tween selectTween;
};

}  // namespace orvex
