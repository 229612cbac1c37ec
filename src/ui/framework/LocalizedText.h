#pragma once

#include <string>
#include <string_view>

#include "core/settings/Language.h"
#include "core/settings/TextTable.h"
#include "engine/scene/Component.h"

namespace orvex {

/// Keeps a text in the player's language. Code writes every text through it, keyed or literal, so that the language's
/// font applies. Written `textId: resume`.
class LocalizedText : public engine::Component {
public:
    static void Describe(engine::Class<LocalizedText>& c);

    /// The first on its object or below it; null when there is none.
    engine::Text* TextComponent();

    /// Shows the key's text, now and after every change of language.
    void SetTextId(std::string id);
    /// Nothing without a key.
    void UpdateText();
    /// Shows a literal. It leaves the key alone, and nobody translates it when the language changes.
    void SetText(std::string_view value);
    void SetFont(engine::Asset<engine::Font> font);
    /// Switches to another of its font's materials.
    void SetMaterialId(int materialId);

    /// Empty for a text that code fills with literals.
    TextKey textId;
    bool useTitleCase = false;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnLanguageSet();
    void UpdateFont();

    engine::Ref<engine::Text> textComponent;
    AuthoredFont authored;
};

}  // namespace orvex
