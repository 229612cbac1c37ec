#pragma once

#include <array>
#include <vector>

#include "core/pieces/IHintable.h"
#include "core/services/Sound.h"
#include "engine/math/Color.h"
#include "levels/mechanisms/Mechanism.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace orvex {

class MaterialStyle;
class Touchable;

/// A column of bars that each tap of the activator fills a little, and that drains by itself. While the top lit bar is
/// in the charge zone a counter climbs to 100% and the mechanism raises `Action`; below it the counter drains, and
/// above it the column over-charges and everything runs back to nothing, under an overload sign.
/// The ready lamp is the cue, and the only one: it keeps a steady beat, lighting on each beat that a press is wanted
/// and going dark when pressed, so that "press when it lights" is the whole rule, below the charge zone and in it.
/// Pressed while dark, it flashes in the over-charge colour (the press still counts). The charge zone's markers and
/// label light up while the top lit bar is in it, which is also when the counter climbs.
class ChargeMechanism : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<ChargeMechanism>& c);

    /// The lowest first.
    std::vector<engine::Ref<MaterialStyle>> bars;
    /// Marker i beside the column takes the colour of bar i's zone.
    std::vector<engine::Ref<MaterialStyle>> zones;
    /// Of no charge, charge and over-charge; the last is also shown while it resets.
    std::vector<engine::Color> zoneColors;
    engine::Ref<Touchable> activator;
    /// Shows the progress as "N%", in the colour of the zone that the top lit bar is in, so that a counter standing
    /// still beside lit bars reads as their doing.
    engine::Ref<engine::Text> percentageText;
    /// Lights in the charge colour on each beat that a press would help and not over-charge: the pump's rhythm, shown.
    engine::Ref<MaterialStyle> readyLamp;
    /// What the charge zone is for, dim until the bars reach it.
    engine::Ref<engine::Text> chargeZoneText;
    /// Glows from the off colour to the charge colour as the counter climbs, so that it reads as progress, not as a
    /// cue.
    engine::Ref<MaterialStyle> progressLamp;
    /// Shown while an over-charge runs the column empty, so that the collapse has a cause.
    engine::Ref<engine::Object> overloadSign;
    int chargeZone = 3;
    /// The top bars.
    int overChargeZone = 3;
    int barPerCharge = 3;
    /// Bars a second.
    float depleteBarsSpeed = 3;
    /// Percent a second, while the top lit bar is in each zone.
    std::array<float, 3> chargeRates{-10, 10, 0};
    bool isActive = true;
    Sound soundOnReset;
    Sound soundOnDeplete;
    /// A press while the ready lamp is dark.
    Sound soundOnEarly;
    /// Each beat that lights the ready lamp.
    Sound soundOnBeat;
    /// The top lit bar reaching the charge zone, where the counter starts.
    Sound soundOnCharging;

    void Init() override;
    void AddBars();
    void Activate() { isActive = true; }
    void Skip() override;
    bool HintEnabled() const override { return !isComplete && isActive; }

    bool isComplete = false;
    float chargePercent = 0;
    int currentBar = 0;
    float targetBarProgress = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;
    int Zone(int bar) const;
    void PaintBars() const;
    void ShowPercent() const;
    bool PressWanted() const;
    float BeatSeconds() const;
    void KeepBeat();
    void PaintReadyLamp();
    void PaintChargeZone(bool charging) const;
    void PaintProgressLamp() const;
    void StartOverChargeReset();
    void StartReset();
    void Complete();

    bool inited = false;
    int noChargeZone = 0;
    engine::Color offColor;
    bool isReseting = false;
    bool updateBars = true;
    float currentBarProgress = 0;
    float vel = 0;
    int currentZone = 0;
    float startPercentReset = 0;
    float startBarsReset = 0;
    bool lampLit = false;
    double lampLitAt = 0;
    double nextBeatAt = 0;
    double earlyPressAt = -1;
};

}  // namespace orvex
