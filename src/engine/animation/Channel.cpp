/*
 * Turns the names that clips use for their keys into channels, and reads and writes what a channel
 * stands for. A name with a dot means a class and its field; others are looked up among the
 * object's own channels and then the renderer properties. `HoldersOn` finds what carries the
 * channel on an object, and `Get` and `Set` cast the holder by the channel's kind, so it must come
 * from that same channel. Values of every type are packed into a Vec4 on the way.
 */
#include "engine/animation/Channel.h"

#include <optional>

#include <fmt/core.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Class.h"

namespace engine {
namespace {

using Kind = Channel::Kind;
using Type = Channel::Type;

constexpr std::pair<std::string_view, Kind> objectChannels[] = {
    {"at", Kind::At},       {"move", Kind::Move}, {"turn", Kind::Turn},     {"rotate", Kind::Rotate},
    {"scale", Kind::Scale}, {"grow", Kind::Grow}, {"active", Kind::Active},
};

/// Calls `work` with a blank of the C++ type.
template <class Work>
auto WithType(Type type, Work work) {
    // The blank only carries its type, which turns a type known at run time into a template
    // argument. `work` must return the same type for all of them, as the return type is deduced.
    switch (type) {
        case Type::Flag: return work(false);
        case Type::Integer: return work(0);
        case Type::Number: return work(0.f);
        case Type::Vec2: return work(Vec2(0));
        case Type::Vec3: return work(Vec3(0));
        case Type::Vec4: return work(Vec4(0));
        case Type::Color: break;
    }
    return work(Color());
}

template <class T>
Vec4 Pack(T value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        Vec4 packed(0);
        for (int i = 0; i < T::length(); ++i) packed[i] = value[i];
        return packed;
    }
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, bool>) {
        // A blend can leave a flag between 0 and 1: .5 and above is on, .49 is off.
        return value.x >= .5f;
    } else if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(value.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        // Drops the trailing numbers that a shorter vector has no room for.
        return T(value);
    }
}

std::optional<Channel> PropertyNamed(std::string_view name, const ClassInfo* rendererClass) {
    for (const property::Written& written : property::written) {
        // Textures are passed over, since they can't travel as numbers. Written types other than
        // colour are all treated as a single number.
        if (written.key != name || written.type == property::Type::Texture) continue;
        const Type type = written.type == property::Type::Color ? Type::Color : Type::Number;
        return Channel{.kind = Kind::Property, .type = type, .componentClass = rendererClass, .property = written.name};
    }
    return {};
}

Channel FieldNamed(std::string_view className, std::string_view fieldName, const Value& where) {
    std::vector<std::string> known;
    const ClassInfo* info = FindClass(className);
    // A class that can't be instanced is reported like an unknown one. The code below relies on
    // `FailUnknown` not returning, as it uses `info` unchecked.
    if (!info || !info->isInstance) {
        for (const ClassInfo* other : AllClasses()) {
            if (other->isInstance) known.push_back(other->name);
        }
        where.FailUnknown("class", className, known);
    }
    // Comes before the field lookup, so "enabled" means the component's switch and goes through
    // `SetEnabled`, even if the class has a field of that name.
    if (fieldName == "enabled") return {Kind::Enabled, Type::Flag, info};

    const FieldInfo* field = info->FindField(fieldName);
    if (!field) {
        const std::optional<Channel> property = PropertyNamed(fieldName, info);
        // A field of the class wins over a property of the same name, and properties are open to
        // renderer classes only.
        if (property && info->IsA(ClassOf<Renderer>())) return *property;
        for (const FieldInfo& other : info->fields) known.push_back(other.name);
        where.FailUnknown(info->name + " field", fieldName, known);
    }
    for (const Enumerator& each : Enumerators<Type>()) {
        const auto type = static_cast<Type>(each.value);
        // Finds the channel type whose C++ type is exactly the field's. An int field gives
        // `Integer`; a string matches none and ends in the failure below.
        if (WithType(type, [&](auto blank) { return field->type == typeid(blank); })) {
            return {Kind::Field, type, info, field};
        }
    }
    where.Fail(fmt::format("{}.{} is no number, vector, colour or bool, so it cannot be keyed", className, fieldName));
}

/// A subclass may keep its base anywhere within it, so the field is found through the holder's own description.
void* Locate(const Channel& channel, Referent& holder) {
    auto& component = static_cast<Component&>(holder);
    // `dynamic_cast` to `void*` gives the address of the whole object, which is where the offsets
    // of its most derived class start.
    return component.GetClass()->FindField(channel.field->name)->locate(dynamic_cast<void*>(&component));
}

}  // namespace

Channel Channel::Named(std::string_view name, const Value& where) {
    // Splits at the first dot, so "Light.intensity" gives "Light" and "intensity". An axis must be
    // off the name by now, or "rotate.z" would be looked up as a class "rotate".
    if (const std::size_t dot = name.find('.'); dot != name.npos) {
        return FieldNamed(name.substr(0, dot), name.substr(dot + 1), where);
    }
    std::vector<std::string> known;
    for (const auto& [key, kind] : objectChannels) {
        if (key == name) return {kind, kind == Kind::Active ? Type::Flag : Type::Vec3};
        known.emplace_back(key);
    }
    if (const std::optional<Channel> property = PropertyNamed(name, nullptr)) return *property;
    for (const property::Written& written : property::written) {
        if (written.type != property::Type::Texture) known.emplace_back(written.key);
    }
    where.FailUnknown("channel", name, known);
}

std::vector<Referent*> Channel::HoldersOn(Object& object) const {
    // A property without a class goes to every renderer in the tree, hidden ones included, while
    // "Light.intensity" goes to a single component.
    if (kind == Kind::Property && !componentClass) {
        const std::vector<Renderer*> renderers = object.GetAllInTree<Renderer>(Hidden::Include);
        return {renderers.begin(), renderers.end()};
    }
    if (!componentClass) return {&object};
    if (Component* component = componentClass->FindOn(object)) return {component};
    // An object without the component gives an empty list, not an error.
    return {};
}

Vec4 Channel::Get(Referent& holder) const {
    switch (kind) {
        case Kind::At: return Pack(static_cast<Object&>(holder).LocalPosition());
        case Kind::Turn: {
            const Vec3 euler = static_cast<Object&>(holder).LocalEuler();
            // Angles are read as their difference from 0 instead of raw, so that blends work from
            // signed turns.
            return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z), 0};
        }
        case Kind::Scale: return Pack(static_cast<Object&>(holder).LocalScale());
        case Kind::Move:
        case Kind::Rotate: return Vec4(0);
        // Growth multiplies, so its "no change" is 1, where movement and rotation add and have 0.
        case Kind::Grow: return Pack(Vec3(1));
        case Kind::Active: return Pack(static_cast<Object&>(holder).IsActive());
        case Kind::Enabled: return Pack(static_cast<Component&>(holder).IsEnabled());
        case Kind::Field:
            return WithType(type, [&]<class T>(T) { return Pack(*static_cast<T*>(Locate(*this, holder))); });
        case Kind::Property: break;
    }
    // Only properties get here. The cast depends on it.
    const auto& renderer = static_cast<Renderer&>(holder);
    return type == Type::Color ? Pack(renderer.GetColor(property)) : Pack(renderer.GetFloat(property));
}

// The kinds are told apart by elimination, and the last two branches take the holder for a
// renderer. A pose channel passed here would end up there with an object, so callers must keep
// those out.
void Channel::Set(Referent& holder, Vec4 value) const {
    if (kind == Kind::Active) {
        static_cast<Object&>(holder).SetActive(Unpack<bool>(value));
    } else if (kind == Kind::Enabled) {
        static_cast<Component&>(holder).SetEnabled(Unpack<bool>(value));
    } else if (kind == Kind::Field) {
        WithType(type, [&]<class T>(T) { *static_cast<T*>(Locate(*this, holder)) = Unpack<T>(value); });
    } else if (type == Type::Color) {
        static_cast<Renderer&>(holder).properties.SetColor(property, Unpack<Color>(value));
    } else {
        static_cast<Renderer&>(holder).properties.SetFloat(property, value.x);
    }
}

int SizeOf(Type type) {
    // A Vec3 is 12 bytes over 4, so 3. A bool is smaller than a float and would come out as 0,
    // hence the minimum of 1.
    return WithType(type, [](auto blank) { return std::max<int>(1, sizeof(blank) / sizeof(float)); });
}

Vec4 ReadAs(Type type, const Value& value) {
    return WithType(type, [&]<class T>(T) { return Pack(value.As<T>()); });
}

}  // namespace engine
