#pragma once

#include <bit>
#include <cstdint>

#include "core/save/nrbf/Graph.h"

// What the reader and the writer share.
namespace orvex::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the file as they are");

/// The first byte of every record.
enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    ShortNullRun,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

constexpr int majorVersion = 1;
constexpr int minorVersion = 0;

/// The declared type of an instance's or an array's value. A primitive type means a bare value with no record around
/// it.
inline const Type& DeclaredType(const Graph& graph, const Object& holder, std::size_t index) {
    if (const auto* array = std::get_if<Array>(&holder.form)) return array->itemType;
    return graph.classes[std::get<Instance>(holder.form).classIndex].members[index].type;
}

}  // namespace orvex::nrbf
