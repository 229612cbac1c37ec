/*
 * Plays a story cinematic and answers the signals of its timeline. Started makes this scene the
 * active one, or loads the main scene if that isn't there yet, and the transition that uncovers
 * the screen then starts timeline and music. A dialogue signal and a loop signal work together:
 * the timeline repeats a stretch until the dialogue's end stops it. Completion and a skip both
 * fade the music, and either one shuts out a later completion.
 */
#include "core/flow/Cinematic.h"

#include "core/flow/Game.h"
#include "core/flow/Main.h"
#include "core/services/Sounds.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float musicFadeSeconds = 1;
constexpr float preDialogueFadeSeconds = 0.5f;

}  // namespace

ENGINE_CLASS(Cinematic);
void Cinematic::Describe(Class<Cinematic>& c) {
    c.Field("id", &Cinematic::id).Required();
    c.Field("mainCamera", &Cinematic::mainCamera).Required();
    c.Field("director", &Cinematic::director)
        .Field("musicSound", &Cinematic::musicSound)
        .Field("cinematicPreDialogueSound", &Cinematic::cinematicPreDialogueSound)
        .Field("cinematicPostDialogueSound", &Cinematic::cinematicPostDialogueSound)
        .Callable("StartDialogue", &Cinematic::StartDialogue)
        .Callable("StartLoop", &Cinematic::StartLoop)
        .Callable("StartPreDialogueSound", &Cinematic::StartPreDialogueSound)
        .Callable("StartPostDialogueSound", &Cinematic::StartPostDialogueSound)
        .Callable("CinematicComplete", &Cinematic::CinematicComplete);
}

void Cinematic::Started() {
    if (Main::Instance()) {
        The<Scenes>().SetActive(*GetObject().GetScene());
    } else {
        The<Scenes>().Load(Main::mainId);
    }
    Transition::OnTransition.Add(this, &Cinematic::OnTransition);
    UIManager::OnMenuChange.Add(this, &Cinematic::OnMenuChange);
}

void Cinematic::OnMenuChange(UIMenuType menu, UIMenuType) {
    mainCamera->GetObject().SetActive(menu == UIMenuType::CINEMATIC);
}

void Cinematic::OnTransition(Transition::TransitionState state, Transition::TransitionType type) {
    if (state != Transition::TransitionState::TransitionOut || type != Transition::TransitionType::LoadScene) return;
    // Without a timeline the music stays silent too.
    if (!director) return;
    director->Play();
    musicSound.loop = true;
    Sounds::Instance()->PlaySound(musicSound);
}

void Cinematic::StartDialogue(int dialogueId) {
    // A signal that still arrives after a skip must not open a dialogue.
    if (interrupted) return;
    Dialogue& dialogue = *Dialogue::Instance();
    dialogue.StartDialogue(dialogueId, 0);
    // A signal inside the loop comes round again, and is refused because its dialogue is still running.
    dialogueFailed = !dialogue.isInDialogue;
    if (!dialogueFailed) Dialogue::OnDialogueFinished.Add(this, &Cinematic::OnDialogueFinished);
    Sounds::Instance()->FadeOutSound(cinematicPreDialogueSound.soundId, preDialogueFadeSeconds);
}

void Cinematic::OnDialogueFinished(int) {
    // The timeline isn't moved: it plays on from where it is, past the loop's last frame.
    loop.Stop();
    Dialogue::OnDialogueFinished.Remove(this, &Cinematic::OnDialogueFinished);
}

void Cinematic::StartLoop(int frameEnd) {
    // Two loops at once would both seek the same timeline.
    loop.Stop();
    loop = StartCoroutine(Loop(director->Time() * director->frameRate, frameEnd));
}

Coroutine Cinematic::Loop(double startFrame, double endFrame) {
    while (true) {
        // At 30 frames a second, a loop started at 2 s has startFrame 60; with endFrame 90 it
        // jumps back to 2 s once the time reaches 3 s.
        if (director->Time() * director->frameRate >= endFrame) {
            if (dialogueFailed) co_return;
            director->Seek(startFrame / director->frameRate);
            director->Evaluate();
        }
        co_await NextFrame();
    }
}

void Cinematic::StartPreDialogueSound() {
    Sounds::Instance()->PlaySound(cinematicPreDialogueSound);
}

void Cinematic::StartPostDialogueSound() {
    Sounds::Instance()->PlaySound(cinematicPostDialogueSound);
}

void Cinematic::CinematicComplete() {
    if (complete || interrupted) return;
    // Set before the game is told, so a second signal raised meanwhile is refused.
    complete = true;
    if (const Ref<Game> game = Game::Instance()) game->CinematicComplete();
    FadeOutMusic();
}

void Cinematic::Interrupt() {
    interrupted = true;
    FadeOutMusic();
}

void Cinematic::FadeOutMusic() {
    // An empty id means that the cinematic has no music to fade.
    if (!musicSound.soundId.empty()) Sounds::Instance()->FadeOutSound(musicSound.soundId, musicFadeSeconds);
}

}  // namespace orvex
