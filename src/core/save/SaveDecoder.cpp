/*
 * Turns the graph of a save file into the game's own values. DecodeTable lists the entries of the
 * root table without decoding them, and DecodeValue later decodes one entry into the type its
 * caller expects. Both run a fresh Decoder, whose Decode overloads check the stored types and
 * names and throw FormatError at a mismatch. The recursion follows the C++ types and not the
 * graph, so references that form a circle can't keep it going.
 */
#include <cstring>

#include <fmt/core.h>

#include "core/save/SaveFormat.h"

namespace orvex::save_format {
namespace {

using namespace nrbf;

class Decoder {
public:
    // Shared references and runs of nulls let a small file stand for a huge value, so decoding has a budget.
    Decoder(const Graph& graph, std::size_t fileSize) : graph(graph), budget(fileSize * workPerByte) {}

    std::vector<Entry> Table() {
        const Object& table = InstanceOf(graph.root, tableClass);
        const std::vector<Value> keys = Items(MemberOf(table, "Keys"));
        const std::vector<Value> values = Items(MemberOf(table, "Values"));
        // The two arrays are matched by index, so the key at 3 belongs to the value at 3.
        Expect(keys.size() == values.size(), "as many values as keys");
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], values[i]});
        return entries;
    }

    void Decode(const Value& saved, bool& flag) { flag = Bare<std::uint8_t>(saved, PrimitiveType::Boolean, "a flag"); }
    void Decode(const Value& saved, int& number) { number = Bare<int>(saved, PrimitiveType::Int32, "an integer"); }
    void Decode(const Value& saved, float& number) { number = Bare<float>(saved, PrimitiveType::Single, "a float"); }

    void Decode(const Value& saved, engine::DateTime& time) {
        // The low 62 bits hold the ticks and the top two the kind of time, which is dropped. A
        // stored 2^63 + 5 becomes 5 ticks.
        constexpr std::int64_t ticksMask = (std::int64_t(1) << 62) - 1;
        const auto bits = Bare<std::int64_t>(saved, PrimitiveType::DateTime, "a time");
        time = {engine::DateTime::Ticks(bits & ticksMask)};
    }

    void Decode(const Value& saved, std::string& text) {
        const std::string* found = FindText(graph, saved);
        Expect(found, "a text");
        // Charged before the copy, since many items may refer to one long text.
        Spend(found->size());
        text = *found;
    }

    template <Enumeration T>
    void Decode(const Value& saved, T& choice) {
        choice = T(Get<int>(InstanceOf(saved, Stored<T>::name), "value__"));
    }

    template <Record T>
    void Decode(const Value& saved, T& record) {
        const Object& object = InstanceOf(saved, Stored<T>::name);
        // Members are found by name, so their order in the file doesn't matter, but a missing one
        // throws.
        ForEachField(record, [&](std::string_view name, auto& field) { DecodeInner(MemberOf(object, name), field); });
    }

    template <class T>
    void Decode(const Value& saved, std::vector<T>& list) {
        const Object& object = GenericOf(saved, listClass, Stored<T>::name);
        const std::vector<Value> items = Items(MemberOf(object, "_items"));
        const int size = Get<int>(object, "_size");
        // The array may be longer than the list: with a _size of 3 and four items, the fourth is
        // ignored. The sign is tested first, as a negative size would become huge when cast.
        Expect(size >= 0 && std::size_t(size) <= items.size(), "a size within the list");
        list.assign(size, T());
        for (int i = 0; i < size; ++i) DecodeInner(items[i], list[i]);
    }

    void Decode(const Value& saved, Currencies& currencies) {
        const Object& object = GenericOf(saved, dictionaryClass, Stored<CurrencyType>::name);
        // The value passed in may hold entries already, and they must not mix with those of the
        // file.
        currencies.clear();
        // A dictionary that never held anything is stored without its pairs.
        if (Get<int>(object, "HashSize") == 0) return;
        for (const Value& item : Items(MemberOf(object, "KeyValuePairs"))) {
            const Object& pair = ObjectOf<Instance>(item, "a pair");
            currencies[Get<CurrencyType>(pair, "key")] = Get<int>(pair, "value");
        }
    }

private:
    // A file of 1000 bytes allows 16000 units of work, where a unit is a member name compared, an
    // array item or a byte of text. Each call of DecodeValue starts with the full budget.
    static constexpr std::size_t workPerByte = 16;

    static void Expect(bool holds, std::string_view what) {
        if (!holds) throw FormatError(fmt::format("Expected {}", what));
    }

    void Spend(std::size_t work) {
        // Compared before subtracting, as the budget is unsigned and would wrap round.
        if (work > budget) throw FormatError("A value is too large for its file");
        budget -= work;
    }

    /// A field or an item, where a text or a list that was never set counts as an empty one.
    template <class T>
    void DecodeInner(const Value& saved, T& value) {
        // Texts, lists and Currencies are ranges, so a null leaves them as they were, while any
        // other type goes to Decode, which throws at a null. DecodeValue calls Decode directly, so
        // a null as a whole entry is an error even for a text.
        if (!std::ranges::range<T> || !std::holds_alternative<Null>(saved)) Decode(saved, value);
    }

    template <class T>
    T Get(const Object& instance, std::string_view member) {
        T value{};
        Decode(MemberOf(instance, member), value);
        return value;
    }

    template <class T>
    static T Bare(const Value& saved, PrimitiveType type, std::string_view what) {
        const auto* primitive = std::get_if<Primitive>(&saved);
        Expect(primitive && primitive->type == type, what);
        T value;
        std::memcpy(&value, primitive->bytes.data(), sizeof value);
        return value;
    }

    template <class Form>
    const Object& ObjectOf(const Value& saved, std::string_view what) const {
        const auto* reference = std::get_if<Reference>(&saved);
        Expect(reference && std::holds_alternative<Form>(graph[*reference].form), what);
        return graph[*reference];
    }

    const Class& ClassOf(const Object& instance) const {
        // Only for objects that ObjectOf<Instance> has accepted, as std::get throws something
        // other than FormatError for another form.
        return graph.classes[std::get<Instance>(instance.form).classIndex];
    }

    const Object& InstanceOf(const Value& saved, std::string_view className) const {
        const Object& object = ObjectOf<Instance>(saved, className);
        Expect(ClassOf(object).name == className, className);
        return object;
    }

    // The rest of a generic class's name gives libraries and their versions, which may be any.
    const Object& GenericOf(const Value& saved, std::string_view generic, std::string_view argument) const {
        const std::string what = fmt::format("{} of {}", generic, argument);
        const Object& object = ObjectOf<Instance>(saved, what);
        // The comma ends the argument's name, so a longer name with the same start doesn't match.
        // For a dictionary this compares the key type only; the balances are checked as they are
        // read.
        Expect(ClassOf(object).name.starts_with(fmt::format("{}[[{},", generic, argument)), what);
        return object;
    }

    const Value& MemberOf(const Object& instance, std::string_view name) {
        const std::vector<Member>& members = ClassOf(instance).members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            Spend(1);
            // An object's values stand in the order of its class's members, so one index serves
            // both.
            if (members[i].name == name) return instance.values[i];
        }
        throw FormatError(fmt::format("Expected the member {}", name));
    }

    std::vector<Value> Items(const Value& saved) {
        std::vector<Value> items;
        for (const Value& item : ObjectOf<Array>(saved, "an array").values) {
            const auto* null = std::get_if<Null>(&item);
            const std::size_t count = null ? null->count : 1;
            // A run of nulls is one value with a count, and a run of 5 becomes five items.
            // Spending comes first, so a huge count fails before memory is taken for it.
            Spend(count);
            items.insert(items.end(), count, null ? Null{} : item);
        }
        return items;
    }

    const Graph& graph;
    std::size_t budget;
};

}  // namespace

std::vector<Entry> DecodeTable(const Graph& graph, std::size_t fileSize) {
    return Decoder(graph, fileSize).Table();
}

void DecodeValue(const Graph& graph, std::size_t fileSize, const Value& saved, SaveValue& value) {
    std::visit([&](auto& held) { Decoder(graph, fileSize).Decode(saved, held); }, value);
}

const std::string* FindText(const Graph& graph, const Value& value) {
    const auto* reference = std::get_if<Reference>(&value);
    return reference ? std::get_if<std::string>(&graph[*reference].form) : nullptr;
}

}  // namespace orvex::save_format
