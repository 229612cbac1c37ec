/*
 * Reads JSON with nlohmann's library while keeping its types out of the header. Parse puts the
 * whole document on the heap, and each Json taken from it shares ownership of that document, so a
 * small piece keeps the whole alive. Readers check the kind of value first and throw JsonError on
 * a mismatch.
 */
#include "platform/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace platform {

struct Json::Node {
    // Keeps alive the tree that `value` points into; without it the reference would dangle once
    // the parsed Json was gone.
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& value;

    Json Inner(const nlohmann::json& inner) const {
        Json json;
        json.node = std::make_shared<Node>(Node{document, inner});
        return json;
    }
};

namespace {

void Expect(bool holds, std::string_view what) {
    if (!holds) throw JsonError(fmt::format("Expected {}", what));
}

}  // namespace

Json Json::Parse(std::string_view text) {
    try {
        const auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        return Node{document, *document}.Inner(*document);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

bool Json::IsNull() const {
    return !node || node->value.is_null();
}

bool Json::IsText() const {
    return node && node->value.is_string();
}

bool Json::IsObject() const {
    return node && node->value.is_object();
}

template <>
bool Json::As() const {
    Expect(node && node->value.is_boolean(), "true or false");
    return node->value;
}

template <>
double Json::As() const {
    Expect(node && node->value.is_number(), "a number");
    return node->value;
}

template <>
float Json::As() const {
    const double number = As<double>();
    // Checked before the cast, which is undefined for a double beyond float's range: 1e39 throws.
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return float(number);
}

template <>
int Json::As() const {
    const double number = As<double>();
    // Going by way of double accepts 3.0 as 3 and refuses 3.5. The limit is symmetric, so
    // -2147483648 is refused too.
    Expect(number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max(), "an integer");
    return int(number);
}

template <>
std::string Json::As() const {
    Expect(IsText(), "a text");
    return node->value;
}

std::vector<Json> Json::Items() const {
    // Comes first because a default Json has no node to look into.
    if (IsNull()) return {};
    Expect(node->value.is_array(), "an array");
    std::vector<Json> items;
    for (const nlohmann::json& item : node->value) items.push_back(node->Inner(item));
    return items;
}

Json Json::operator[](const std::string& key) const {
    // Lets lookups be chained: if "a" is missing, json["a"]["b"] is null, but if "a" is a number
    // it throws.
    if (IsNull()) return {};
    Expect(IsObject(), "an object");
    const auto found = node->value.find(key);
    return found == node->value.end() ? Json() : node->Inner(*found);
}

}  // namespace platform
