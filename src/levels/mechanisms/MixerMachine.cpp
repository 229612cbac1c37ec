/*
 * Gives the sliders their stops, keeps them in order and judges the mix. `Init` sets up the stops,
 * `UpdateMixerSliders` limits each slider by its neighbours' targets, and `Update` colours the
 * bars from the sliders' live progress. `MixLiquid` reads the snapped positions instead, so the
 * colours shown take no part in the verdict.
 */
#include "levels/mechanisms/MixerMachine.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/drag/Slider.h"
#include "levels/drag/Snap.h"
#include "levels/targets/LookBehaviours.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float mixerColorChangeTime = 0.1f;
/// Sliders may still be settling when the room opens.
constexpr float settleSeconds = 1;

}  // namespace

ENGINE_CLASS(MixerMachine);
void MixerMachine::Describe(Class<MixerMachine>& c) {
    c.Base<Mechanism>()
        .Field("hintSeen", &MixerMachine::hintSeen)
        .Field("mixerSnaps", &MixerMachine::mixerSnaps)
        .Field("mixerBars", &MixerMachine::mixerBars)
        .Field("mixerColors", &MixerMachine::mixerColors)
        .Field("mixerCombination", &MixerMachine::mixerCombination)
        .Callable("UpdateMixerSliders", &MixerMachine::UpdateMixerSliders)
        .Callable("MixLiquid", &MixerMachine::MixLiquid)
        .Callable("HintSeen", &MixerMachine::HintSeen)
        .Callable("Skip", &MixerMachine::Skip);
}

void MixerMachine::Assemble(const Value& source) {
    if (mixerBars.empty() || mixerSnaps.empty()) source.Fail("it needs mixerBars and mixerSnaps");
    if (mixerColors.size() != mixerSnaps.size() + 1)
        source.Fail("it needs one of its mixerColors more than mixerSnaps");
    if (mixerCombination.size() != mixerSnaps.size()) source.Fail("its mixerCombination needs one entry for each snap");
    for (const Ref<Snap>& snap : mixerSnaps) {
        if (!snap || !snap->GetObject().Get<Slider>()) source.Fail("each of its mixerSnaps needs a Slider beside it");
    }
    for (const int position : mixerCombination) {
        // The top position equals the number of bars, since both ends count: 4 bars have 5 edges,
        // 0 to 4.
        if (position < 0 || position > std::ssize(mixerBars)) {
            source.Fail(
                fmt::format("its mixerCombination has {}, but its snaps go from 0 to {}", position, mixerBars.size()));
        }
    }
}

void MixerMachine::Init() {
    Mechanism::Init();
    const int bars = std::ssize(mixerBars);
    perBarSnapValue = 1.f / bars;
    targetColors.assign(bars, std::nullopt);
    std::vector<float> values;
    // With 4 bars the stops are 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= bars; ++i) values.push_back(i * perBarSnapValue);
    for (const Ref<Snap>& snap : mixerSnaps) {
        Slider& slider = *snap->GetObject().Get<Slider>();
        slider.EnableHint(false);
        Wire(slider, ActionEventType::PointerUp, "UpdateMixerSliders");
        snap->values = values;
        snap->OnSnap();
    }
    CallLater("UpdateMixerSliders", settleSeconds, [this] { UpdateMixerSliders(); });
    inited = true;
}

void MixerMachine::UpdateMixerSliders() {
    const int last = std::ssize(mixerSnaps) - 1;
    const auto targetOf = [this](int i) { return mixerSnaps[i]->GetDraggable()->targetProgress; };
    for (int i = 0; i <= last; ++i) {
        Draggable& slider = *mixerSnaps[i]->GetDraggable();
        // With 4 bars and neighbours aimed at 0.25 and 1, a slider may go from 0.5 to 0.75. The
        // limits come from `targetProgress`, so a neighbour still on its way counts at its target
        // and not where it happens to be.
        slider.minProgress = i == 0 ? 0 : targetOf(i - 1) + perBarSnapValue;
        slider.maxProgress = i == last ? 1 : targetOf(i + 1) - perBarSnapValue;
    }
}

void MixerMachine::Update() {
    if (!inited) return;
    for (int i = 0; i < std::ssize(mixerBars); ++i) {
        // A slider at rest on an edge is clearly above or below a bar's middle. With 4 bars and
        // sliders at 0.25 and 0.75, bar 1 has its middle at 0.375, one slider is below it, and it
        // takes `mixerColors[1]`. The count stops at the first slider that is not below, so it
        // relies on their order from the low end up.
        const float middle = perBarSnapValue * (i + 0.5f);
        int below = 0;
        while (below < std::ssize(mixerSnaps) && mixerSnaps[below]->GetDraggable()->progress < middle) ++below;
        const Color color = mixerColors[below];
        // This compares with the colour last asked for, not the one on show, so a fade under way
        // is not started afresh each frame.
        if (color == targetColors[i]) continue;
        targetColors[i] = color;
        // An older fade would go on writing its own colour over the new one.
        CancelTweens(mixerBars[i]->GetObject());
        mixerBars[i]->ChangeToColor(std::string(MaterialStyle::colorId), color, mixerColorChangeTime);
    }
}

void MixerMachine::Skip() {
    const auto isLive = [](const Ref<Snap>& snap) { return snap->GetDraggable()->isEnabled; };
    if (isComplete || !std::ranges::all_of(mixerSnaps, isLive)) return;
    // Free of their neighbours while they move, and kept a bar apart again once they are there.
    for (const Ref<Snap>& snap : mixerSnaps) {
        snap->GetDraggable()->minProgress = 0;
        snap->GetDraggable()->maxProgress = 1;
    }
    for (int i = 0; i < std::ssize(mixerSnaps); ++i) mixerSnaps[i]->SetPosition(mixerCombination[i], true);
    UpdateMixerSliders();
    MixLiquid();
}

// The first slider out of place raises `Action` with false and leaves them all usable for another
// try. On success `isComplete` is set before the action goes out, so a further call returns at
// once and raises nothing.
void MixerMachine::MixLiquid() {
    if (isComplete) return;
    for (int i = 0; i < std::ssize(mixerSnaps); ++i) {
        if (mixerSnaps[i]->snapPosition != mixerCombination[i]) return DispatchAction(ActionEventType::Action, false);
    }
    isComplete = true;
    for (const Ref<Snap>& snap : mixerSnaps) snap->GetDraggable()->Enable(false);
    DispatchAction(ActionEventType::Action, true);
}

}  // namespace orvex
