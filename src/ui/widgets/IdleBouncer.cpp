/*
 * Adds a sine of the clock to the scale that the object started with.
 */
#include "ui/widgets/IdleBouncer.h"

#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(IdleBouncer);
void IdleBouncer::Describe(Class<IdleBouncer>& c) {
    c.Field("bounceScale", &IdleBouncer::bounceScale).Field("speed", &IdleBouncer::speed);
}

void IdleBouncer::Started() {
    originalScale = GetObject().LocalScale();
}

void IdleBouncer::Update() {
    // Starting from the original scale each frame keeps changes from piling up. At speed 10 a
    // cycle takes about 0.63 seconds.
    GetObject().SetLocalScale(originalScale + bounceScale * static_cast<float>(std::sin(The<Clock>().Now() * speed)));
}

}  // namespace orvex
