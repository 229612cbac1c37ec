/*
 * Shows a challenge by a picture that fades in or by a drawn board, and swaps its play button for
 * the completed state. The board is built from copies of the first tube and, inside each tube, of
 * the first ball. Copies that a smaller board doesn't need are hidden, not destroyed, and serve
 * again for a larger one.
 */
#include "ui/windows/DailyChallengeCard.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DailyChallengeCard);
void DailyChallengeCard::Describe(Class<DailyChallengeCard>& c) {
    c.Base<CustomButton>();
    c.Field("thumbnail", &DailyChallengeCard::thumbnail).Required();
    c.Field("playButton", &DailyChallengeCard::playButton).Required();
    c.Field("completedState", &DailyChallengeCard::completedState).Required();
    c.Field("tubes", &DailyChallengeCard::tubes);
    c.Field("ballColors", &DailyChallengeCard::ballColors);
    c.Field("tubesWidth", &DailyChallengeCard::tubesWidth);
}

namespace {

/// As many children of the object as asked for, shown, copying the first; the rest hidden.
std::vector<Object*> ShowCopies(Object& parent, std::size_t count) {
    // With no first child there is nothing to copy, and the caller's loop over the result does
    // nothing.
    if (parent.Children().empty()) return {};
    while (parent.Children().size() < count) parent.Children().front()->Clone(&parent);
    const std::vector<Object*> children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i < count);
    // There are at least `count` children after the copying, so this end is within the list.
    return {children.begin(), children.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace

void DailyChallengeCard::ShowTubes(const std::vector<std::vector<int>>& board) {
    if (!tubes || ballColors.empty()) return;
    tubes->SetActive(true);
    // A new tube is copied with the balls that the first one has at that moment, so the balls are
    // counted out again for each tube below.
    const std::vector<Object*> shown = ShowCopies(*tubes, board.size());
    for (std::size_t t = 0; t < shown.size(); ++t) {
        // The column stacks from the top, and the board lists each tube from the bottom.
        const std::vector<Object*> balls = ShowCopies(*shown[t], board[t].size());
        for (std::size_t b = 0; b < balls.size(); ++b) {
            // For a tube of {4, 7, 2}, the first child gets 2 and the last gets 4.
            const int id = board[t][board[t].size() - 1 - b];
            if (auto* look = balls[b]->Get<Image>()) {
                // Ids past the end of the list start over: with 12 colours, id 13 takes colour 1.
                look->color = ballColors[static_cast<std::size_t>(id) % ballColors.size()];
            }
        }
    }
    // The width read next depends on how many tubes are shown, so the row is laid out first.
    if (auto* row = tubes->Get<Layout>()) row->Rebuild();
    const float width = tubes->GetOrAdd<Rectangle>().Size().x;
    // A row 600 wide with a `tubesWidth` of 450 is drawn at 0.75; a narrower row keeps scale 1,
    // and a `tubesWidth` of 0 turns the shrinking off.
    const float scale = width > tubesWidth && tubesWidth > 0 ? tubesWidth / width : 1.f;
    tubes->SetLocalScale(Vec3(scale, scale, 1));
}

void DailyChallengeCard::HideTubes() {
    if (tubes) tubes->SetActive(false);
}

void DailyChallengeCard::SetPreview(TexturePtr texture) {
    // A fade from the last picture would go on changing the alpha set here.
    CancelTweens(thumbnail->GetObject());
    thumbnail->texture = std::move(texture);
    thumbnail->color.a = 0;
    // Without a texture the thumbnail stays transparent.
    if (thumbnail->texture) TweenAlpha(*this, *thumbnail, 1, previewFadeSeconds);
}

void DailyChallengeCard::SetCompleteState(bool done) {
    // Enabled and done being equal means that the button is in the wrong state; otherwise `Enable`
    // isn't called again.
    if (IsEnabled() == done) Enable(!done);
    playButton->SetActive(!done);
    completedState->SetActive(done);
}

}  // namespace orvex
