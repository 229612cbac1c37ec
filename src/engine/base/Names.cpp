/*
 * Compares names, suggests the nearest known one for a misspelt name, and cuts enumerator names
 * out of the signatures that the templates in the header collect.
 */
#include "engine/base/Names.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/core.h>

namespace engine {
namespace {

bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the usual table is enough: `row[j]` is the cost of turning the letters of `a`
    // read so far into the first `j` of `b`. "corral" to "coral" costs 1.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced = diagonal + !SameLetter(letter, b[j - 1]);
            // Saves the old value before it is overwritten, as the next column needs it for its
            // replacement.
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameLetter);
}

std::string UnknownNameMessage(std::string_view kind, std::string_view name, std::span<const std::string> known) {
    if (known.empty()) return fmt::format("unknown {} '{}'", kind, name);
    const auto nearest = std::ranges::min_element(known, {}, [&](auto& other) { return EditDistance(name, other); });
    return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, *nearest);
}

std::string_view detail::NameInSignature(std::string_view signature) {
    signature = signature.substr(0, signature.find_last_of(']'));
    // With "[value = engine::Color::Red]" this leaves "Red". When nothing is found, `npos + 1`
    // wraps to 0 and the whole text stays.
    signature = signature.substr(signature.find_last_of(": )") + 1);
    return signature.find_first_of("-0123456789") == 0 ? std::string_view() : signature;
}

std::vector<Enumerator> detail::NamedValues(std::span<const char* const> signatures, int first) {
    std::vector<Enumerator> named;
    for (int value = first; const char* signature : signatures) {
        if (const std::string_view name = NameInSignature(signature); !name.empty()) named.push_back({name, value});
        // Counts nameless signatures too, or later names would get the wrong values.
        ++value;
    }
    return named;
}

}  // namespace engine
