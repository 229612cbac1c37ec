#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/animation/Curve.h"
#include "engine/scene/ClassInfo.h"

namespace engine {

/// Ties the clips of one animator or timeline to objects: what their tracks key, the values that those had at rest, and
/// the methods that their events call. Clips know these only by number, so that clones can share them.
class Rig {
public:
    /// A value for everything that is keyed.
    using Frame = std::vector<Vec4>;

    /// Names of objects that need not be there when the scene is built.
    std::vector<std::string> optional;

    /// While the scene is built: checks a track's path, which is empty for the owner, and keeps its objects movable.
    int AddTarget(Object& owner, std::string_view path, const Channel& channel, const Value& where);
    /// The same for "Method" or "Class.Method" and its arguments.
    int AddCall(Object& owner, std::string_view path, std::string_view method, const Value& arguments,
                const Value& where);

    /// The next `RestFrame` looks the paths up again. Objects that are still there keep their values at rest.
    void Unbind() { isBound = false; }
    bool IsBound() const { return isBound; }
    /// Everything as it was when it was first bound, which this does if need be.
    const Frame& RestFrame(Object& owner);

    /// Puts a curve's value into the frame: on one axis, or on all.
    void Key(int target, std::optional<int> axis, const Curve& curve, float time, double elapsed, Frame& frame) const;
    /// Angles go the short way round.
    void Blend(Frame& frame, const Frame& towards, float share) const;
    /// Writes only what differs from the last frame, so that what stands still is left to other code.
    void Apply(const Frame& frame);
    void Call(int call) const;

    void Remap(const CloneMap& copies);

private:
    struct Target {
        std::string path;
        Channel channel;
        /// Stands in for the path when that leads out of the owner.
        std::vector<Ref<Object>> outside;
        std::vector<std::size_t> slots;
    };

    /// One channel of one holder. Those of the pose come in pairs: the absolute one, then the relative one.
    struct Slot {
        Ref<Referent> holder;
        Channel channel;
        Vec4 rest;
        Vec4 written;
    };

    struct BoundCall {
        Ref<Component> receiver;
        const MethodInfo* method;
        std::vector<Argument> arguments;
    };

    void Bind(Object& owner);
    std::size_t SlotFor(Referent& holder, Channel channel);
    void ApplyPose(std::size_t slot, const Frame& frame);

    std::vector<Target> targets;
    std::vector<Slot> slots;
    std::vector<BoundCall> calls;
    Frame rest;
    bool isBound = false;
};

}  // namespace engine
