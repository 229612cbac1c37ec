#pragma once

#include "ui/framework/Menu.h"

namespace orvex {

class LocalizedText;

/// The screen over the bonus game: the score of the run, the best score, and Play, which shows between runs.
class BonusGameUI : public Menu {
public:
    static void Describe(engine::Class<BonusGameUI>& c);

    static constexpr std::string_view playButton = "Play";

    void Open(float delay = 0) override;
    void Close() override;

protected:
    void HandleButton(std::string_view buttonName) override;
    void Destroyed() override { Unsubscribe(); }

private:
    /// With whether the best score has changed.
    void OnScoreUpdate(bool updateHighscore);
    /// A point of the run: the texts, with a chime.
    void OnPoint(bool updateHighscore);
    void OnGameReset();
    void Unsubscribe();

    engine::Ref<LocalizedText> scoreText;
    engine::Ref<LocalizedText> highScoreText;
    engine::Ref<UIBaseEffect> playEffect;
};

}  // namespace orvex
