#pragma once

#include "core/settings/DailyChallengeSettings.h"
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

    DailyChallengeItem challengeItem;

private:
    engine::Ref<engine::Picture> thumbnail;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> completedState;
};

}  // namespace orvex
