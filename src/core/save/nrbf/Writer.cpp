/*
 * Turns a Graph back into the bytes that the reader takes. It starts at the root and works through
 * two lists: `waiting` holds objects that were referred to and get a record of their own later,
 * and `unfinished` holds the objects whose values are being written, the innermost last. Ids are
 * given out on first mention, so an object that nothing leads to gets none and is left out. The
 * graph must not change meanwhile, as pointers into it are kept.
 */
#include <queue>

#include "core/save/nrbf/Record.h"

namespace orvex::nrbf {
namespace {

class Writer {
public:
    explicit Writer(const Graph& graph)
        : graph(graph),
          objectIds(graph.objects.size()),
          firstOfClass(graph.classes.size()),
          libraryIds(graph.libraries.size()) {}

    std::string WriteAll() {
        constexpr int noHeaders = -1;
        Byte(Record::Header);
        for (const int number : {IdOf(graph.root), noHeaders, majorVersion, minorVersion}) Int(number);
        for (waiting.push(graph.root); !waiting.empty(); waiting.pop()) {
            WriteObject(waiting.front());
            while (!unfinished.empty()) WriteNextValue();
        }
        Byte(Record::End);
        return std::move(out);
    }

private:
    struct Unfinished {
        const Object* object;
        std::size_t next = 0;
    };

    void Byte(auto code) { out += char(code); }
    void Int(std::int32_t number) { out.append(reinterpret_cast<const char*>(&number), sizeof number); }

    void Text(std::string_view text) {
        std::size_t length = text.size();
        // Byte keeps the low eight bits, so each turn writes seven bits of the length and the mark
        // that more follow: 300 becomes 0xAC 0x02, as Input::Text reads it.
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        Byte(length);
        out += text;
    }

    int IdOf(Reference reference) {
        int& id = objectIds[reference.object];
        // Ids start at 1, which leaves 0 to mean that the object hasn't been mentioned yet.
        if (id == 0) id = ++lastId;
        return id;
    }

    void WriteNextValue() {
        const Object& holder = *unfinished.back().object;
        // The position moves on before the value is written, since writing an embedded object puts
        // a new level on top of this one.
        const std::size_t index = unfinished.back().next++;
        if (index == holder.values.size()) return unfinished.pop_back();
        const Value& value = holder.values[index];
        // A slot declared primitive must hold a Primitive, or std::get throws. An instance needs
        // one value for each member, as the index picks the member's type.
        if (DeclaredType(graph, holder, index).kind == Type::Kind::Primitive)
            out += std::get<Primitive>(value).bytes;
        else
            std::visit([this](const auto& held) { WriteValue(held); }, value);
    }

    void WriteValue(Null null) {
        // Runs are written with a four-byte count whatever their length. One that was read in the
        // short form comes out longer but means the same.
        Byte(null.count == 1 ? Record::Null : Record::NullRun);
        if (null.count > 1) Int(null.count);
    }

    void WriteValue(const Primitive& primitive) {
        Byte(Record::TypedPrimitive);
        Byte(primitive.type);
        out += primitive.bytes;
    }

    void WriteValue(Reference reference) {
        // On its first mention an embedded object is written right here, with no reference record.
        // Another one is queued, and the id it gets below keeps it from being queued twice. Later
        // mentions of either kind are plain references, so cycles end too.
        if (objectIds[reference.object] == 0) {
            if (graph[reference].embedded) return WriteObject(reference);
            waiting.push(reference);
        }
        Byte(Record::Reference);
        Int(IdOf(reference));
    }

    /// Writes what comes before an object's values.
    void WriteObject(Reference reference) {
        const int id = IdOf(reference);
        std::visit([&](const auto& form) { WriteForm(id, form); }, graph[reference].form);
        unfinished.push_back({&graph[reference]});
    }

    void Begin(Record record, int id) {
        Byte(record);
        Int(id);
    }

    void WriteForm(int id, const std::string& text) {
        Begin(Record::String, id);
        Text(text);
    }

    void WriteForm(int id, Instance instance) {
        int& first = firstOfClass[instance.classIndex];
        if (first == 0) {
            // The first instance carries the description of the class, and later ones name that
            // instance's id instead.
            first = id;
            return WriteClass(id, graph.classes[instance.classIndex]);
        }
        Begin(Record::ClassWithId, id);
        Int(first);
    }

    void WriteClass(int id, const Class& type) {
        // These write whole records of their own, so they must be done before Begin opens the
        // class's record.
        if (type.library) Introduce(*type.library);
        for (const Member& member : type.members) Introduce(member.type);
        if (type.declaresTypes)
            Begin(type.library ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes, id);
        else
            Begin(type.library ? Record::ClassWithMembers : Record::SystemClassWithMembers, id);
        Text(type.name);
        Int(int(type.members.size()));
        for (const Member& member : type.members) Text(member.name);
        if (type.declaresTypes) {
            for (const Member& member : type.members) Byte(member.type.kind);
            for (const Member& member : type.members) WriteDetails(member.type);
        }
        if (type.library) Int(libraryIds[*type.library]);
    }

    void WriteForm(int id, const Array& array) {
        const Record record = RecordFor(array);
        Introduce(array.itemType);
        Begin(record, id);
        if (record == Record::Array) {
            Byte(array.shape);
            Int(int(array.lengths.size()));
        }
        for (const int length : array.lengths) Int(length);
        for (const int bound : array.lowerBounds) Int(bound);
        if (record == Record::Array) Byte(array.itemType.kind);
        // For the short records this adds the item's primitive type, or nothing for objects and
        // strings, whose record code says it all. The general record has its kind byte just
        // before.
        WriteDetails(array.itemType);
    }

    static Record RecordFor(const Array& array) {
        if (array.shape != Array::Shape::Single || array.lengths.size() != 1) return Record::Array;
        switch (array.itemType.kind) {
            case Type::Kind::Primitive: return Record::PrimitiveArray;
            case Type::Kind::String: return Record::StringArray;
            case Type::Kind::Object: return Record::ObjectArray;
            default: return Record::Array;
        }
    }

    void WriteDetails(const Type& type) {
        using enum Type::Kind;
        if (type.kind == Primitive || type.kind == PrimitiveArray) Byte(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) Text(type.name);
        if (type.kind == Class) Int(libraryIds[type.library]);
    }

    // A library's record has to come before the first record that names it.
    void Introduce(std::size_t library) {
        if (libraryIds[library] != 0) return;
        Begin(Record::Library, libraryIds[library] = ++lastId);
        Text(graph.libraries[library]);
    }

    void Introduce(const Type& type) {
        if (type.kind == Type::Kind::Class) Introduce(type.library);
    }

    const Graph& graph;
    std::vector<int> objectIds;
    std::vector<int> firstOfClass;
    std::vector<int> libraryIds;
    int lastId = 0;
    std::queue<Reference> waiting;
    std::vector<Unfinished> unfinished;
    std::string out;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteAll();
}

}  // namespace orvex::nrbf
