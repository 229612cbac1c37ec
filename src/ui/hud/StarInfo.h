#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace orvex {

class LocalizedText;
class UIBaseEffect;

/// One line of the level-complete screen: what a star is for, and whether it was earned.
class StarInfo : public engine::Component {
public:
    static void Describe(engine::Class<StarInfo>& c);

    void Init();
    /// The text is a literal. It takes the colour of its mark.
    void Show(std::string_view text, bool success, float delay);
    void ResetState();

private:
    engine::Ref<LocalizedText> infoText;
    engine::Ref<engine::Image> check;
    engine::Ref<engine::Image> fail;

    engine::Ref<UIBaseEffect> showEffect;
};

}  // namespace orvex
