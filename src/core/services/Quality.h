#pragma once

#include "core/MonoSingleton.h"
#include "engine/base/Event.h"

namespace orvex {

/// Applies the player's choice of graphics quality. When that is automatic, it measures the frame rate over long
/// stretches of undisturbed play and moves the level to suit, though never above the one that the engine started at.
class Quality : public MonoSingleton<Quality> {
public:
    static void Describe(engine::Class<Quality>&) {}

    /// The saved choice is a level from 0 to 2, or this.
    static constexpr int autoQuality = 3;

    static inline engine::Event<int> OnQualitySet;

    void Init();
    /// After the saved choice has changed.
    void UpdateQuality();
    static bool IsAutoQuality();

    /// In automatic mode, measures afresh after a moment for things to settle.
    void TryStartCount();
    void StopCount();

private:
    void Created() override;
    void Update() override;

    void SetQuality(int quality);
    void StartCount();
    void ResetCalculation();
    int QualityFor(float fps) const;
    int Dampen(int target);

    int currentQuality = 2;
    int topQuality = 2;

    bool counting = false;
    bool skipFrame = false;
    int frames = 0;
    double timeElapsed = 0;

    /// Changes in a row.
    int oscillationCount = 0;
    double lockEndTime = 0;
};

}  // namespace orvex
