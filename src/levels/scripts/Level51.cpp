/*
 * Passes view changes on to the carriage's hover: an open view brings the amount to zero, a closed
 * one restores 0.1 along y, each over 0.8 seconds, after the base level's own handling.
 */
#include "levels/scripts/Level51.h"

#include "engine/scene/Class.h"
#include "levels/props/Hover.h"

namespace orvex {

using namespace engine;

namespace {

constexpr Vec3 bobbing{0, 0.1f, 0};
constexpr float settleSeconds = 0.8f;

}  // namespace

ENGINE_CLASS(Level51);
void Level51::Describe(Class<Level51>& c) {
    c.Base<Level>().Field("carriageHover", &Level51::carriageHover);
}

void Level51::HandleViewOpened(View& view, bool isOpen) {
    Level::HandleViewOpened(view, isOpen);
    // The newest change wins over one still under way.
    carriageHover->ChangeHoverAmountOverTime(isOpen ? Vec3(0) : bobbing, settleSeconds, TweenEase::easeOutQuad);
}

}  // namespace orvex
