#pragma once

#include "core/flow/Transition.h"
#include "core/services/Sound.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Camera;
class Timeline;
}  // namespace engine

namespace orvex {

/// Runs the scene of a story cinematic: it starts the timeline and the music as the screen uncovers, and answers the
/// timeline's signals.
class Cinematic : public engine::Component {
public:
    static void Describe(engine::Class<Cinematic>& c);

    int id = 0;

    // The timeline's signals.
    void StartDialogue(int dialogueId);
    /// Repeats the timeline from here to that frame until the dialogue is over. Once only if that could not start.
    void StartLoop(int frameEnd);
    void StartPreDialogueSound();
    void StartPostDialogueSound();
    /// Lets the game go on. It counts once, and never after a skip.
    void CinematicComplete();

    /// The player has skipped it.
    void Interrupt();

private:
    void Started() override;

    void OnTransition(Transition::TransitionState state, Transition::TransitionType type);
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnDialogueFinished(int dialogueId);
    engine::Coroutine Loop(double startFrame, double endFrame);
    void FadeOutMusic();

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Timeline> director;
    Sound musicSound;
    /// Fades out when a dialogue starts.
    Sound cinematicPreDialogueSound;
    Sound cinematicPostDialogueSound;

    bool interrupted = false;
    bool complete = false;
    /// The last dialogue that was asked for did not start, so nothing would end a loop.
    bool dialogueFailed = false;
    engine::Routine loop;
};

}  // namespace orvex
