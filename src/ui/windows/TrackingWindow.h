#pragma once

#include "ui/framework/Window.h"

namespace orvex {

/// Explains the system's question about tracking, which follows as soon as it has closed.
class TrackingWindow : public Window {
public:
    static void Describe(engine::Class<TrackingWindow>& c);

    static constexpr std::string_view nextButtonId = "Next";

protected:
    void HandleButton(std::string_view buttonName) override;
};

}  // namespace orvex
