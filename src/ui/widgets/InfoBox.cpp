/*
 * Pins a line of text to the top or bottom edge and shows or hides it through an effect. Init has
 * to run first, as it fetches the effect that Show and Hide use.
 */
#include "ui/widgets/InfoBox.h"

#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIBaseEffect.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(InfoBox);
void InfoBox::Describe(Class<InfoBox>& c) {
    c.Requires<Rectangle>().Requires<UIBaseEffect>();
    c.Field("infoText", &InfoBox::infoText).Required().Field("screenOffset", &InfoBox::screenOffset);
}

void InfoBox::Init() {
    showEffect = GetObject().Get<UIBaseEffect>();
    showEffect->Init();
    Hide();
}

void InfoBox::Show(std::string textId, bool atBottom) {
    isShown = true;
    Rectangle& rect = *GetObject().Get<Rectangle>();
    // Anchor and pivot share the edge, so the offset is the gap itself: 20 up from the bottom or
    // 20 down from the top.
    const Vec2 edge{0.5f, atBottom ? 0 : 1};
    rect.SetAnchor(edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({0, atBottom ? screenOffset : -screenOffset});
    showEffect->Show(0);
    infoText->SetTextId(std::move(textId));
}

void InfoBox::Hide() {
    isShown = false;
    // Only hiding the object would let a show that has yet to begin bring it back.
    showEffect->Hide(true);
}

}  // namespace orvex
