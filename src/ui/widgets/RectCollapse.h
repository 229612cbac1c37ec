#pragma once

#include <vector>

#include "engine/canvas/Element.h"

namespace orvex {

/// An area that shrinks, and hides its price, when that doesn't apply.
class RectCollapse : public engine::Element {
public:
    static void Describe(engine::Class<RectCollapse>& c);

    /// Also before it is first shown.
    void Collapse(bool flag);

    /// Counts from the next `Collapse`.
    engine::Vec2 collapsedScale{1};

protected:
    void Created() override;

private:
    void UpdateState();

    std::vector<engine::Ref<engine::Object>> costObjects;
    bool collapsed = false;

    engine::Vec2 defaultSize{0};
    bool inited = false;
};

}  // namespace orvex
