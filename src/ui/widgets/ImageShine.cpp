/*
 * Runs a loop of two steps: ShineComplete waits for a random pause and calls Shine, whose tween
 * ends in ShineComplete again. Enabling begins with the pause; disabling has to stop both the
 * waiting call and the tween.
 */
#include "ui/widgets/ImageShine.h"

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ImageShine);
void ImageShine::Describe(Class<ImageShine>& c) {
    c.Base<Element>()
        .Field("endPos", &ImageShine::endPos)
        .Field("time", &ImageShine::time)
        .Field("repeatInterval", &ImageShine::repeatInterval)
        .Field("sound", &ImageShine::sound);
}

void ImageShine::Created() {
    // Read before any sweep has moved the rectangle.
    startPos = GetRectangle().AnchoredPosition();
}

void ImageShine::Disabled() {
    CancelCall("Shine");
    // A sweep that ended later would start a second loop.
    CancelTweens(GetObject());
    GetRectangle().SetAnchoredPosition(startPos);
}

void ImageShine::Shine() {
    // The last sweep left the gleam at `endPos`, where it stays during the pause.
    GetRectangle().SetAnchoredPosition(startPos);
    TweenAnchoredPosition(*this, GetRectangle(), endPos, time).Ease(TweenEase::easeInQuad).OnComplete([this] {
        ShineComplete();
    });
    if (!sound.soundId.empty()) Sounds::Instance()->PlaySound(sound);
}

void ImageShine::ShineComplete() {
    CallLater("Shine", The<Random>().Range(repeatInterval.x, repeatInterval.y), [this] { Shine(); });
}

}  // namespace orvex
