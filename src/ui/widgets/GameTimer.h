#pragma once

#include "engine/scene/Component.h"

namespace orvex {

class LocalizedText;

/// Shows the time that is left, as "01:02:05". Its owner does the counting.
class GameTimer : public engine::Component {
public:
    static void Describe(engine::Class<GameTimer>& c);

    void UpdateTimer(float seconds);

protected:
    void Enabled() override { UpdateText(); }

private:
    void UpdateText();

    engine::Ref<LocalizedText> timerText;
    bool useSeconds = true;

    float remainingTime = 0;
};

}  // namespace orvex
