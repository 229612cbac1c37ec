#pragma once

#include "ui/framework/Window.h"

namespace orvex {

class LocalizedText;

/// Puts the question of `Windows::OpenConfirmationWindow`, with a yes and a no.
class ConfirmationWindow : public Window {
public:
    static void Describe(engine::Class<ConfirmationWindow>& c);

    static constexpr std::string_view yesButton = "Yes";
    static constexpr std::string_view noButton = "No";

    /// Puts the window's question as it is written.
    void SetPrompt(std::string_view text);
    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<LocalizedText> prompt;
};

}  // namespace orvex
