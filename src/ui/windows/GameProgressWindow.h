#pragma once

#include "ui/framework/Window.h"

namespace orvex {

class GameProgressBarUI;
class GameProgressTotalUI;

/// How far the player has come in the story, the missions and the arcade, and their mean on a round gauge. Once all
/// three are full it shows a congratulation instead. Play starts the bonus game.
class GameProgressWindow : public Window {
public:
    static void Describe(engine::Class<GameProgressWindow>& c);

    static constexpr std::string_view okButton = "Ok";
    static constexpr std::string_view playButton = "Play";

    void Open(float delay = 0) override;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    engine::Ref<engine::Object> progressContent;
    engine::Ref<engine::Object> completeContent;
    engine::Ref<GameProgressBarUI> progressBarStory;
    engine::Ref<GameProgressBarUI> progressBarMissions;
    engine::Ref<GameProgressBarUI> progressBarArcade;
    engine::Ref<GameProgressTotalUI> progressTotal;
    /// The bars count up to their values.
    bool easeValues = true;
};

}  // namespace orvex
