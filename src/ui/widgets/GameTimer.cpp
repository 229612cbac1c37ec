/*
 * Keeps the seconds last handed in and formats them. The text is written only while it is shown,
 * and again on enabling, so a time set in between isn't lost.
 */
#include "ui/widgets/GameTimer.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(GameTimer);
void GameTimer::Describe(Class<GameTimer>& c) {
    c.Field("timerText", &GameTimer::timerText).Required().Field("useSeconds", &GameTimer::useSeconds);
}

void GameTimer::UpdateTimer(float seconds) {
    remainingTime = seconds > 0 ? seconds : 0;
    if (timerText->GetObject().IsShown()) UpdateText();
}

void GameTimer::UpdateText() {
    std::chrono::seconds left(static_cast<std::int64_t>(remainingTime));
    // "00:00" would say that the wait is over.
    if (!useSeconds && remainingTime > 0) left = std::max<std::chrono::seconds>(left, std::chrono::minutes(1));

    // Hours aren't wrapped into days: 90000 seconds read "25:00:00". Without seconds, 30 read
    // "00:01", and so do 119.
    const std::chrono::hh_mm_ss time(left);
    std::string text = fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
    if (useSeconds) text += fmt::format(":{:02}", time.seconds().count());
    timerText->SetText(text);
}

}  // namespace orvex
