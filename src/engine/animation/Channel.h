#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class ClassInfo;
class Object;
class Referent;
class Value;
struct FieldInfo;

/// Something about an object that a clip can key. Whatever its type, its value travels as up to four numbers.
struct Channel {
    /// Each part of the pose is followed by its form that is relative to it.
    enum class Kind { At, Move, Turn, Rotate, Scale, Grow, Active, Enabled, Field, Property };
    enum class Type { Flag, Integer, Number, Vec2, Vec3, Vec4, Color };

    Kind kind = Kind::At;
    Type type = Type::Vec3;
    const ClassInfo* componentClass = nullptr;
    const FieldInfo* field = nullptr;
    std::string_view property;

    /// "rotate", "alpha", "Light.intensity"
    static Channel Named(std::string_view name, const Value& where);

    bool operator==(const Channel&) const = default;
    bool IsPose() const { return kind <= Kind::Grow; }
    bool IsRelative() const { return kind == Kind::Move || kind == Kind::Rotate || kind == Kind::Grow; }
    bool IsAngle() const { return kind == Kind::Turn || kind == Kind::Rotate; }
    /// Writing it runs hooks.
    bool IsSwitch() const { return kind == Kind::Active || kind == Kind::Enabled; }

    /// What holds it: the object, one of its components, or every renderer in and below it.
    std::vector<Referent*> HoldersOn(Object& object) const;
    /// A relative channel always reads as no change.
    Vec4 Get(Referent& holder) const;
    /// Not for the pose, whose channels are written in pairs.
    void Set(Referent& holder, Vec4 value) const;
};

/// How many numbers a value of that type has.
int SizeOf(Channel::Type type);
Vec4 ReadAs(Channel::Type type, const Value& value);

}  // namespace engine
