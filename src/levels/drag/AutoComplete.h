#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "core/settings/MissionSetting.h"
#include "engine/tween/Ease.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

class Draggable;

/// Finishes a drag that has gone far enough: it takes the piece out of the player's hands, raising `AutoComplete`, and
/// moves it to the end, raising `AutoCompleteFinish`. There the piece stays, disabled, unless it may go back.
class AutoComplete : public OrvexBehaviour, public IDragComponent {
public:
    static void Describe(engine::Class<AutoComplete>& c);

    void Init() override;
    bool IsArmed() const { return isEnabled; }
    void EnableAutoComplete(BoolArgument flag) { isEnabled = flag; }
    /// What it reports to the missions when it completes.
    MissionActionType MissionAction() const { return missionActionType; }
    MissionObjectType MissionObject() const { return missionObjectType; }

private:
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    bool IsFarEnough() const;
    void Trigger();
    void Finish();

    bool isEnabled = true;
    /// The end that it completes to, 0 or 1, and the share of the way there that sets it off.
    int targetProgress = 1;
    float threshold = 0.65f;
    float time = 0.5f;
    engine::TweenEase ease = engine::TweenEase::easeOutQuad;
    /// Afterwards it works the other way; with `reverseThreshold`, from the same point of the travel.
    bool reverseOnFinish = false;
    bool reverseThreshold = false;
    MissionActionType missionActionType = MissionActionType::Custom;
    MissionObjectType missionObjectType = MissionObjectType::None;

    engine::Ref<Draggable> dragComponent;
};

}  // namespace orvex
