#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace orvex {

class LocalizedText;
class UIBaseEffect;

/// The tutorial's line of advice, at the top or the bottom of the screen.
class InfoBox : public engine::Component {
public:
    static void Describe(engine::Class<InfoBox>& c);

    void Init();
    void Show(std::string textId, bool atBottom);
    /// At once.
    void Hide();
    bool IsShown() const { return isShown; }

private:
    engine::Ref<LocalizedText> infoText;
    /// From the edge.
    float screenOffset = 20;

    engine::Ref<UIBaseEffect> showEffect;
    bool isShown = false;
};

}  // namespace orvex
