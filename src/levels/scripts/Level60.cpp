#include "core/level/Level.h"
#include "core/services/Ads.h"
#include "engine/scene/Class.h"
#include "ui/framework/Window.h"
#include "ui/framework/Windows.h"

namespace orvex {

/// The first room. Where the device asks about tracking, that comes before the opening dialogue. After each dialogue
/// it raises Action with the dialogue's id, from which the scene leads its tutorial.
class Level60 : public Level {
public:
    static void Describe(engine::Class<Level60>& c) { c.Base<Level>(); }

    void Init() override {
        Level::Init();
        doAtt = Ads::TryAttRequest();
        if (doAtt) Windows::OnWindowOpened.Add(this, &Level60::OnWindowOpened);
    }

private:
    static constexpr float windowPause = 0.5f;

    void DoDialogue() override {
        if (!doAtt) return Level::DoDialogue();
        Windows::Instance()->OpenWindow(WindowType::TRACKING, windowPause, true);
    }

    void OnWindowOpened(WindowType window, bool flag) {
        if (flag || window != WindowType::TRACKING || !doAtt) return;
        doAtt = false;
        CallLater("DoDialogue", windowPause, [this] { DoDialogue(); });
    }

    void OnDialogueFinished(int dialogueId) override {
        Level::OnDialogueFinished(dialogueId);
        DispatchAction(ActionEventType::Action, dialogueId);
    }

    /// The tracking window is still to be shown.
    bool doAtt = false;
};

ENGINE_CLASS(Level60);

}  // namespace orvex
