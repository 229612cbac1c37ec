#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Text;
}

namespace orvex {

struct GameSettings;

/// What a text was authored with, as positions in the first font preset. `Language::UpdateFont` fills it in.
struct AuthoredFont {
    int defaultFontId = -1;
    int defaultMaterialId = -1;
    engine::FontStyle defaultFontStyle;
};

/// The texts and fonts of the player's language.
class Language {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "English";
    /// What a missing text reads as.
    static constexpr std::string_view NULL_TEXT = "null";

    static inline engine::Event<> OnLanguageSet;

    /// Sets the saved language.
    static void Init(engine::Asset<GameSettings> gameSettings);
    /// One that isn't offered, or can't be loaded, gives the default language. The choice reaches the save file with
    /// the next save.
    static void SetLanguage(std::string_view lang);
    /// The device's language if it is offered, else the default.
    static std::string GetSystemLanguage(const GameSettings& gameSettings);

    static std::string GetText(std::string_view key);
    /// The keys of a dialogue's lines, in their order.
    static std::vector<std::string> GetDialogueKeys(int dialogueId);

    /// Gives the text the current language's font, material and letter case.
    static void UpdateFont(engine::Text& text, AuthoredFont& authored);
    /// True when the text was authored with the main font and the current language has replaced that.
    static bool ShouldCapitalize(const engine::Text& text, const AuthoredFont& authored);
};

}  // namespace orvex
