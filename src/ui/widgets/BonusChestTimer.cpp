/*
 * Counts down to the saved moment of the next bonus chest. UpdateTimer, run on every enable,
 * copies that moment from the save; Update then works from the copy each frame until it has
 * passed, and ToggleState swaps the countdown for the ready signs. A moment saved while the widget
 * stays enabled takes effect only with another UpdateTimer.
 */
#include "ui/widgets/BonusChestTimer.h"

#include <chrono>

#include "core/LocalTime.h"
#include "core/save/Model.h"
#include "engine/scene/Class.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/GameTimer.h"

namespace orvex {

using namespace engine;

namespace {

float SecondsUntil(DateTime moment) {
    return std::chrono::duration<float>(moment - LocalNow()).count();
}

}  // namespace

ENGINE_CLASS(BonusChestTimer);
void BonusChestTimer::Describe(Class<BonusChestTimer>& c) {
    c.Field("gameTimer", &BonusChestTimer::gameTimer).Required();
    c.Field("button", &BonusChestTimer::button)
        .Field("readyArrow", &BonusChestTimer::readyArrow)
        .Field("readyText", &BonusChestTimer::readyText)
        .Field("activeVfx", &BonusChestTimer::activeVfx);
}

float BonusChestTimer::GetTimeLeft() {
    // A new save has no time yet: its first chest is ready.
    return SecondsUntil(Model::GetData(Model::BONUS_CHEST));
}

void BonusChestTimer::UpdateTimer() {
    chestCollectTime = Model::GetData(Model::BONUS_CHEST);
    chestTimerRunning = SecondsUntil(chestCollectTime) > 0;
    // Update returns early for a ready chest, so the zero has to be written here.
    if (!chestTimerRunning) gameTimer->UpdateTimer(0);
    ToggleState(!chestTimerRunning);
}

void BonusChestTimer::Update() {
    if (!chestTimerRunning) return;
    const float left = SecondsUntil(chestCollectTime);
    gameTimer->UpdateTimer(left);
    if (left > 0) return;
    // Clearing the flag makes this switch happen once per countdown rather than on every later
    // frame.
    chestTimerRunning = false;
    ToggleState(true);
}

void BonusChestTimer::ToggleState(bool ready) {
    // These three and the button are optional, unlike gameTimer, which is used unchecked.
    for (const auto& shown : {readyArrow, readyText, activeVfx}) {
        if (shown) shown->SetActive(ready);
    }
    gameTimer->GetObject().SetActive(!ready);
    ForceFocusState(ready);
}

void BonusChestTimer::ForceFocusState(bool flag) {
    if (!button) return;
    if (flag) {
        button->Focus();
    } else {
        button->Unfocus();
    }
}

}  // namespace orvex
