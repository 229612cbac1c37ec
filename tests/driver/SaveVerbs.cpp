#include "core/save/Persistence.h"
#include "core/save/SaveFormat.h"
#include "driver/Script.h"
#include "support/game/SaveText.h"

namespace driver {
namespace {

using namespace orvex;

/// The value as the first of the game's types that fits it.
template <std::size_t type = 0>
std::string Describe(const nrbf::Graph& graph, std::size_t fileSize, const nrbf::Value& saved) {
    if constexpr (type == std::variant_size_v<SaveValue>) {
        return "of a type that the game doesn't know";
    } else {
        try {
            SaveValue value(std::in_place_index<type>);
            save_format::DecodeValue(graph, fileSize, saved, value);
            return support::ToText(value);
        } catch (const nrbf::FormatError&) {
            return Describe<type + 1>(graph, fileSize, saved);
        }
    }
}

std::optional<std::string> SavedText(const std::string& bytes, const std::string& key) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    for (const save_format::Entry& entry : save_format::DecodeTable(graph, bytes.size())) {
        const std::string* name = save_format::FindText(graph, entry.key);
        if (name && *name == key) return Describe(graph, bytes.size(), entry.value);
    }
    return std::nullopt;
}

/// A script's words have lost their quotes and their spacing.
std::string Bare(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '"'; });
    return text;
}

/// Whether the part is there as whole words and numbers: 5 is not in [56].
bool Has(const std::string& text, const std::string& part) {
    const auto splitsWord = [&](std::size_t at) {
        return at > 0 && std::isalnum(std::uint8_t(text[at - 1])) && std::isalnum(std::uint8_t(text[at]));
    };
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        if (!splitsWord(at) && !splitsWord(at + part.size())) return true;
    }
    return false;
}

/// expect save KEY [has] VALUE: in the file, so what the game has changed but not written doesn't count.
void Saved(Session& session, Words& words) {
    const std::string key = words.Take();
    const bool inPart = words.Take("has");
    std::string expected = Bare(words.Take());
    while (!words.IsEmpty()) expected += Bare(words.Take());

    platform::DataFolder& files = *platform::Current().files;
    session.Await([&]() -> Objection {
        if (!files.Exists(Persistence::savePath)) return "there is no save file";
        const std::optional<std::string> text = SavedText(files.Read(Persistence::savePath), key);
        if (!text) return "the save has no such key";
        return (inPart ? Has(Bare(*text), expected) : Bare(*text) == expected) ? Objection() : "it is " + *text;
    });
}

const bool added = AddVerbs({{"expect save", Saved}});

}  // namespace
}  // namespace driver
