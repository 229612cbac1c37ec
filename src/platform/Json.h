#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value within a JSON document, null by default. Asking for it as what it is not throws JsonError.
class Json {
public:
    Json() = default;
    /// Throws JsonError.
    static Json Parse(std::string_view text);

    bool IsNull() const;
    bool IsText() const;
    bool IsObject() const;

    /// T is bool, int, float, double or std::string.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return IsNull() ? fallback : As<T>();
    }

    /// Null, like an empty array, has no items.
    std::vector<Json> Items() const;
    /// Null if there is no such member.
    Json operator[](const std::string& key) const;

private:
    struct Node;

    std::shared_ptr<const Node> node;
};

template <>
bool Json::As() const;
template <>
int Json::As() const;
template <>
float Json::As() const;
template <>
double Json::As() const;
template <>
std::string Json::As() const;

}  // namespace platform
