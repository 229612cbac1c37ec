/*
 * Keeps a currency amount on screen in step with the balance in `Model`. It either jumps there
 * through `Refresh`, or counts there over several frames once flying particles arrive through
 * `CounterFilled`. `Update` drives the count and the bounce, each behind its own flag,
 * `fillingCounter` and `isBouncing`. Counters of one currency are linked by the static
 * `OnCurrencyArrived`: when one starts to count, those that are shown and not counting themselves
 * refresh.
 */
#include "ui/hud/CurrencyCounter.h"

#include "core/flow/InGameCurrency.h"
#include "core/save/Model.h"
#include "core/services/Sounds.h"
#include "engine/canvas/Button.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/text/Text.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(CurrencyCounter);
void CurrencyCounter::Describe(Class<CurrencyCounter>& c) {
    c.Field("currencyCounterText", &CurrencyCounter::currencyCounterText).Required();
    c.Field("currencyType", &CurrencyCounter::currencyType)
        .Field("fillEffect", &CurrencyCounter::fillEffect)
        .Field("plusIcon", &CurrencyCounter::plusIcon)
        .Field("openShopOnClick", &CurrencyCounter::openShopOnClick)
        .Field("updateOnEnable", &CurrencyCounter::updateOnEnable);
}

void CurrencyCounter::Created() {
    if (openShopOnClick) {
        // Makes sure there is at least one button, which the loop below then finds together with
        // those of the children.
        GetObject().GetOrAdd<Button>();
        // The plus beside the amount is a button of its own, which takes the press first: it opens the shop too.
        for (Button* button : GetObject().GetAllInTree<Button>(Hidden::Include)) {
            button->OnClick.Add(this, [] { Windows::Instance()->OpenWindow(WindowType::SHOP); });
        }
    }
    if (auto* attractor = GetObject().GetInTree<ParticleAttractor>()) {
        attractor->OnArrival.Add(this, &CurrencyCounter::CounterFilled);
    }
    InGameCurrency::OnCurrencyUpdate.Add(this, &CurrencyCounter::OnCurrencyUpdate);
    OnCurrencyArrived.Add(this, &CurrencyCounter::OnOtherCounterFilled);
    Windows::OnWindowOpened.Add(this, &CurrencyCounter::OnWindowOpened);
    Refresh();
}

void CurrencyCounter::Enabled() {
    if (updateOnEnable) Refresh();
    if (plusIcon) plusIcon->SetActive(true);
}

void CurrencyCounter::OnCurrencyUpdate(CurrencyType type, bool updateCounter) {
    if (type == currencyType && updateCounter) Refresh();
}

void CurrencyCounter::OnWindowOpened(WindowType type, bool opened) {
    if (IsRunning() && type == WindowType::SHOP && !opened) Refresh();
}

void CurrencyCounter::OnOtherCounterFilled(CurrencyType type) {
    // The flight goes to the counter shown last, such as the top bar's glimpse over a screen with a counter of its
    // own, which would otherwise go on showing what the player had before.
    if (type == currencyType && !fillingCounter && GetObject().IsShown()) Refresh();
}

void CurrencyCounter::Refresh() {
    // Ends a running count, or the next `Update` would overwrite the balance with a value in
    // between.
    fillingCounter = false;
    ShowAmount(Model::GetCurrency(currencyType));
}

void CurrencyCounter::ShowAmount(int value) {
    amount = value;
    currencyCounterText->text = std::to_string(amount);
}

void CurrencyCounter::CounterFilled() {
    if (!GetObject().IsShown()) return;
    if (!fillingCounter && particleHitCounter == 0) {
        currentAmount = amount;
        targetAmount = Model::GetCurrency(currencyType);
        // The speed grows with the distance, so a count takes less than a second: from 100 to 160
        // it is 40 + 60 = 100 a second, or 0.6 seconds. Subtracting in 64 bits can't overflow.
        fillSpeed = baseFillSpeed + static_cast<float>(std::abs(std::int64_t(targetAmount) - amount));
        fillingCounter = true;
        // This counter hears its own event too. With `fillingCounter` already set,
        // `OnOtherCounterFilled` leaves it alone instead of jumping to the balance.
        OnCurrencyArrived.Raise(currencyType);
    }
    Bounce();
    if (fillEffect) fillEffect->Play();
    Sounds::Instance()->PlaySound("fillCounter");
}

void CurrencyCounter::Bounce() {
    isBouncing = true;
    particleHitCounter = (particleHitCounter + 1) % hitsPerCount;
    targetScale = std::max(targetScale + fillScalePerBattery, maxFillScale);
}

void CurrencyCounter::Update() {
    const float seconds = The<Clock>().Delta();
    if (isBouncing) UpdateBounce(seconds);
    if (!fillingCounter) return;
    const double step = double(fillSpeed) * seconds;
    // Between two ints, so it always fits one.
    currentAmount = std::clamp(double(targetAmount), currentAmount - step, currentAmount + step);
    ShowAmount(static_cast<int>(currentAmount));
    // The clamp above lands exactly on the target once it is within one step, so the count can't
    // overshoot and this comparison ends it.
    fillingCounter = amount != targetAmount;
}

void CurrencyCounter::UpdateBounce(float seconds) {
    const float share = seconds * decaySpeed;
    // The scale chases a target that is itself sinking to 1. At 60 frames a second `share` is 1/3:
    // with a target of 1.5, a scale of 1 grows to about 1.17 while the target falls to about 1.33.
    const float scale = Lerp(GetObject().LocalScale().x, targetScale, share);
    targetScale = Lerp(targetScale, 1.f, share);
    isBouncing = std::abs(scale - 1) >= bounceStopMargin;
    GetObject().SetLocalScale(Vec3(isBouncing ? scale : 1));
}

}  // namespace orvex
