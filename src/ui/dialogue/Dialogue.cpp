/*
 * Steps through the lines of one dialogue. StartDialogue collects the keys and hands the speakers
 * to DialogueCharacterContainer, which calls CharactersReady once they are in place. From there
 * DialogueClicked drives ShowLine and NextLine until the keys run out, and DialogueFinished
 * reports and closes. Init has to run first, since it connects the tap area and the bubbles.
 */
#include "ui/dialogue/Dialogue.h"

#include "core/settings/DialogueSettings.h"
#include "core/settings/Language.h"
#include "engine/base/Log.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Class.h"
#include "ui/dialogue/DialogueBubble.h"
#include "ui/dialogue/DialogueCharacterContainer.h"

namespace orvex {

using namespace engine;

namespace {

/// Seconds from the last tap to the finish, in which the portraits leave.
constexpr float finishDelay = 0.5f;
/// A tap this soon after a line stands whole does not turn it away: it was meant for the line while it typed, or for
/// the room behind, and the line would go unread.
constexpr double readingSeconds = 0.5;

/// The third part of a key such as "dialogue3_1_ch0" names the speaker.
bool IsRightSpeaker(std::string_view key) {
    // Without an underscore find gives npos, and npos + 1 wraps to 0, so nothing is removed.
    // "dialogue3_1_ch0" loses "dialogue3_", then "1_", and leaves "ch0", the right side; any other
    // third part means the left.
    for (int skipped = 0; skipped < 2; ++skipped) key.remove_prefix(key.find('_') + 1);
    return key.substr(0, key.find('_')) == "ch0";
}

}  // namespace

ENGINE_CLASS(Dialogue);
void Dialogue::Describe(Class<Dialogue>& c) {
    c.Field("rightBubble", &Dialogue::rightBubble).Required();
    c.Field("leftBubble", &Dialogue::leftBubble).Required();
    c.Field("tapArea", &Dialogue::tapArea).Required();
    c.Field("dialogueSettings", &Dialogue::dialogueSettings).Required();
}

void Dialogue::Init() {
    rightBubble->Init();
    leftBubble->Init();
    tapArea->OnClick.Add(this, &Dialogue::DialogueClicked);
    Language::OnLanguageSet.Add(this, &Dialogue::LanguageUpdate);
}

bool Dialogue::StartDialogue(int dialogueId, float delay) {
    if (isInDialogue) return false;
    dialogueSetting = dialogueSettings->GetDialogueSetting(dialogueId);
    ResetDialogueBubbles();
    if (!dialogueSetting) {
        log::Info("Dialogue with Id {0} not defiend in DialogueSettings", dialogueId);
        return false;
    }
    dialogueKeys = Language::GetDialogueKeys(dialogueId);
    if (dialogueKeys.empty()) return false;

    charactersContainer = FindFirst<DialogueCharacterContainer>(Hidden::Include);
    GetObject().SetActive(true);
    isInDialogue = true;
    skipActive = false;
    currentDialogueId = dialogueId;
    currentLine = 0;

    const DialogueCharacter* right = dialogueSettings->GetCharacter(dialogueSetting->rightCharacter);
    const DialogueCharacter* left = dialogueSettings->GetCharacter(dialogueSetting->leftCharacter);
    if (right) rightBubble->SetSettings(right->characterId, right->nameColor);
    if (left) leftBubble->SetSettings(left->characterId, left->nameColor);
    // Comes after the state above is set: with no portrait to load on either side, the container
    // calls CharactersReady before this returns, and the first line is shown from inside the call.
    charactersContainer->ShowCharacters(right, left, delay, dialogueSetting->onRadio);
    OnDialogueStarted.Raise(dialogueId);
    return true;
}

void Dialogue::CharactersReady() {
    skipActive = true;
    ShowLine();
}

void Dialogue::DialogueClicked() {
    if (!isInDialogue || !skipActive || !currentBubble || currentBubble->IsBusy()) return;
    // Completing the text restarts the reading time: a line finished at 10.0 s ignores a tap at
    // 10.3 and gives way to one at 10.5.
    if (currentBubble->IsTyping()) {
        currentBubble->FinishText();
    } else if (currentBubble->SecondsWhole() >= readingSeconds) {
        NextLine();
    }
}

void Dialogue::ShowLine() {
    const std::string& key = dialogueKeys[currentLine];
    const bool isRight = IsRightSpeaker(key);
    const Ref<DialogueBubble> bubble = isRight ? rightBubble : leftBubble;
    // Only the other side's bubble is hidden. One that speaks again stays up, and so types at once
    // without popping in.
    if (currentBubble && currentBubble != bubble) currentBubble->Hide();
    currentBubble = bubble;
    bubble->ShowText(Language::GetText(key), false);
    OnDialogueLine.Raise(isRight ? dialogueSetting->rightCharacter : dialogueSetting->leftCharacter);
}

void Dialogue::NextLine() {
    if (++currentLine < dialogueKeys.size()) return ShowLine();
    ResetDialogueBubbles();
    // Taps stop here, but isInDialogue stays true until DialogueFinished, so StartDialogue refuses
    // another dialogue meanwhile.
    skipActive = false;
    charactersContainer->HideCharacters(false);
    CallLater("DialogueFinished", finishDelay, [this] { DialogueFinished(); });
}

void Dialogue::LanguageUpdate() {
    if (!isInDialogue || !currentBubble) return;
    // The new language may tell it in fewer lines, or not at all.
    std::vector<std::string> keys = Language::GetDialogueKeys(currentDialogueId);
    if (keys.empty()) return;
    dialogueKeys = std::move(keys);
    // From index 4, with three keys in the new language, it goes to index 2, the last.
    currentLine = std::min(currentLine, dialogueKeys.size() - 1);
    currentBubble->ShowText(Language::GetText(dialogueKeys[currentLine]), true);
}

void Dialogue::DialogueFinished() {
    // Raised before Close, which resets the id and isInDialogue.
    OnDialogueFinished.Raise(currentDialogueId);
    Close();
}

void Dialogue::Interrupt() {
    Close();
    // Null until a first dialogue has started, and CinematicUI interrupts whether or not one has.
    if (charactersContainer) charactersContainer->HideCharacters(true);
}

void Dialogue::Close() {
    isInDialogue = false;
    currentDialogueId = noDialogue;
    ResetDialogueBubbles();
    GetObject().SetActive(false);
}

void Dialogue::ResetDialogueBubbles() {
    currentBubble = nullptr;
    rightBubble->Hide();
    leftBubble->Hide();
}

}  // namespace orvex
