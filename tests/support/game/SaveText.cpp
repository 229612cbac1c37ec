/*
 * Turns a saved value into one line of text: `ToText` visits the variant with a `Printer`, whose
 * overloads call each other for nested values. Records print their fields and lists their items by
 * the same call operator, so any depth works. Types without an overload of their own fall to the
 * plain one, which needs a type that fmt can format.
 */
#include "support/game/SaveText.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/SaveFormat.h"

namespace support {
namespace {

using namespace orvex;

struct Printer {
    // A value past the end of the names prints as its number: with four names, 2 gives the third
    // name and 7 gives "7".
    static std::string Name(auto choice, std::vector<std::string> names) {
        return std::size_t(choice) < names.size() ? names[std::size_t(choice)] : std::to_string(int(choice));
    }

    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(BodyPart part) const { return Name(part, {"Preset", "Head", "UpperBody", "LowerBody"}); }
    std::string operator()(LevelType type) const { return Name(type, {"Regular", "Alternative", "Boss", "Challenge"}); }

    std::string operator()(engine::DateTime time) const {
        // What is left of the ticks after whole seconds, padded below to seven digits: 1200 ticks
        // print as ".0001200".
        const engine::DateTime::Ticks fraction = time.sinceYearOne % std::chrono::seconds(1);
        std::string text = time.Text();
        std::ranges::replace(text, ' ', 'T');
        return fmt::format("{}.{:07}", text, fraction.count());
    }

    std::string operator()(const Currencies& currencies) const {
        std::vector<std::string> balances;
        for (const auto& [type, balance] : currencies)
            balances.push_back(fmt::format("{}: {}", Name(type, {"Battery", "ArcadeToken"}), balance));
        // Sorted as text, so the order that the container yields does not show.
        std::ranges::sort(balances);
        return fmt::format("{{{}}}", fmt::join(balances, ", "));
    }

    template <save_format::Record T>
    std::string operator()(const T& record) const {
        std::vector<std::string> fields;
        save_format::ForEachField(record, [&](std::string_view name, const auto& field) {
            fields.push_back(fmt::format("{}: {}", name, (*this)(field)));
        });
        const std::string_view type = save_format::Stored<T>::name;
        // Drops the name up to its first dot. Without a dot, `find` gives `npos`, which plus one
        // wraps to 0 and keeps the whole name.
        return fmt::format("{}({})", type.substr(type.find('.') + 1), fmt::join(fields, ", "));
    }

    template <class T>
    std::string operator()(const std::vector<T>& list) const {
        std::vector<std::string> items;
        for (const T& item : list) items.push_back((*this)(item));
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
};

}  // namespace

std::string ToText(const SaveValue& value) {
    return std::visit(Printer(), value);
}

}  // namespace support
