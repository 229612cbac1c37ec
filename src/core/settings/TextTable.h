#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Value;
}

namespace orvex {

/// The texts of one language: a file of `key=value` lines, in which `<br>` breaks a line. The case of a key doesn't
/// matter, and a line without `=` is a comment.
class TextTable {
public:
    static constexpr std::string_view folder = "Language";
    static constexpr std::string_view extension = ".txt";
    /// A key that comes twice is a `ContentError`.
    static engine::Asset<TextTable> Load(const engine::AssetFile& file);

    /// Null when there is none.
    const std::string* Find(std::string_view key) const;
    /// In lower case, in the order of the file.
    const std::vector<std::string>& Keys() const { return keys; }
    /// "Assets/Language/English.txt"
    const std::string& File() const { return file; }
    /// Where a key of `Keys` stands in the file.
    int LineOf(std::string_view key) const;

private:
    struct Entry {
        std::string text;
        int line = 0;
    };

    std::string file;
    std::vector<std::string> keys;
    std::map<std::string, Entry, std::less<>> textItems;
};

/// Every language file must have every key that another one has. Returns a message for each key that one lacks, at
/// the key's line in the first file that has it, and one for each file that does not load.
std::vector<std::string> CheckLanguages();

/// The key of a text, as a field that content fills in. One that the default language lacks is a `ContentError`.
struct TextKey {
    void Read(const engine::Value& value);
    /// The same check, for a key that is formed from what is written at `where`.
    static void Check(std::string_view key, const engine::Value& where);

    /// Empty for no text.
    std::string id;
};

}  // namespace orvex
