/*
 * Counts Update calls against real time and writes the rate to a text. Show clears the counts and
 * the reading, so a new showing starts at "-- fps".
 */
#include "tools/debug/FpsMonitor.h"

#include <fmt/core.h>

#include "engine/math/Math.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(FpsMonitor);
void FpsMonitor::Describe(Class<FpsMonitor>& c) {
    c.Field("text", &FpsMonitor::text).Required();
}

void FpsMonitor::Show(bool flag) {
    frames = 0;
    counted = 0;
    framesPerSecond = 0;
    ShowReading();
    GetObject().SetActive(flag);
}

void FpsMonitor::Update() {
    ++frames;
    counted += The<Clock>().RealDelta();
    if (counted < interval) return;
    // Divides by the time really counted, which can run past the interval: 31 frames in 0.52 s
    // give 59.6, shown as 60.
    framesPerSecond = RoundToInt(static_cast<float>(frames / counted));
    frames = 0;
    counted = 0;
    ShowReading();
}

void FpsMonitor::ShowReading() {
    // Before the first reading there is nothing honest to show.
    text->SetText(framesPerSecond > 0 ? fmt::format("{} fps", framesPerSecond) : "-- fps");
}

}  // namespace orvex
