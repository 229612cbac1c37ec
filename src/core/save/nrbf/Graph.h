#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the MS-NRBF format. A graph describes its own types, so any graph can be read and written back
/// without knowing what it means.
namespace orvex::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// The declared type of a member or of an array's items.
struct Type {
    enum class Kind : std::uint8_t {
        Primitive,
        String,
        Object,
        SystemClass,
        Class,
        ObjectArray,
        StringArray,
        PrimitiveArray,
    };

    Kind kind = Kind::Object;
    PrimitiveType primitive{};  ///< Of Primitive and PrimitiveArray.
    std::string name;           ///< Of SystemClass and Class.
    std::size_t library = 0;    ///< Of Class: an index into `Graph::libraries`.
};

struct Member {
    std::string name;
    Type type;
};

struct Class {
    std::string name;
    std::optional<std::size_t> library;  ///< None for a class of the standard library.
    std::vector<Member> members;
    bool declaresTypes = true;
};

/// No object. In an array it may stand for a run of items, so that a short file can't ask for much memory.
struct Null {
    int count = 1;
};

struct Primitive {
    PrimitiveType type{};
    std::string bytes;  ///< As in the file.
};

struct Reference {
    std::size_t object = 0;  ///< An index into `Graph::objects`.
};

using Value = std::variant<Null, Primitive, Reference>;

struct Instance {
    std::size_t classIndex = 0;  ///< An index into `Graph::classes`.
};

struct Array {
    enum class Shape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

    Type itemType;
    std::vector<int> lengths;
    Shape shape = Shape::Single;
    std::vector<int> lowerBounds;  ///< Of the offset shapes.
};

struct Object {
    std::variant<std::string, Instance, Array> form;
    std::vector<Value> values;  ///< An instance's members or an array's items.
    bool embedded = false;      ///< Written inside its holder, as strings and structures are.
};

struct Graph {
    std::vector<std::string> libraries;
    std::vector<Class> classes;
    std::vector<Object> objects;
    Reference root;

    const Object& operator[](Reference reference) const { return objects[reference.object]; }
    Reference Add(Object object) {
        objects.push_back(std::move(object));
        return {objects.size() - 1};
    }
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws FormatError. Whatever the bytes claim, time and memory stay in proportion to their number.
Graph Read(std::string_view bytes);

/// Writes the objects that the root leads to.
std::string Write(const Graph& graph);

}  // namespace orvex::nrbf
