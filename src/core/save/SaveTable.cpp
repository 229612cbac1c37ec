/*
 * Holds a save as typed values by key, next to the entries of its file that have not been asked
 * for yet. Claim and Set take a key out of the unclaimed entries, and Serialize writes both
 * groups. An entry that is never claimed thus survives a load and a save.
 */
#include "core/save/SaveTable.h"

#include <algorithm>

#include "core/save/SaveFormat.h"
#include "engine/base/Log.h"

namespace orvex {

/// The file that the table came from.
struct SaveTable::Source {
    nrbf::Graph graph;
    std::vector<save_format::Entry> unclaimed;
    std::size_t fileSize = 0;

    /// Removes the key's entries and returns the value of the first.
    std::optional<nrbf::Value> Take(std::string_view key) {
        const auto hasKey = [&](const save_format::Entry& entry) {
            const auto* text = save_format::FindText(graph, entry.key);
            return text && *text == key;
        };
        const auto found = std::ranges::find_if(unclaimed, hasKey);
        if (found == unclaimed.end()) return std::nullopt;
        // Copied first, since erasing destroys the entry.
        nrbf::Value value = found->value;
        std::erase_if(unclaimed, hasKey);
        return value;
    }
};

SaveTable::SaveTable() : source(std::make_unique<Source>()) {}

SaveTable::SaveTable(std::string_view bytes) : SaveTable() {
    source->graph = nrbf::Read(bytes);
    source->fileSize = bytes.size();
    source->unclaimed = save_format::DecodeTable(source->graph, bytes.size());
}

SaveTable::SaveTable(SaveTable&&) noexcept = default;
SaveTable& SaveTable::operator=(SaveTable&&) noexcept = default;
SaveTable::~SaveTable() = default;

std::string SaveTable::Serialize() const {
    // Unclaimed entries need the objects they refer to, so the graph is copied for them. Without
    // any, an empty graph will do.
    nrbf::Graph graph = source->unclaimed.empty() ? nrbf::Graph() : source->graph;
    save_format::EncodeTable(graph, values, source->unclaimed);
    return nrbf::Write(graph);
}

void SaveTable::Claim(std::string_view key, SaveValue example) {
    // The entry is taken out even if decoding then fails, so a bad value is not written back.
    const std::optional<nrbf::Value> saved = source->Take(key);
    if (!saved) return;
    try {
        save_format::DecodeValue(source->graph, source->fileSize, *saved, example);
        values.emplace(key, std::move(example));
    } catch (const nrbf::FormatError& error) {
        engine::log::Error("The saved value of {} is dropped: {}", key, error.what());
    }
}

SaveValue* SaveTable::Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void SaveTable::Set(std::string_view key, SaveValue value) {
    // Without this, Serialize would write the key twice, once with its old value.
    source->Take(key);
    values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace orvex
