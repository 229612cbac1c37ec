#pragma once

#include "core/save/SaveRecords.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/framework/WindowType.h"

namespace engine {
class ParticleEffect;
class Text;
}  // namespace engine

namespace orvex {

/// Shows the player's batteries or tokens. It counts up and bounces as particles reach the `ParticleAttractor` below
/// it.
class CurrencyCounter : public engine::Component {
public:
    static void Describe(engine::Class<CurrencyCounter>& c);

    /// Flying currency has reached one counter: the others shown with it catch up with the balance at once.
    static inline engine::Event<CurrencyType> OnCurrencyArrived;

    /// One particle has arrived.
    void CounterFilled();
    void Bounce();
    /// Whether it shows the balance as soon as it is shown, or waits for currency flying in.
    void SetUpdateOnEnable(bool flag) { updateOnEnable = flag; }

private:
    static constexpr float decaySpeed = 20;
    static constexpr float maxFillScale = 1.5f;
    static constexpr float fillScalePerBattery = 0.125f;
    static constexpr float bounceStopMargin = 0.01f;
    static constexpr float baseFillSpeed = 40;
    /// Of so many arrivals, only the first can start a count.
    static constexpr int hitsPerCount = 5;

    void Created() override;
    void Enabled() override;
    void Update() override;

    void OnCurrencyUpdate(CurrencyType type, bool updateCounter);
    void OnWindowOpened(WindowType type, bool opened);
    void OnOtherCounterFilled(CurrencyType type);
    void Refresh();
    void ShowAmount(int value);
    void UpdateBounce(float seconds);

    CurrencyType currencyType = CurrencyType::Battery;
    engine::Ref<engine::Text> currencyCounterText;
    engine::Ref<engine::ParticleEffect> fillEffect;
    engine::Ref<engine::Object> plusIcon;
    bool openShopOnClick = true;
    bool updateOnEnable = true;

    int amount = 0;
    bool isBouncing = false;
    float targetScale = 0;
    int particleHitCounter = 0;
    bool fillingCounter = false;
    /// A float would miss balances past 2^24, and round the largest past the largest int.
    double currentAmount = 0;
    int targetAmount = 0;
    float fillSpeed = 0;
};

}  // namespace orvex
