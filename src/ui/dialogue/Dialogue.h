#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/Asset.h"

namespace engine {
class Button;
}

namespace orvex {

class DialogueBubble;
class DialogueCharacterContainer;
struct DialogueSetting;
struct DialogueSettings;

/// Plays a conversation between two speakers over the game. A tap completes the line that is being typed, or goes on to
/// the next. Its object is shown only while a dialogue runs.
class Dialogue : public MonoSingleton<Dialogue> {
public:
    static void Describe(engine::Class<Dialogue>& c);

    /// Both carry the dialogue's id.
    static inline engine::Event<int> OnDialogueStarted;
    static inline engine::Event<int> OnDialogueFinished;
    /// Carries the `characterId` of the line's speaker, which is empty when that side has none.
    static inline engine::Event<const std::string&> OnDialogueLine;

    /// From the start of a dialogue until its finish has been reported.
    bool isInDialogue = false;

    void Init();

    /// The portraits come in after `delay`. False when a dialogue is running already, or there is none of that id.
    bool StartDialogue(int dialogueId, float delay);
    /// The portraits have arrived, so the first line is shown.
    void CharactersReady();
    /// The player's tap. Nothing unless a line's bubble is fully up.
    void DialogueClicked();
    /// Stops at once, without reporting a finish.
    void Interrupt();

private:
    static constexpr int noDialogue = -1;

    void ShowLine();
    void NextLine();
    void LanguageUpdate();
    void DialogueFinished();
    void Close();
    void ResetDialogueBubbles();

    engine::Ref<DialogueBubble> rightBubble;
    engine::Ref<DialogueBubble> leftBubble;
    engine::Ref<engine::Button> tapArea;
    engine::Asset<DialogueSettings> dialogueSettings;

    std::vector<std::string> dialogueKeys;
    /// Empty while no line is shown.
    engine::Ref<DialogueBubble> currentBubble;
    int currentDialogueId = noDialogue;
    std::size_t currentLine = 0;
    const DialogueSetting* dialogueSetting = nullptr;
    /// Taps are accepted.
    bool skipActive = false;
    engine::Ref<DialogueCharacterContainer> charactersContainer;
};

}  // namespace orvex
