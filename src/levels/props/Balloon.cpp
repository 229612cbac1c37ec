/*
 * Popping plays the burst, hides the balloon at once and shrinks the rope away, and does without
 * whichever of these parts is unset.
 */
#include "levels/props/Balloon.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float ropeShrinkSeconds = 0.2f;

}  // namespace

ENGINE_CLASS(Balloon);
void Balloon::Describe(Class<Balloon>& c) {
    c.Field("popEffect", &Balloon::popEffect)
        .Field("balloonObject", &Balloon::balloonObject)
        .Field("rope", &Balloon::rope)
        .Callable("Pop", &Balloon::Pop);
}

void Balloon::Pop() {
    if (popEffect) popEffect->Play();
    if (balloonObject) balloonObject->SetActive(false);
    if (!rope) return;
    // The rope is hidden only once its scale reaches zero, as hiding it sooner would cut the
    // shrinking short.
    Animate(*this, *rope).Scale(Vec3(0), ropeShrinkSeconds).OnComplete([this] { rope->SetActive(false); });
}

}  // namespace orvex
