#pragma once

namespace orvex {

/// A component that draws a window of the developer overlay. While the overlay is on, each running one is asked once a
/// frame, between the overlay's start and end of frame, and may call Dear ImGui there.
class OverlayWindow {
public:
    virtual ~OverlayWindow() = default;

    virtual void DrawWindow() = 0;
};

}  // namespace orvex
