#include "core/level/Level.h"
#include "engine/scene/Class.h"

namespace orvex {

/// The bottling works. After each dialogue it raises Action with the dialogue's id, so that the backflow pump wakes
/// only once its rule has been read and closed, and a tap meant for the pump cannot close it unread.
class Level21 : public Level {
public:
    static void Describe(engine::Class<Level21>& c) { c.Base<Level>(); }

private:
    void OnDialogueFinished(int dialogueId) override {
        Level::OnDialogueFinished(dialogueId);
        DispatchAction(ActionEventType::Action, dialogueId);
    }
};

ENGINE_CLASS(Level21);

}  // namespace orvex
