#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Document;

/// A node of a YAML file, as written. Everything else reads it through `Value`.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// Set when the text is a plain number, which spares parsing it for every copy.
    std::optional<float> number;
    /// Its name within a map.
    std::string key;
    std::vector<Node> children;
    /// Of a map: the places of its children in the order of their keys, so that a map of thousands is searched
    /// quickly.
    std::vector<std::uint32_t> byKey;

    const Document* document = nullptr;
    int line = 0;
    /// Made from the keys that lead to it, so that edits elsewhere in the file don't change its random numbers.
    std::uint64_t salt = 0;

    const Node* Find(std::string_view name) const;
};

struct Document {
    /// As messages name it.
    std::string file;
    Node root;

    /// Throws `ContentError`.
    static std::shared_ptr<const Document> Parse(std::string file, const std::string& yaml);
};

}  // namespace engine
