/*
 * Writes a key's text or a literal into the text component, applying the language's font before
 * the words. It listens for language changes only while enabled, and enabling refreshes both font
 * and text, which catches up on a change missed in between.
 */
#include "ui/framework/LocalizedText.h"

#include "core/OrvexUtils.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(LocalizedText);
void LocalizedText::Describe(Class<LocalizedText>& c) {
    c.Field("textId", &LocalizedText::textId).Shorthand("textId");
    c.Field("useTitleCase", &LocalizedText::useTitleCase).Cloned(&LocalizedText::authored);
}

Text* LocalizedText::TextComponent() {
    // The result is kept, but while there is none each call searches again.
    if (!textComponent) textComponent = GetObject().GetInTree<Text>(Hidden::Include);
    return textComponent.Get();
}

void LocalizedText::SetTextId(std::string id) {
    textId.id = std::move(id);
    UpdateText();
}

// A literal written over a text that still has a key lasts only until the next refresh, which puts
// the key's text back.
void LocalizedText::UpdateText() {
    if (!textId.id.empty()) SetText(Language::GetText(textId.id));
}

void LocalizedText::SetText(std::string_view value) {
    UpdateFont();
    if (Text* text = TextComponent()) text->text = useTitleCase ? OrvexUtils::ToTitleCase(value) : std::string(value);
}

void LocalizedText::SetFont(Asset<Font> font) {
    if (Text* text = TextComponent()) text->font = std::move(font);
}

void LocalizedText::SetMaterialId(int materialId) {
    // Kept in the record that every font update reads, so the choice outlasts a change of
    // language.
    authored.defaultMaterialId = materialId;
    UpdateFont();
}

void LocalizedText::Enabled() {
    Language::OnLanguageSet.Add(this, &LocalizedText::OnLanguageSet);
    OnLanguageSet();
}

void LocalizedText::Disabled() {
    Language::OnLanguageSet.RemoveAll(this);
}

void LocalizedText::OnLanguageSet() {
    UpdateFont();
    UpdateText();
}

void LocalizedText::UpdateFont() {
    if (Text* text = TextComponent()) Language::UpdateFont(*text, authored);
}

}  // namespace orvex
