/*
 * A tap on Next schedules the tracking request for 0.3 seconds later and then closes this window,
 * so the request does not run within the tap itself.
 */
#include "ui/windows/TrackingWindow.h"

#include "core/services/Ads.h"
#include "engine/scene/Class.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float requestDelay = 0.3f;

}  // namespace

ENGINE_CLASS(TrackingWindow);
void TrackingWindow::Describe(Class<TrackingWindow>& c) {
    c.Base<Window>();
}

void TrackingWindow::HandleButton(std::string_view buttonName) {
    if (buttonName != nextButtonId) return;
    CallLater("TryRequest", requestDelay, Ads::RequestATT);
    Windows::Instance()->CloseWindow(true);
}

}  // namespace orvex
