#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace orvex {

class CustomButton;
class GameTimer;

/// The bonus chest's countdown beside a chest button, in the top bar and on the chapter map: the time left while the
/// chest waits, an arrow and a glow once it is ready.
class BonusChestTimer : public engine::Component {
public:
    static void Describe(engine::Class<BonusChestTimer>& c);

    /// Seconds until the saved time of the next chest, from the save itself: zero or less once it is ready.
    static float GetTimeLeft();
    static bool IsChestReady() { return GetTimeLeft() <= 0; }

    /// Reads the saved time again, after a collection.
    void UpdateTimer();
    /// Makes the chest button pulse, or stop.
    void ForceFocusState(bool flag);
    bool IsRunning() const { return chestTimerRunning; }

protected:
    void Enabled() override { UpdateTimer(); }
    void Update() override;

private:
    void ToggleState(bool ready);

    engine::Ref<GameTimer> gameTimer;
    engine::Ref<CustomButton> button;
    engine::Ref<engine::Object> readyArrow;
    engine::Ref<engine::Object> readyText;
    engine::Ref<engine::Object> activeVfx;

    engine::DateTime chestCollectTime;
    bool chestTimerRunning = false;
};

}  // namespace orvex
