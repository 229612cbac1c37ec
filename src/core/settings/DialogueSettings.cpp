/*
 * Reads the cast and the dialogues, and checks while loading that they fit together. Dialogues
 * name their speakers by character id, so `Read` looks up each name given in the cast that it has
 * just filled. The two getters search the same lists by id.
 */
#include "core/settings/DialogueSettings.h"

#include "core/settings/Rows.h"
#include "core/settings/TextTable.h"
#include "engine/scene/Class.h"

namespace orvex {

void DialogueCharacter::Describe(engine::Class<DialogueCharacter>& c) {
    c.Field("characterId", &DialogueCharacter::characterId)
        .Required()
        .Field("nameColor", &DialogueCharacter::nameColor)
        .Field("templateAssetLabel", &DialogueCharacter::templateAssetLabel);
}

void DialogueSetting::Describe(engine::Class<DialogueSetting>& c) {
    c.Field("id", &DialogueSetting::id)
        .Required()
        .Field("onRadio", &DialogueSetting::onRadio)
        .Field("rightCharacter", &DialogueSetting::rightCharacter)
        .Field("leftCharacter", &DialogueSetting::leftCharacter);
}

ENGINE_CLASS(DialogueSettings);

void DialogueSettings::Describe(engine::Class<DialogueSettings>& c) {
    c.Field("dialogueCharacters", &DialogueSettings::dialogueCharacters)
        .Field("radioTemplateLabel", &DialogueSettings::radioTemplateLabel)
        .Field("dialogueSettings", &DialogueSettings::dialogueSettings);
}

void DialogueSettings::Read(const engine::Value& value) {
    // Has to come first, because `GetCharacter` below searches the `dialogueCharacters` that this
    // fills.
    engine::ReadFields(value, *this);
    // The ids gathered here only serve the failure message for an unknown speaker.
    std::vector<std::string> cast;
    for (const engine::Value& character : value["dialogueCharacters"].OneOrMore()) {
        cast.push_back(character["characterId"].Text());
        // The name's key is derived from the id: "robot" is checked as "robotCharacter".
        TextKey::Check(cast.back() + "Character", character);
    }
    for (const engine::Value& dialogue : value["dialogueSettings"].OneOrMore()) {
        for (const engine::Value& speaker : {dialogue["rightCharacter"], dialogue["leftCharacter"]}) {
            // A side that the data leaves out is skipped, so a dialogue may have one speaker or
            // none.
            if (speaker && !GetCharacter(speaker.Text())) speaker.FailUnknown("character", speaker.Text(), cast);
        }
    }
}

const DialogueCharacter* DialogueSettings::GetCharacter(std::string_view characterId) const {
    return FindRow(dialogueCharacters, &DialogueCharacter::characterId, characterId);
}

const DialogueSetting* DialogueSettings::GetDialogueSetting(int dialogueId) const {
    return FindRow(dialogueSettings, &DialogueSetting::id, dialogueId);
}

}  // namespace orvex
