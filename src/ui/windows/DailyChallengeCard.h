#pragma once

#include <vector>

#include "core/settings/DailyChallengeSettings.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "ui/framework/CustomButton.h"

namespace engine {
class Picture;
}

namespace orvex {

/// One item of the daily challenge in the quests window: its picture, and a play button until it is done.
class DailyChallengeCard : public CustomButton {
public:
    static void Describe(engine::Class<DailyChallengeCard>& c);

    static constexpr float previewFadeSeconds = 0.1f;

    /// Null clears it.
    void SetPreview(engine::TexturePtr texture);
    /// A card that is done takes no more taps.
    void SetCompleteState(bool done);
    /// Draws a ball-sort board on its face, as many tubes as it has: each a list of colour ids, bottom first.
    void ShowTubes(const std::vector<std::vector<int>>& board);
    /// For an item that is no ball-sort board: its picture alone stands for it.
    void HideTubes();

    DailyChallengeItem challengeItem;

private:
    engine::Ref<engine::Picture> thumbnail;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> completedState;
    /// The row of tubes drawn on the face; its first tube, with its first ball, is the model of the others.
    engine::Ref<engine::Object> tubes;
    /// A ball's colour by its colour id.
    std::vector<engine::Color> ballColors;
    /// The row's width at its own scale: a board of more tubes is drawn smaller.
    float tubesWidth = 0;
};

}  // namespace orvex
