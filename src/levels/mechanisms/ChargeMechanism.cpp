#include "levels/mechanisms/ChargeMechanism.h"

#include <cmath>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float smoothTime = 0.05f;
constexpr float resetPause = 0.5f;
constexpr float resetSeconds = 0.5f;
constexpr float full = 100;
constexpr int chargingZone = 1;
constexpr int overChargingZone = 2;
// The ready lamp flashes white as it lights on a beat, and then holds the charge colour until it is pressed.
constexpr float lampFlashSeconds = 0.25f;
constexpr float earlyFlashSeconds = 0.35f;
// A beat is half the time that the drain takes to undo a press. Below the charge zone every beat is wanted and the
// column climbs; in it every other one is, and the column holds: the same beat either way.
constexpr float beatsPerPress = 2;
constexpr float beatSecondsWithoutDrain = 0.5f;
// The charge zone's markers and words while the bars are elsewhere, and the markers below it always: only the charge
// zone lights up, and the red is always a warning.
constexpr float zoneDimmed = 0.35f;
}  // namespace

ENGINE_CLASS(ChargeMechanism);
void ChargeMechanism::Describe(Class<ChargeMechanism>& c) {
    c.Base<Mechanism>()
        .Field("bars", &ChargeMechanism::bars)
        .Field("zones", &ChargeMechanism::zones)
        .Field("zoneColors", &ChargeMechanism::zoneColors)
        .Field("activator", &ChargeMechanism::activator)
        .Field("percentageText", &ChargeMechanism::percentageText)
        .Field("readyLamp", &ChargeMechanism::readyLamp)
        .Field("progressLamp", &ChargeMechanism::progressLamp)
        .Field("overloadSign", &ChargeMechanism::overloadSign)
        .Field("chargeZone", &ChargeMechanism::chargeZone)
        .Field("overChargeZone", &ChargeMechanism::overChargeZone)
        .Field("barPerCharge", &ChargeMechanism::barPerCharge)
        .Field("depleteBarsSpeed", &ChargeMechanism::depleteBarsSpeed)
        .Field("chargeRates", &ChargeMechanism::chargeRates)
        .Field("isActive", &ChargeMechanism::isActive)
        .Field("soundOnReset", &ChargeMechanism::soundOnReset)
        .Field("soundOnDeplete", &ChargeMechanism::soundOnDeplete)
        .Field("soundOnEarly", &ChargeMechanism::soundOnEarly)
        .Field("soundOnBeat", &ChargeMechanism::soundOnBeat)
        .Field("soundOnCharging", &ChargeMechanism::soundOnCharging)
        .Field("chargeZoneText", &ChargeMechanism::chargeZoneText)
        .Callable("AddBars", &ChargeMechanism::AddBars)
        .Callable("Activate", &ChargeMechanism::Activate)
        .Callable("Skip", &ChargeMechanism::Skip);
}

void ChargeMechanism::Assemble(const Value& source) {
    if (bars.empty()) source.Fail("it needs bars");
    if (zoneColors.size() < 3) source.Fail("its zoneColors are of no charge, charge and over-charge");
    if (!activator) source.Fail("it needs an activator");
    if (chargeZone < 1 || overChargeZone < 1 || chargeZone + overChargeZone > std::ssize(bars)) {
        source.Fail("its chargeZone and overChargeZone need a bar each at least, and no more than it has");
    }
}

void ChargeMechanism::Init() {
    Mechanism::Init();
    noChargeZone = std::ssize(bars) - overChargeZone - chargeZone - 1;
    offColor = bars[0]->GetColor(MaterialStyle::colorId);
    Wire(*activator, ActionEventType::PointerUp, "AddBars");
    nextBeatAt = The<Clock>().Now();
    PaintChargeZone(false);
    if (percentageText) percentageText->color = zoneColors[currentZone];
    if (overloadSign) overloadSign->SetActive(false);
    ShowPercent();
    PaintReadyLamp();
    inited = true;
}

int ChargeMechanism::Zone(int bar) const {
    if (bar <= noChargeZone) return 0;
    return bar <= noChargeZone + chargeZone ? chargingZone : overChargingZone;
}

void ChargeMechanism::AddBars() {
    // A press too soon counts all the same, as it always has: the lamp only owns up to it, so that the red that
    // follows has a cause the player saw.
    const double now = The<Clock>().Now();
    if (readyLamp && inited && !lampLit && !isComplete && !isReseting) {
        earlyPressAt = now;
        Sounds::Instance()->PlaySound(soundOnEarly);
    }
    lampLit = false;
    targetBarProgress += barPerCharge;
    const int count = std::ssize(bars);
    if (targetBarProgress > count) targetBarProgress = count - 1;
}

void ChargeMechanism::Update() {
    if (isReseting || !updateBars || !inited) return;
    const float delta = The<Clock>().Delta();
    targetBarProgress = std::max(0.f, targetBarProgress - depleteBarsSpeed * delta);
    currentBarProgress = Damp(currentBarProgress, targetBarProgress, vel, smoothTime, delta);
    const int lit = static_cast<int>(std::floor(currentBarProgress));
    if (lit < currentBar) Sounds::Instance()->PlaySound(soundOnDeplete);
    currentBar = lit;
    const int zone = Zone(std::max(lit - 1, 0));
    if (zone != currentZone && (zone == chargingZone || currentZone == chargingZone)) {
        PaintChargeZone(zone == chargingZone);
        if (zone == chargingZone) Sounds::Instance()->PlaySound(soundOnCharging);
    }
    currentZone = zone;
    PaintBars();
    chargePercent = std::max(0.f, chargePercent + chargeRates[currentZone] * delta);
    if (chargePercent >= full) Complete();
    if (percentageText) percentageText->color = zoneColors[currentZone];
    ShowPercent();
    if (currentZone == overChargingZone) StartOverChargeReset();
    KeepBeat();
    PaintReadyLamp();
}

void ChargeMechanism::PaintBars() const {
    for (int i = 0; i < std::ssize(bars); ++i) {
        const int zone = Zone(i);
        const Color color = i >= currentBar ? offColor : isReseting ? zoneColors.back() : zoneColors[zone];
        if (bars[i]->GetColor(MaterialStyle::colorId) != color) bars[i]->SetColor(MaterialStyle::colorId, color, true);
    }
}

void ChargeMechanism::ShowPercent() const {
    if (percentageText) percentageText->text = fmt::format("{}%", RoundToInt(chargePercent));
    PaintProgressLamp();
}

void ChargeMechanism::PaintProgressLamp() const {
    if (!progressLamp) return;
    const Color color = Lerp(offColor, zoneColors[chargingZone], chargePercent / full);
    if (progressLamp->GetColor(MaterialStyle::colorId) != color) {
        progressLamp->SetColor(MaterialStyle::colorId, color, true);
    }
}

bool ChargeMechanism::PressWanted() const {
    // A press is wanted while the bars it adds stay below the top of the charge zone: with one bar a press, that is a
    // press each time a bar goes out.
    const int chargeTop = noChargeZone + chargeZone + 1;
    return isActive && !isComplete && !isReseting && targetBarProgress + barPerCharge < chargeTop;
}

float ChargeMechanism::BeatSeconds() const {
    if (depleteBarsSpeed <= 0) return beatSecondsWithoutDrain;
    return barPerCharge / (beatsPerPress * depleteBarsSpeed);
}

void ChargeMechanism::KeepBeat() {
    const double now = The<Clock>().Now();
    if (now < nextBeatAt) return;
    // Beats that fell while the column drained are not made up for: the beat goes on from now.
    nextBeatAt += BeatSeconds();
    if (nextBeatAt <= now) nextBeatAt = now + BeatSeconds();
    // Even a beat just after a press lights it again, with a flash: a player slow to answer one beat still keeps up
    // with the next. Lit already, it flashes again, so that a player who waits still sees the beat.
    if (!PressWanted()) return;
    lampLit = true;
    lampLitAt = now;
    if (readyLamp) Sounds::Instance()->PlaySound(soundOnBeat);
}

void ChargeMechanism::PaintReadyLamp() {
    if (!PressWanted()) lampLit = false;
    if (!readyLamp) return;
    const double now = The<Clock>().Now();
    Color color = offColor;
    if (now - earlyPressAt < earlyFlashSeconds) {
        color = zoneColors[overChargingZone];
    } else if (lampLit) {
        color = Lerp(colors::white, zoneColors[chargingZone], static_cast<float>(now - lampLitAt) / lampFlashSeconds);
    }
    if (readyLamp->GetColor(MaterialStyle::colorId) != color) readyLamp->SetColor(MaterialStyle::colorId, color, true);
}

void ChargeMechanism::PaintChargeZone(bool charging) const {
    const auto dimmed = [](Color color) { return (color * zoneDimmed).WithAlpha(1); };
    const Color lit = zoneColors[chargingZone];
    const std::array shown{dimmed(zoneColors.front()), charging ? lit : dimmed(lit), zoneColors[overChargingZone]};
    for (int i = 0; i < std::ssize(zones); ++i) zones[i]->SetColor(MaterialStyle::colorId, shown[Zone(i)], true);
    if (chargeZoneText) chargeZoneText->color = shown[chargingZone];
}

void ChargeMechanism::StartOverChargeReset() {
    Sounds::Instance()->PlaySound(soundOnReset);
    if (percentageText) percentageText->color = zoneColors.back();
    isReseting = true;
    PaintChargeZone(false);
    if (overloadSign) overloadSign->SetActive(true);
    // The overload sign says it now; the lamp stays dark until presses are taken again.
    earlyPressAt = -1;
    PaintReadyLamp();
    activator->Enable(false);
    CallLater("StartReset", resetPause, [this] { StartReset(); });
}

void ChargeMechanism::StartReset() {
    startPercentReset = chargePercent;
    startBarsReset = currentBarProgress;
    const auto drain = [this](float share) {
        share = Clamp01(share);
        currentBarProgress = share * startBarsReset;
        currentBar = RoundToInt(currentBarProgress);
        chargePercent = share * startPercentReset;
        PaintBars();
        ShowPercent();
    };
    Animate::Unbound(*this).Value(1.f, 0.f, resetSeconds, drain).OnComplete([this] {
        if (percentageText) percentageText->color = zoneColors[chargingZone];
        isReseting = false;
        if (overloadSign) overloadSign->SetActive(false);
        currentBar = 0;
        currentBarProgress = targetBarProgress = chargePercent = 0;
        activator->Enable(true);
        PaintReadyLamp();
    });
}

void ChargeMechanism::Skip() {
    // Dead until its start, like the boards: solved early, it would report before the room is ready for it.
    if (!isActive) return;
    Complete();
    ShowPercent();
}

void ChargeMechanism::Complete() {
    if (std::exchange(isComplete, true)) return;
    updateBars = false;
    chargePercent = full;
    DispatchAction(ActionEventType::Action);
    activator->Enable(false);
    PaintReadyLamp();
}

}  // namespace orvex
