/*
 * Finds the view that a component belongs to.
 */
#include "core/level/ViewMember.h"

#include "core/level/View.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ViewMember);
void ViewMember::Describe(Class<ViewMember>& c) {
    c.Field("view", &ViewMember::view).Shorthand("view");
}

Ref<View> ViewMember::ViewOf(const Component& component) {
    // The nearest member decides, even with an empty view, so `none` overrides a view further up.
    const ViewMember* member = component.GetObject().GetInParents<ViewMember>();
    return member ? member->view : nullptr;
}

}  // namespace orvex
