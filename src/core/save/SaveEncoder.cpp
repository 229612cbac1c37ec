/*
 * Builds the object graph of a save from the game's values. EncodeTable encodes each key and
 * value, adds the kept entries as they are and puts the finished table in the root's place. Encode
 * returns a plain value for a flag, a number or a time, and otherwise a reference to an object
 * just added to the graph. TypeOf gives the type that the owning class declares for a member, and
 * Slot joins type and value under the member's name. Class and field names come from Stored, which
 * the decoder uses too.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/save/SaveFormat.h"

namespace orvex::save_format {
namespace {

using namespace nrbf;
using Kind = Type::Kind;

constexpr std::string_view gameLibrary = "Orvex, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view standardLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr float loadFactor = 0.72f;

// As a field of another object these two are marked as embedded, which Slot does. As a value of
// the table they stay unmarked, like the other records.
template <class T>
constexpr bool isStructure = std::is_same_v<T, CharacterPart> || std::is_same_v<T, CharacterState>;

/// A type as it appears in the name of a generic class.
template <class T>
std::string Argument() {
    // Records and enumerations belong to the game's library, integers and texts to the standard
    // one. The brackets are part of the result: a generic class puts another pair around them,
    // which gives the [[ that the decoder looks for.
    return fmt::format("[{}, {}]", Stored<T>::name, Record<T> || Enumeration<T> ? gameLibrary : standardLibrary);
}

/// A prime number of buckets that holds so many entries.
int HashSize(std::size_t entries) {
    // Ten entries give 10 / 0.72 = 13.9, so the search starts at 14 and ends at the prime 17. No
    // entries give 3, never 0, which the decoder takes for a dictionary stored without pairs.
    for (int size = std::max(3, int(entries / loadFactor) + 1);; ++size) {
        int divisor = 2;
        while (size % divisor != 0) ++divisor;
        if (divisor == size) return size;
    }
}

class Encoder {
public:
    explicit Encoder(Graph& graph) : graph(graph) {
        // A graph that was read from a file may list the library already. If it doesn't, the
        // search ends at the size of the list, which is the index that the added library gets.
        library = std::ranges::find(graph.libraries, gameLibrary) - graph.libraries.begin();
        if (library == graph.libraries.size()) graph.libraries.emplace_back(gameLibrary);
    }

    Object Table(std::vector<Value> keys, std::vector<Value> values) {
        const int count = int(keys.size());
        const Reference keyArray = AddArray({Kind::Object}, std::move(keys));
        const Reference valueArray = AddArray({Kind::Object}, std::move(values));
        return graph[AddInstance(SystemClass(std::string(tableClass)),
                                 {Slot("LoadFactor", loadFactor),
                                  Slot("Version", count),
                                  {"Comparer", SystemClass("System.Collections.IComparer")},
                                  {"HashCodeProvider", SystemClass("System.Collections.IHashCodeProvider")},
                                  Slot("HashSize", HashSize(count)),
                                  {"Keys", {Kind::ObjectArray}, keyArray},
                                  {"Values", {Kind::ObjectArray}, valueArray}})];
    }

    Value Encode(bool flag) { return Bare(PrimitiveType::Boolean, std::uint8_t(flag)); }
    Value Encode(int number) { return Bare(PrimitiveType::Int32, number); }
    Value Encode(float number) { return Bare(PrimitiveType::Single, number); }
    Value Encode(const std::string& text) { return graph.Add({.form = text, .embedded = true}); }

    Value Encode(engine::DateTime time) {
        // The kind fills the two bits above the ticks, so 5 ticks are stored as 2^63 + 5. A time
        // before year one counts as 0, since a negative number would have those bits set itself.
        constexpr std::uint64_t localKind = std::uint64_t(2) << 62;
        return Bare(PrimitiveType::DateTime, std::max<std::int64_t>(time.sinceYearOne.count(), 0) | localKind);
    }

    template <Enumeration T>
    Value Encode(T choice) {
        return Embed(AddInstance(TypeOf(choice), {Slot("value__", int(choice))}));
    }

    template <Record T>
    Value Encode(const T& record) {
        std::vector<NamedValue> members;
        ForEachField(record, [&](std::string_view name, const auto& field) { members.push_back(Slot(name, field)); });
        return AddInstance(TypeOf(record), std::move(members));
    }

    template <class T>
    Value Encode(const std::vector<T>& list) {
        std::vector<Value> items;
        for (const T& item : list) items.push_back(Encode(item));
        // Asked of a default item, so an empty list gets its item type as well.
        const Type itemType = TypeOf(T());
        return AddInstance(TypeOf(list), {{"_items", ArrayOf(itemType), AddArray(itemType, std::move(items))},
                                          Slot("_size", int(list.size())),
                                          Slot("_version", 0)});
    }

    Value Encode(const Currencies& currencies) {
        const std::string arguments = fmt::format("[{},{}]", Argument<CurrencyType>(), Argument<int>());
        const Type pair = SystemClass("System.Collections.Generic.KeyValuePair`2" + arguments);
        const Type comparer =
            SystemClass(fmt::format("System.Collections.Generic.EnumEqualityComparer`1[{}]", Argument<CurrencyType>()));
        std::vector<Value> pairs;
        for (const auto& [currency, balance] : currencies)
            pairs.push_back(Embed(AddInstance(pair, {Slot("key", currency), Slot("value", balance)})));
        return AddInstance(SystemClass(std::string(dictionaryClass) + arguments),
                           {Slot("Version", 0),
                            {"Comparer", comparer, AddInstance(comparer, {})},
                            Slot("HashSize", HashSize(currencies.size())),
                            {"KeyValuePairs", ArrayOf(pair), AddArray(pair, std::move(pairs))}});
    }

private:
    struct NamedValue {
        // Not owned: the text has to outlive the call of AddInstance, as literals and the names in
        // Stored do.
        std::string_view name;
        Type type;
        Value value;
    };

    template <class T>
    static Primitive Bare(PrimitiveType type, T value) {
        return {type, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
    }

    static Type SystemClass(std::string name) { return {.kind = Kind::SystemClass, .name = std::move(name)}; }

    static Type ArrayOf(Type item) {
        if (item.kind == Kind::Primitive) return {Kind::PrimitiveArray, item.primitive};
        if (item.kind == Kind::String) return {Kind::StringArray};
        // The array of a class keeps the kind and library of its items, so Orvex.FragmentData
        // becomes Orvex.FragmentData[].
        item.name += "[]";
        return item;
    }

    Type TypeOf(bool) const { return {Kind::Primitive, PrimitiveType::Boolean}; }
    Type TypeOf(int) const { return {Kind::Primitive, PrimitiveType::Int32}; }
    Type TypeOf(float) const { return {Kind::Primitive, PrimitiveType::Single}; }
    Type TypeOf(const std::string&) const { return {Kind::String}; }

    template <class T>
    Type TypeOf(const std::vector<T>&) const {
        return SystemClass(fmt::format("{}[{}]", listClass, Argument<T>()));
    }

    template <class T>
    Type TypeOf(const T&) const {
        return {.kind = Kind::Class, .name = std::string(Stored<T>::name), .library = library};
    }

    template <class T>
    NamedValue Slot(std::string_view name, const T& value) {
        const Value encoded = Encode(value);
        // For a structure, Encode returns the reference that AddInstance gave, so the std::get
        // here finds one.
        return {name, TypeOf(value), isStructure<T> ? Embed(std::get<Reference>(encoded)) : encoded};
    }

    Reference Embed(Reference structure) {
        graph.objects[structure.object].embedded = true;
        return structure;
    }

    Reference AddInstance(const Type& type, std::vector<NamedValue> members) {
        // The size of the list is the index that a new class is about to get. The first instance
        // under a name defines the members, so later ones must pass the same members in the same
        // order. Only classes added by this Encoder are known here; one that came with a kept
        // entry is not reused.
        const auto [known, isNew] = classIndices.try_emplace(type.name, graph.classes.size());
        if (isNew) {
            Class& added = graph.classes.emplace_back(Class{type.name});
            if (type.kind == Kind::Class) added.library = type.library;
            for (const NamedValue& member : members) added.members.push_back({std::string(member.name), member.type});
        }
        Object object{Instance{known->second}};
        for (NamedValue& member : members) object.values.push_back(std::move(member.value));
        return graph.Add(std::move(object));
    }

    Reference AddArray(Type itemType, std::vector<Value> items) {
        // Braces are evaluated from left to right, so the size is read before the items are moved
        // away.
        return graph.Add({Array{std::move(itemType), {int(items.size())}}, std::move(items)});
    }

    Graph& graph;
    std::size_t library;
    std::map<std::string, std::size_t> classIndices;
};

}  // namespace

void EncodeTable(Graph& graph, const std::map<std::string, SaveValue, std::less<>>& values,
                 const std::vector<Entry>& kept) {
    // The new table takes the place of the old one, in case a kept value refers to it.
    if (graph.objects.empty()) graph.root = graph.Add({});
    Encoder encoder(graph);
    std::vector<Value> savedKeys;
    std::vector<Value> savedValues;
    for (const auto& [key, value] : values) {
        savedKeys.push_back(encoder.Encode(key));
        savedValues.push_back(std::visit([&](const auto& held) { return encoder.Encode(held); }, value));
    }
    for (const Entry& entry : kept) {
        // A kept entry refers to objects of the graph it was read from, so the caller has to pass
        // that graph or a copy of it.
        savedKeys.push_back(entry.key);
        savedValues.push_back(entry.value);
    }
    Object table = encoder.Table(std::move(savedKeys), std::move(savedValues));
    graph.objects[graph.root.object] = std::move(table);
}

}  // namespace orvex::save_format
