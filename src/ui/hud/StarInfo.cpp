/*
 * Shows a line of text with either a check or a fail mark, and brings it in with a pop effect.
 */
#include "ui/hud/StarInfo.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIEffects.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(StarInfo);
void StarInfo::Describe(Class<StarInfo>& c) {
    c.Requires<UIPopEffect>()
        .Field("infoText", &StarInfo::infoText)
        .Field("check", &StarInfo::check)
        .Field("fail", &StarInfo::fail);
}

void StarInfo::Init() {
    // Init has to run before Show and ResetState, which both use this effect.
    showEffect = GetObject().Get<UIPopEffect>();
    showEffect->Init();
}

void StarInfo::Show(std::string_view text, bool success, float delay) {
    check->GetObject().SetActive(success);
    fail->GetObject().SetActive(!success);
    infoText->SetText(text);
    // The mark that was just made visible lends the text its colour.
    infoText->TextComponent()->color = (success ? check : fail)->color;
    showEffect->Show(delay);
}

void StarInfo::ResetState() {
    showEffect->ResetEffect();
}

}  // namespace orvex
