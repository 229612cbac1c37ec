/*
 * Keeps the texts and fonts of the chosen language in one shared `Chosen`. `Init` has to come
 * first, since it stores the settings that `SetLanguage` needs to find and load a table.
 * `SetLanguage` replaces the tables and the font preset and then raises `OnLanguageSet`. From then
 * on `GetText` and `GetDialogueKeys` read the tables, and `UpdateFont` swaps a text's font by its
 * position in the first preset.
 */
#include "core/settings/Language.h"

#include <set>

#include "core/save/Model.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Rows.h"
#include "core/settings/TextTable.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "platform/Services.h"

namespace orvex {
namespace {

using engine::The;

/// Kept in the world, so that the fonts go when it does.
struct Chosen {
    engine::Asset<GameSettings> settings;
    engine::Asset<TextTable> textItems;
    /// The default language, for a key that the chosen one lacks.
    engine::Asset<TextTable> defaultItems;
    /// The keys that were missing, each told of once.
    std::set<std::string, std::less<>> missing;
    // Points into `settings->fontPresets`, so it is valid only as long as those settings are held.
    // Null until a language is set, and also when there are no presets.
    const FontPreset* currentFontPreset = nullptr;

    // Needs at least one font preset. A `currentFontPreset` that isn't null proves that there is
    // one.
    const std::vector<FontAssetPreset>& DefaultAssets() const { return settings->fontPresets[0].assetPresets; }
};

const LanguageSetting* FindOffered(const GameSettings& settings, std::string_view name) {
    return FindRow(settings.languages, &LanguageSetting::name, name);
}

// A failed load leaves the table null, so callers have to test the result.
engine::Asset<TextTable> LoadOrLog(const std::string& name) {
    engine::Asset<TextTable> table;
    engine::Guarded(nullptr, [&] { table = The<engine::Assets>().Load<TextTable>(name); });
    return table;
}

}  // namespace

void Language::Init(engine::Asset<GameSettings> gameSettings) {
    // Assigns the whole struct, so tables, missing keys and the font pointer of an earlier `Init`
    // go together with the old settings.
    The<Chosen>() = {std::move(gameSettings)};
    SetLanguage(Model::GetData(Model::LANGUAGE));
}

void Language::SetLanguage(std::string_view lang) {
    Chosen& chosen = The<Chosen>();
    if (!chosen.settings) throw std::logic_error("Language is set before its Init");
    std::string name(lang);
    std::erase(name, ' ');

    // The name may come from the save file and becomes an address, so only an offered one is ever loaded.
    const LanguageSetting* setting = FindOffered(*chosen.settings, name);
    const engine::Asset<TextTable> table = setting ? LoadOrLog(name) : nullptr;
    if (!table) {
        engine::log::Warning("The language {} is not available", lang);
        // Goes at most one call deeper, because the name is then the default. If that can't be
        // loaded either, the tables and fonts in use stay as they were.
        if (name != DEFAULT_LANGUAGE) SetLanguage(DEFAULT_LANGUAGE);
        return;
    }

    chosen.textItems = table;
    // May be null for another language when the default table fails to load; `GetText` allows for
    // that.
    chosen.defaultItems = name == DEFAULT_LANGUAGE ? table : LoadOrLog(std::string(DEFAULT_LANGUAGE));
    chosen.missing.clear();
    if (const std::vector<FontPreset>& presets = chosen.settings->fontPresets; !presets.empty()) {
        // The cast turns a negative id into a huge number, so one comparison covers both ends:
        // with 3 presets, id 2 gives preset 2, while 3 and -1 give preset 0.
        chosen.currentFontPreset =
            &presets[std::size_t(setting->fontPresetId) < presets.size() ? setting->fontPresetId : 0];
    }
    // Raised once tables and fonts are in place, so a listener can already call `GetText` and
    // `UpdateFont`. The model still holds the previous language at this point.
    OnLanguageSet.Raise();
    engine::log::Info("<b><color=green>LANGUAGE SET:</color> <color=red>{}</color></b>", lang);
    // Stores the name without spaces. After a fallback the inner call gets here with the default,
    // which replaces the unavailable choice.
    Model::SetData(Model::LANGUAGE, name, false);
}

std::string Language::GetSystemLanguage(const GameSettings& gameSettings) {
    const std::string name = platform::Current().device->SystemLanguage();
    return FindOffered(gameSettings, name) ? name : std::string(DEFAULT_LANGUAGE);
}

std::string Language::GetText(std::string_view key) {
    Chosen& chosen = The<Chosen>();
    if (!chosen.textItems) return std::string(NULL_TEXT);
    if (const std::string* text = chosen.textItems->Find(key)) return *text;

    // The content check names every key that a language lacks, so this is a mistake that slipped through. It is
    // better read in the default language than as "null".
    const std::string* fallback = chosen.defaultItems ? chosen.defaultItems->Find(key) : nullptr;
    // `insert` reports true only for a new key, so a text that is asked for again and again warns
    // once per language set. Lower case makes "Title" and "title" one key.
    if (chosen.missing.insert(engine::ToLowerCase(key)).second) {
        if (fallback) {
            engine::log::Warning("The text '{}' is missing from {}, so it is shown in {}", key,
                                 chosen.textItems->File(), DEFAULT_LANGUAGE);
        } else {
            engine::log::Warning("There is no text '{}' in {}", key, chosen.textItems->File());
        }
    }
    return fallback ? *fallback : std::string(NULL_TEXT);
}

std::vector<std::string> Language::GetDialogueKeys(int dialogueId) {
    std::vector<std::string> keys;
    if (const engine::Asset<TextTable>& table = The<Chosen>().textItems) {
        // The underscore ends the number: dialogue 1 looks for "dialogue1_", which "dialogue12_3"
        // doesn't start with.
        const std::string prefix = fmt::format("dialogue{}_", dialogueId);
        for (const std::string& key : table->Keys()) {
            if (key.starts_with(prefix)) keys.push_back(key);
        }
    }
    return keys;
}

void Language::UpdateFont(engine::Text& text, AuthoredFont& authored) {
    const Chosen& chosen = The<Chosen>();
    if (!chosen.currentFontPreset) return;

    const int shownFontId = IndexOfRow(chosen.DefaultAssets(), &FontAssetPreset::fontAsset, text.font);
    // Only a font not yet recorded is taken as the authored one. On later calls the text may
    // already show a replacement, and its style may have been put in upper case.
    if (authored.defaultFontId == -1) {
        authored.defaultFontId = shownFontId;
        authored.defaultFontStyle = text.fontStyle;
    }
    if (authored.defaultMaterialId == -1 && shownFontId >= 0 && text.material) {
        const auto& materials = chosen.DefaultAssets()[shownFontId].materials;
        authored.defaultMaterialId = IndexOfRow(materials, std::identity(), text.material);
    }

    const std::vector<FontAssetPreset>& fonts = chosen.currentFontPreset->assetPresets;
    // An authored font outside the first preset has id -1 and is left alone, as is one whose
    // position this preset doesn't fill.
    if (authored.defaultFontId >= 0 && authored.defaultFontId < std::ssize(fonts)) {
        const auto& [font, materials] = fonts[authored.defaultFontId];
        text.font = font;
        if (authored.defaultMaterialId >= 0 && authored.defaultMaterialId < std::ssize(materials)) {
            text.material = materials[authored.defaultMaterialId];
        }
    }
    // Starts again from the authored style, so upper case set for a previous language doesn't
    // linger. The font must be replaced before this, because `ShouldCapitalize` looks at the new
    // one.
    text.fontStyle = authored.defaultFontStyle;
    if (ShouldCapitalize(text, authored)) text.fontStyle.upperCase = true;
}

bool Language::ShouldCapitalize(const engine::Text& text, const AuthoredFont& authored) {
    // Position 0 is the main font. Testing it first also keeps `DefaultAssets()[0]` from being
    // read for a text whose font was never found.
    return authored.defaultFontId == 0 && text.font != The<Chosen>().DefaultAssets()[0].fontAsset;
}

}  // namespace orvex
