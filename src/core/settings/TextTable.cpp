/*
 * Loads language files into tables of keys and texts, and checks keys against them. Load stores
 * keys in lower case, and Find lowers what it is asked for, so lookups ignore case. CheckLanguages
 * compares the tables with one another as a registered content check, while TextKey tests a single
 * key against the default language as content is read.
 */
#include "core/settings/TextTable.h"

#include <set>
#include <sstream>

#include <fmt/core.h>

#include "core/settings/Language.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/text/Unicode.h"

namespace orvex {
namespace {

std::string ToValue(std::string text) {
    constexpr std::string_view lineBreak = "<br>";
    constexpr std::string_view space = " \t\r\n\v\f";
    // Breaks are replaced before the trimming, so a <br> at either end of the text is trimmed away
    // too.
    for (std::size_t at = 0; (at = text.find(lineBreak, at)) != text.npos;) text.replace(at, lineBreak.size(), "\n");
    // For a text of nothing but white space, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(space) + 1);
    return text.erase(0, text.find_first_not_of(space));
}

/// Keeps the table from being read again for every key that is checked.
struct DefaultTexts {
    engine::Asset<TextTable> table = engine::The<engine::Assets>().Load<TextTable>(Language::DEFAULT_LANGUAGE);
};

}  // namespace

engine::Asset<TextTable> TextTable::Load(const engine::AssetFile& file) {
    auto table = std::make_shared<TextTable>();
    table->file = "Assets/" + file.address;
    std::istringstream lines(file.Text());
    int number = 1;
    // The count advances in the loop header, so lines skipped by continue still count and reported
    // numbers match the file.
    for (std::string line; std::getline(lines, line); ++number) {
        // This comes before the search for the equals sign, so comment lines must be valid UTF-8
        // as well.
        if (const std::string mistake = engine::DescribeInvalidUtf8(line); !mistake.empty()) {
            throw engine::ContentError(table->file, number, mistake);
        }
        // Only the first equals sign divides the line: Sum=1=2 gives the key sum and the text 1=2.
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        const std::string key = engine::ToLowerCase(line.substr(0, equals));
        // emplace does not overwrite, and a false second reveals the duplicate. Play and PLAY
        // count as the same key.
        if (!table->textItems.emplace(key, Entry{ToValue(line.substr(equals + 1)), number}).second) {
            throw engine::ContentError(table->file, number, "the key '" + key + "' comes twice");
        }
        table->keys.push_back(key);
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto found = textItems.find(engine::ToLowerCase(key));
    return found == textItems.end() ? nullptr : &found->second.text;
}

int TextTable::LineOf(std::string_view key) const {
    // The key is looked up as given, without lowering its case, so it should come from Keys. Any
    // other key may give 0, which is no line.
    const auto found = textItems.find(key);
    return found == textItems.end() ? 0 : found->second.line;
}

std::vector<std::string> CheckLanguages() {
    std::vector<std::string> mistakes;
    std::vector<engine::Asset<TextTable>> tables;
    for (const std::string& address : engine::The<engine::Assets>().InFolder(TextTable::folder, TextTable::extension)) {
        try {
            tables.push_back(engine::The<engine::Assets>().Load<TextTable>(address));
        } catch (const engine::ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    // The views point into the keys of the tables, which the vector above keeps alive.
    std::set<std::string_view> reported;
    for (const engine::Asset<TextTable>& table : tables) {
        for (const std::string& key : table->Keys()) {
            // A key is handled once, at the first table that has it. If only one of three tables
            // has it, that makes two messages.
            if (!reported.insert(key).second) continue;
            for (const engine::Asset<TextTable>& other : tables) {
                if (other->Find(key)) continue;
                mistakes.push_back(fmt::format("{}:{}: the key '{}' is missing from {}", table->File(),
                                               table->LineOf(key), key, other->File()));
            }
        }
    }
    return mistakes;
}

// The constant exists for its initializer, which registers the check during static initialization.
[[maybe_unused]] static const bool languagesChecked = engine::AddContentCheck(CheckLanguages);

void TextKey::Read(const engine::Value& value) {
    id = value.Text();
    // An empty id means no text, so it is not looked up.
    if (!id.empty()) Check(id, value);
}

void TextKey::Check(std::string_view key, const engine::Value& where) {
    const TextTable& table = *engine::The<DefaultTexts>().table;
    if (!table.Find(key)) where.FailUnknown("text key", key, table.Keys());
}

}  // namespace orvex
