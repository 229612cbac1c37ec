#pragma once

#include "core/rules/OrvexBehaviour.h"
#include "core/services/Sound.h"
#include "levels/drag/IDragComponent.h"

namespace orvex {

class Draggable;

/// Loops a sound while the drag piece on its object moves, and plays another when it is let go or completes itself.
class DraggableSoundController : public OrvexBehaviour, public IDragComponent {
public:
    static void Describe(engine::Class<DraggableSoundController>& c);

    void Init() override;
    void SetActive(bool flag);
    static bool SoundIsPlaying(std::string_view sound);

private:
    void LateUpdate() override;
    void HandleAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void FadeMoveSound() const;

    Sound moveSound;
    Sound stopSound;
    float moveSoundFadeTime = 0.2f;
    /// The change of progress in a frame that starts the loop.
    float soundActivationDelta = 0.01f;

    engine::Ref<Draggable> dragComponent;
    float lastProgress = 0;
    bool soundIsActivated = false;
    bool isActive = true;
};

}  // namespace orvex
