/*
 * Finishes a drag by itself. Once the drag is heading far enough towards the chosen end, a tween
 * takes over the `Draggable` and carries its progress there. `Finish` then reports the result and,
 * with `reverseOnFinish`, sets everything up for the way back.
 */
#include "levels/drag/AutoComplete.h"

#include "core/rules/Dispatcher.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/drag/Draggable.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(AutoComplete);
void AutoComplete::Describe(Class<AutoComplete>& c) {
    c.Base<OrvexBehaviour>()
        .Field("isEnabled", &AutoComplete::isEnabled)
        .Field("ease", &AutoComplete::ease)
        .Field("threshold", &AutoComplete::threshold)
        .Field("targetProgress", &AutoComplete::targetProgress)
        .Field("reverseOnFinish", &AutoComplete::reverseOnFinish)
        .Field("reverseThreshold", &AutoComplete::reverseThreshold)
        .Field("time", &AutoComplete::time)
        .Field("missionActionType", &AutoComplete::missionActionType)
        .Field("missionObjectType", &AutoComplete::missionObjectType)
        .Callable("EnableAutoComplete", &AutoComplete::EnableAutoComplete);
}

void AutoComplete::Init() {
    dragComponent = GetObject().Get<Draggable>();
    // Without a `Draggable` nothing listens, so the handler can use the pointer unchecked.
    if (dragComponent) GetDispatcher()->AddListener(this, &AutoComplete::HandleAction);
}

void AutoComplete::HandleAction(Dispatcher&, ActionEventType type, const ActionData&) {
    if (type == ActionEventType::Update && isEnabled && IsFarEnough()) Trigger();
}

bool AutoComplete::IsFarEnough() const {
    const float heading = dragComponent->targetProgress;
    // The threshold is measured from the opposite end: at 0.8, a target of 1 needs 0.8 or more and
    // a target of 0 needs 0.2 or less.
    return (targetProgress == 1 && heading >= threshold) || (targetProgress == 0 && heading <= 1 - threshold);
}

void AutoComplete::Trigger() {
    // Cleared first, so that updates during the tween don't trigger it again.
    isEnabled = false;
    dragComponent->Enable(false);
    dragComponent->SetDoUpdate(false);
    // Must come before the new tween, which is bound to the same object and would be cancelled
    // too.
    CancelTweens(GetObject());
    Animate(*this)
        .Value(dragComponent->progress, static_cast<float>(targetProgress), time,
               [this](float progress) { dragComponent->TweenProgressUpdate(progress); })
        .Ease(ease)
        .OnComplete([this] { Finish(); });
    DispatchAction(ActionEventType::AutoComplete, targetProgress);
}

void AutoComplete::Finish() {
    DispatchAction(ActionEventType::AutoCompleteFinish);
    Missions::Report(missionActionType, missionObjectType, GetObject().name);
    if (!reverseOnFinish) return;
    // Keeps the switching point in place: 0.8 towards 1 becomes 0.2 towards 0, which again
    // triggers at 0.8.
    if (reverseThreshold) threshold = 1 - threshold;
    targetProgress = 1 - targetProgress;
    dragComponent->Enable(true);
    dragComponent->SetDoUpdate(true);
    isEnabled = true;
}

}  // namespace orvex
