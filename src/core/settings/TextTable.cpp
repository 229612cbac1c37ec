#include "core/settings/TextTable.h"

#include <sstream>

#include "core/settings/Language.h"
#include "engine/assets/Assets.h"
#include "engine/text/Unicode.h"

namespace orvex {
namespace {

std::string ToValue(std::string text) {
    constexpr std::string_view lineBreak = "<br>";
    constexpr std::string_view space = " \t\r\n\v\f";
    for (std::size_t at = 0; (at = text.find(lineBreak, at)) != text.npos;) text.replace(at, lineBreak.size(), "\n");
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
    std::istringstream lines(file.Contents());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        const std::string key = engine::ToLowerCase(line.substr(0, equals));
        if (!table->textItems.emplace(key, ToValue(line.substr(equals + 1))).second) {
            throw engine::ContentError(file.address, number, "the key '" + key + "' comes twice");
        }
        table->keys.push_back(key);
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    const auto found = textItems.find(engine::ToLowerCase(key));
    return found == textItems.end() ? nullptr : &found->second;
}

void TextKey::Read(const engine::Value& value) {
    id = value.Text();
    if (!id.empty()) Check(id, value);
}

void TextKey::Check(std::string_view key, const engine::Value& where) {
    const TextTable& table = *engine::The<DefaultTexts>().table;
    if (!table.Find(key)) where.FailUnknown("text key", key, table.Keys());
}

}  // namespace orvex
