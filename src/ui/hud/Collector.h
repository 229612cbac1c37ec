#pragma once

#include <functional>

#include "core/rules/OrvexBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {
class Template;
}

namespace orvex {

class Battery;
class Fragment;
class LevelUI;

/// Flies a copy of each battery or fragment that the player finds to the HUD's robot, and counts the batteries.
class Collector : public OrvexBehaviour {
public:
    static void Describe(engine::Class<Collector>& c);

    /// From now on a tap collects any battery of its scene.
    void Init();

    /// It is paid for at once.
    void CollectBattery(engine::Ref<Battery> battery);
    void CollectFragment(engine::Ref<Fragment> fragment);

    /// In this level.
    int collectedBatteries = 0;

private:
    /// From where the main camera shows `origin`. The copy is destroyed when it arrives.
    void Fly(engine::Object& copy, engine::Vec3 origin, float finalScale, std::function<void()> arrived);

    engine::Asset<engine::Template> batteryTemplate;
    engine::Asset<engine::Template> batteryTrailTemplate;
    engine::Ref<LevelUI> levelUi;
};

}  // namespace orvex
