#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace engine {

/// The box round the shapes that a collider on the object would be fitted to, in the space that `toOwner` leads to.
Bounds ShapeBounds(const Object& object, const Mat4& toOwner = Mat4(1));

/// Gives its object a form for rays, the pointer and physics, while it is running. It follows the object's pose and
/// scale at once. What content leaves out of its place and size is fitted to the shapes of its object and of the active
/// objects below that have no collider of their own.
class Collider : public Component {
public:
    static void Describe(Class<Collider>& c);

    /// The running colliders, in the order they were switched on.
    static const std::vector<Collider*>& All();

    /// Things pass through a trigger, which reports them. Rays and the pointer hit it all the same.
    bool isTrigger = false;

    bool IsPassive() const override { return true; }

    /// Names this spell of running: each collider that is switched on gets a higher one.
    std::uint64_t Serial() const { return serial; }

    /// In its object's space, as all sizes are.
    Vec3 Center() const { return center.value_or(Vec3(0)); }
    void SetCenter(Vec3 point) { Change(center, point); }

    /// These hold whether it is running or not.
    const Solid& WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }
    Vec3 NearestPoint(Vec3 point) const { return WorldSolid().NearestPoint(point); }

protected:
    /// Its reach and radius at a scale, and how it is turned within its object.
    virtual Solid Form(Vec3 scale) const = 0;
    /// Sets the sizes that were not given.
    virtual void Fit(Vec3 room) = 0;

    template <class T>
    void Change(std::optional<T>& field, T value) {
        field = value;
        solidVersion.reset();
    }

    void Assemble(const Value& source) override;
    void Enabled() override;
    void Disabled() override;

private:
    std::optional<Vec3> center;
    /// Added on every side of what is fitted.
    float margin = 0;

    std::uint64_t serial = 0;
    mutable Solid solid;
    mutable std::optional<std::uint32_t> solidVersion;
};

class BoxCollider : public Collider {
public:
    static void Describe(Class<BoxCollider>& c);

    Vec3 Size() const { return size.value_or(Vec3(1)); }
    void SetSize(Vec3 edges) { Change(size, edges); }

private:
    Solid Form(Vec3 scale) const override;
    void Fit(Vec3 room) override;

    std::optional<Vec3> size;
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Class<SphereCollider>& c);

    float Radius() const { return radius.value_or(0.5f); }
    void SetRadius(float length) { Change(radius, length); }

private:
    Solid Form(Vec3 scale) const override;
    void Fit(Vec3 room) override;

    std::optional<float> radius;
};

/// A rod with round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Class<CapsuleCollider>& c);

    enum class Along { X, Y, Z };

private:
    Solid Form(Vec3 scale) const override;
    void Fit(Vec3 room) override;

    Along along = Along::Y;
    std::optional<float> radius;
    /// From tip to tip.
    std::optional<float> height;
};

}  // namespace engine
