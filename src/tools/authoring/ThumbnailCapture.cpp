/*
 * Renders what one camera sees into a square bitmap and can save it as a PNG. Capture doesn't
 * choose what is shown, so a caller that wants a single object calls IsolateChild first.
 */
#include "tools/authoring/ThumbnailCapture.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(ThumbnailCapture);

void ThumbnailCapture::Describe(Class<ThumbnailCapture>& c) {
    c.Field("textureCamera", &ThumbnailCapture::textureCamera)
        .Field("objectsTransform", &ThumbnailCapture::objectsTransform)
        .Field("captureSize", &ThumbnailCapture::captureSize);
}

void ThumbnailCapture::IsolateChild(int targetIndex) {
    if (!objectsTransform) return;
    const std::vector<Object*>& children = objectsTransform->Children();
    // An index outside the list, such as -1, hides all the children.
    for (int i = 0; i < std::ssize(children); ++i) children[i]->SetActive(i == targetIndex);
}

Bitmap ThumbnailCapture::Capture() const {
    // textureCamera must be set. A captureSize of 200 gives a picture of 200 by 200.
    return The<Graphics>().Capture(*textureCamera, Int2(captureSize));
}

void ThumbnailCapture::Capture(const std::filesystem::path& file) const {
    SavePng(Capture(), file);
}

}  // namespace orvex
