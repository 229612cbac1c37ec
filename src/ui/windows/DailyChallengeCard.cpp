#include "ui/windows/DailyChallengeCard.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DailyChallengeCard);
void DailyChallengeCard::Describe(Class<DailyChallengeCard>& c) {
    c.Base<CustomButton>();
    c.Field("thumbnail", &DailyChallengeCard::thumbnail).Required();
    c.Field("playButton", &DailyChallengeCard::playButton).Required();
    c.Field("completedState", &DailyChallengeCard::completedState).Required();
}

void DailyChallengeCard::SetPreview(TexturePtr texture) {
    CancelTweens(thumbnail->GetObject());
    thumbnail->texture = std::move(texture);
    thumbnail->color.a = 0;
    if (thumbnail->texture) TweenAlpha(*this, *thumbnail, 1, previewFadeSeconds);
}

void DailyChallengeCard::SetCompleteState(bool done) {
    if (IsEnabled() == done) Enable(!done);
    playButton->SetActive(!done);
    completedState->SetActive(done);
}

}  // namespace orvex
