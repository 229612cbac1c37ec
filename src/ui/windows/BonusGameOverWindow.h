#pragma once

#include "ui/framework/Window.h"

namespace orvex {

class LocalizedText;

/// Ends a run of the bonus game with its score and the best, and offers another run or the way back to the workshop.
class BonusGameOverWindow : public Window {
public:
    static void Describe(engine::Class<BonusGameOverWindow>& c);

    static constexpr std::string_view mainMenuButton = "MainMenu";
    static constexpr std::string_view restartButton = "Restart";

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<LocalizedText> bestScoreText;
    engine::Ref<LocalizedText> currentScoreText;
};

}  // namespace orvex
