/*
 * Turns the bytes of a save file into a Graph. Input cuts numbers, texts and bare values off the
 * front of the bytes, and Reader puts them together. After the header, each object's record adds
 * an object to the graph and a level to `unfinished`, and values are read for the top level until
 * the list is empty. An object met as a value becomes the new top, so its values come before the
 * rest of its holder's. References wait in `links` until the End record, when all objects have
 * their index.
 */
#include <cstring>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "core/save/nrbf/Record.h"

namespace orvex::nrbf {
namespace {

/// The bytes that are still to be read.
class Input {
public:
    explicit Input(std::string_view bytes) : rest(bytes) {}

    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw FormatError("The data ends too soon");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return Take(1)[0]; }

    int Int() {
        std::int32_t number;
        // The number can start at any offset, so it is copied rather than read through a cast
        // pointer.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    int Count() {
        const int count = Int();
        if (count < 0) throw FormatError("A count is negative");
        return count;
    }

    // Checks the upper end alone, so it suits enums that run from 0 to `last` without a gap.
    // PrimitiveType has gaps, and Skip checks it instead.
    template <class Enum>
    Enum Choice(Enum last) {
        const auto choice = Enum(Byte());
        if (choice > last) throw FormatError(fmt::format("Unknown code {}", int(choice)));
        return choice;
    }

    std::string_view Text() {
        constexpr int mostLengthBytes = 5;
        std::uint64_t length = 0;
        for (int i = 0; i < mostLengthBytes; ++i) {
            const std::uint8_t byte = Byte();
            // Seven bits a byte, the lowest first, and a set top bit says that more follow: 0xAC
            // 0x02 gives 44 + (2 << 7) = 300. Five bytes make 35 bits at the most, which the
            // 64-bit sum holds.
            length |= std::uint64_t(byte & 0x7F) << 7 * i;
            if (byte < 0x80) return Take(length);
        }
        throw FormatError("The length of a text doesn't end");
    }

    Primitive Bare(PrimitiveType type) {
        // Skip moves `rest` forward, so the bytes between its old and its new start are the value,
        // kept undecoded.
        const char* start = rest.data();
        Skip(type);
        return {type, std::string(start, rest.data())};
    }

private:
    void Skip(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean:
            case Byte:
            case SByte: Take(1); return;
            case Int16:
            case UInt16: Take(2); return;
            case Int32:
            case UInt32:
            case Single: Take(4); return;
            case Int64:
            case UInt64:
            case Double:
            case TimeSpan:
            case DateTime: Take(8); return;
            case Decimal: Text(); return;
            // The leading ones of a UTF-8 character's first byte tell its length: 0xE2 has three,
            // so two more bytes follow, while an ASCII letter has none and max keeps the result at
            // 0. `this->` is needed because the enumerator Byte hides the method here.
            case Char: Take(std::max(std::countl_one(this->Byte()), 1) - 1); return;
        }
        throw FormatError(fmt::format("Unknown primitive type {}", int(type)));
    }

    std::string_view rest;
};

// Nothing is reserved for a length that the file claims, and nesting is a list rather than recursion: every item and
// every level has to be paid for in bytes that are really there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in(bytes) {}

    Graph ReadAll() {
        const int rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) {
            ReadObject(record);
            while (!unfinished.empty()) ReadNextValue();
        }
        // Until now the slots held a placeholder. An id that no object took ends the reading with
        // a FormatError.
        for (const Link& link : links) graph.objects[link.holder].values[link.index] = Find(objects, link.id);
        graph.root = Find(objects, rootId);
        return std::move(graph);
    }

private:
    struct Unfinished {
        std::size_t object;
        int valuesLeft;
    };
    /// A reference, which may come before its object.
    struct Link {
        std::size_t holder;
        std::size_t index;
        int id;
    };

    template <class T>
    static T Find(const std::map<int, T>& known, int id) {
        const auto found = known.find(id);
        if (found == known.end()) throw FormatError(fmt::format("Nothing has the id {}", id));
        return found->second;
    }

    int ReadHeader() {
        if (Record(in.Byte()) != Record::Header) throw FormatError("The header is missing");
        const int rootId = in.Int();
        in.Int();  // The id of a remote call's headers.
        if (in.Int() != majorVersion || in.Int() != minorVersion) throw FormatError("Unknown format version");
        return rootId;
    }

    Record NextRecord() {
        for (;;) {
            const Record record = in.Choice(Record::StringArray);
            if (record != Record::Library) return record;
            // Library records may stand between two values of an object, so they are taken up here
            // and the callers don't see them. The index is the one that emplace_back is about to
            // fill.
            libraries[in.Int()] = graph.libraries.size();
            graph.libraries.emplace_back(in.Text());
        }
    }

    void ReadNextValue() {
        if (unfinished.back().valuesLeft == 0) return unfinished.pop_back();
        --unfinished.back().valuesLeft;
        const std::size_t holder = unfinished.back().object;
        // Reading may add an object and so move the vector, which is why the holder is looked up
        // again by its index afterwards.
        Value value = ReadValue(holder, graph.objects[holder].values.size());
        graph.objects[holder].values.push_back(std::move(value));
    }

    Value ReadValue(std::size_t holder, std::size_t index) {
        if (const Type& type = DeclaredType(graph, graph.objects[holder], index); type.kind == Type::Kind::Primitive)
            return in.Bare(type.primitive);
        switch (const Record record = NextRecord()) {
            case Record::TypedPrimitive: return in.Bare(PrimitiveType(in.Byte()));
            case Record::Null: return Null{};
            case Record::ShortNullRun: return NullRun(in.Byte());
            case Record::NullRun: return NullRun(in.Count());
            case Record::Reference: links.push_back({holder, index, in.Int()}); return Reference{};
            default: {
                const Reference inner = ReadObject(record);
                // Tells the writer to put the object in this place again rather than behind a
                // reference.
                graph.objects[inner.object].embedded = true;
                return inner;
            }
        }
    }

    Null NullRun(int count) {
        Unfinished& holder = unfinished.back();
        const bool inArray = std::holds_alternative<Array>(graph.objects[holder.object].form);
        if (!inArray || count < 1 || count - 1 > holder.valuesLeft) throw FormatError("A run of nulls doesn't fit");
        // ReadNextValue has counted the run's first item already: with 5 items left and a run of
        // 3, it makes that 4, and 2 more are taken here, which leaves 2. The whole run becomes a
        // single Null in `values`.
        holder.valuesLeft -= count - 1;
        return {count};
    }

    /// Reads what comes before an object's values.
    Reference ReadObject(Record record) {
        const int id = in.Int();
        const Reference added = graph.Add({ReadForm(record)});
        // The id is entered after the form is read, so an object can't take its class from itself.
        if (!objects.emplace(id, added).second) throw FormatError(fmt::format("Two objects have the id {}", id));
        unfinished.push_back({added.object, CountValues(graph[added])});
        return added;
    }

    decltype(Object::form) ReadForm(Record record) {
        using enum Type::Kind;
        switch (record) {
            case Record::String: return std::string(in.Text());
            case Record::ClassWithId: return ReadKnownClass();
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: return ReadClass(record);
            case Record::Array: return ReadArray();
            case Record::ObjectArray: return Array{{Object}, {in.Count()}};
            case Record::StringArray: return Array{{String}, {in.Count()}};
            case Record::PrimitiveArray: {
                const int length = in.Count();
                return Array{ReadType(Primitive), {length}};
            }
            default: throw FormatError(fmt::format("Record {} is out of place", int(record)));
        }
    }

    int CountValues(const Object& object) const {
        if (const auto* instance = std::get_if<Instance>(&object.form))
            return int(graph.classes[instance->classIndex].members.size());
        const auto* array = std::get_if<Array>(&object.form);
        if (!array) return 0;
        std::int64_t count = 1;
        for (const int length : array->lengths) {
            // Both factors fit in 31 bits, so the 64-bit product can't overflow before it is
            // checked. Lengths 3 and 4 give 12; 70000 twice gives 4.9 billion and is refused, even
            // if a 0 would come next.
            count *= length;
            if (count > std::numeric_limits<int>::max()) throw FormatError("An array is too large");
        }
        return int(count);
    }

    Instance ReadKnownClass() {
        const auto* earlier = std::get_if<Instance>(&graph[Find(objects, in.Int())].form);
        if (!earlier) throw FormatError("An object takes its class from something that has none");
        return *earlier;
    }

    Instance ReadClass(Record record) {
        const bool hasLibrary = record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes;
        Class read{.name = std::string(in.Text()), .declaresTypes = record >= Record::SystemClassWithMembersAndTypes};
        for (int left = in.Count(); left > 0; --left) read.members.push_back({std::string(in.Text())});
        if (read.declaresTypes) {
            // The kinds of all members come first and their details after them, so each kind waits
            // in its member for the second loop. Where no types are declared, members stay at
            // Object and their values are read as whole records.
            for (Member& member : read.members) member.type.kind = in.Choice(Type::Kind::PrimitiveArray);
            for (Member& member : read.members) member.type = ReadType(member.type.kind);
        }
        if (hasLibrary) read.library = Find(libraries, in.Int());
        graph.classes.push_back(std::move(read));
        return {graph.classes.size() - 1};
    }

    Array ReadArray() {
        Array array{.shape = in.Choice(Array::Shape::RectangularOffset)};
        const int rank = in.Count();
        // The product over no lengths would be 1, and CountValues would ask for an item that has
        // no dimension to lie in.
        if (rank == 0) throw FormatError("An array has no dimensions");
        for (int i = 0; i < rank; ++i) array.lengths.push_back(in.Count());
        if (array.shape >= Array::Shape::SingleOffset)
            for (int i = 0; i < rank; ++i) array.lowerBounds.push_back(in.Int());
        array.itemType = ReadType(in.Choice(Type::Kind::PrimitiveArray));
        return array;
    }

    Type ReadType(Type::Kind kind) {
        using enum Type::Kind;
        Type type{kind};
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = PrimitiveType(in.Byte());
        if (kind == SystemClass || kind == Class) type.name = in.Text();
        if (kind == Class) type.library = Find(libraries, in.Int());
        return type;
    }

    Input in;
    Graph graph;
    std::map<int, Reference> objects;
    std::map<int, std::size_t> libraries;
    std::vector<Unfinished> unfinished;
    std::vector<Link> links;
};

}  // namespace

Graph Read(std::string_view bytes) {
    return Reader(bytes).ReadAll();
}

}  // namespace orvex::nrbf
