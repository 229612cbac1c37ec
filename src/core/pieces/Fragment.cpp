/*
 * Takes a collected piece out of play: its object is hidden, the piece disabled and the rules
 * told, with a sound for a fresh find.
 */
#include "core/pieces/Fragment.h"

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Fragment);
void Fragment::Describe(Class<Fragment>& c) {
    c.Base<BaseComponent>()
        .Field("collectOrientation", &Fragment::collectOrientation)
        .Field("collectScale", &Fragment::collectScale)
        .Field("textId", &Fragment::textId)
        .Field("isBase", &Fragment::isBase);
}

void Fragment::Collected(bool instant) {
    HideShadows();
    GetObject().SetActive(false);
    Enable(false);
    // Stands before the check of `instant`, so rules react to a silent collection too.
    DispatchAction(ActionEventType::FragmentCollect);
    if (instant) return;
    Sounds::Instance()->PlaySound(Sound{.soundId = "fragmentCollect", .pitch = The<Random>().Range(0.8f, 1.1f)});
}

}  // namespace orvex
