/*
 * Describes the fields and requirements of the basic canvas components, and finds an element's
 * rectangle.
 */
#include "engine/canvas/Element.h"

#include "engine/scene/Class.h"

namespace engine {

void Element::Describe(Class<Element>& c) {
    c.Requires<Rectangle>();
}

Rectangle& Element::GetRectangle() const {
    // Looked up on first use and then kept. The dereference relies on the requirement declared in
    // Describe.
    if (!rectangle) rectangle = GetObject().Get<Rectangle>();
    return *rectangle;
}

ENGINE_CLASS(CanvasGroup);
void CanvasGroup::Describe(Class<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha)
        .Field("blocksPointer", &CanvasGroup::blocksPointer)
        .Field("blocksSwipes", &CanvasGroup::blocksSwipes)
        .Field("maskable", &CanvasGroup::maskable);
}

ENGINE_CLASS(Mask);
void Mask::Describe(Class<Mask>& c) {
    c.Base<Element>();
}

}  // namespace engine
