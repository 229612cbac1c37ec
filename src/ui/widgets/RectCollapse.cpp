/*
 * Switches an element between its starting size and a scaled one, with its cost objects shown only
 * at the full size.
 */
#include "ui/widgets/RectCollapse.h"

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(RectCollapse);
void RectCollapse::Describe(Class<RectCollapse>& c) {
    c.Base<Element>()
        .Field("costObjects", &RectCollapse::costObjects)
        .Field("collapsedScale", &RectCollapse::collapsedScale)
        .Field("collapsed", &RectCollapse::collapsed);
}

void RectCollapse::Created() {
    defaultSize = GetRectangle().Size();
    inited = true;
    UpdateState();
}

void RectCollapse::Collapse(bool flag) {
    collapsed = flag;
    // Until `Created` has measured the full size it is zero, so an early call just keeps the flag.
    if (inited) UpdateState();
}

void RectCollapse::UpdateState() {
    GetRectangle().SetSize(collapsed ? defaultSize * collapsedScale : defaultSize);
    for (const Ref<Object>& cost : costObjects) cost->SetActive(!collapsed);
}

}  // namespace orvex
