/*
 * Turns paths into objects, gives each keyed channel of a holder a slot, and carries values
 * between slots and frames. `AddTarget` and `AddCall` come first and return the numbers that `Key`
 * and `Call` take later. `RestFrame` binds if need be, which fills `slots`, the targets' slot
 * numbers and `rest`. A frame is indexed just like `slots`, so one that goes into `Key`, `Blend`
 * or `Apply` must start as a copy of `RestFrame` since the last binding. When `Apply` meets a
 * holder that is gone, it unbinds, and the next `RestFrame` looks the paths up again.
 */
#include "engine/animation/Rig.h"

#include <fmt/core.h>

#include "engine/assets/Read.h"

namespace engine {
namespace {

/// True for the name itself and for its copies: "Cog0", "Cog1"...
bool AnswersTo(const Object& object, std::string_view name) {
    // `Cog1` accepts `Cog12` too, but not `Cog1a`; `NearestNamed` drops `Cog12` if a true `Cog1`
    // lies on the same level.
    return object.name.starts_with(name) && object.name.find_first_not_of("0123456789", name.size()) == name.npos;
}

/// The objects of that name that lie the least deep below `top`.
std::vector<Object*> NearestNamed(const Object& top, std::string_view name) {
    std::vector<Object*> found;
    // Goes down one whole level at a time and stops after the first with a match.
    for (std::vector<Object*> level = top.Children(); !level.empty() && found.empty();) {
        std::vector<Object*> below;
        for (Object* object : level) {
            if (AnswersTo(*object, name)) found.push_back(object);
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    const auto isCopy = [&](const Object* object) { return object->name != name; };
    // An exact name beats numbered copies: of `Cog` and `Cog1` only `Cog` stays, while `Cog0` and
    // `Cog1` both stay.
    if (!std::ranges::all_of(found, isCopy)) std::erase_if(found, isCopy);
    return found;
}

// A step may skip levels and may fan out: `Arm/Hand` with `Arm0` and `Arm1` gives the nearest
// hands below both. The empty path ends the recursion.
std::vector<Object*> Follow(Object& top, std::string_view path) {
    if (path.empty()) return {&top};
    const std::size_t slash = path.find('/');
    std::vector<Object*> found;
    for (Object* step : NearestNamed(top, path.substr(0, slash))) {
        for (Object* end : Follow(*step, slash == path.npos ? "" : path.substr(slash + 1))) found.push_back(end);
    }
    return found;
}

bool Mentions(std::string_view path, std::string_view name) {
    // The added slashes make only whole steps match: `Arm` is in `Body/Arm/Hand` but not in
    // `Body/Armour`.
    return fmt::format("/{}/", path).find(fmt::format("/{}/", name)) != std::string::npos;
}

std::pair<Component*, const MethodInfo*> FindMethod(const Object& object, std::string_view name, const Value& where) {
    std::vector<std::string> known;
    for (Component* component : object.Components()) {
        const ClassInfo* info = component->GetClass();
        if (!info) continue;
        for (const MethodInfo& method : info->methods) {
            const std::string fullName = info->name + '.' + method.name;
            if (name == method.name || name == fullName) return {component, &method};
            known.push_back(name.find('.') == name.npos ? method.name : fullName);
        }
    }
    where.FailUnknown(object.name + " method", name, known);
}

}  // namespace

int Rig::AddTarget(Object& owner, std::string_view path, const Channel& channel, const Value& where) {
    Target& target = targets.emplace_back(std::string(path), channel);
    std::vector<Object*> objects = Follow(owner, path);
    // A missing object with an optional name is no error: its target has no slots until a later
    // `Bind` finds it.
    if (objects.empty() && std::ranges::none_of(optional, [&](auto& name) { return Mentions(path, name); })) {
        objects = where.FindObjects(path);
        target.outside.assign(objects.begin(), objects.end());
    }
    for (Object* object : objects) {
        object->MarkReferenced();
        if (!channel.HoldersOn(*object).empty()) continue;
        where.Fail(fmt::format("'{}' has no {}", object->name,
                               channel.componentClass ? channel.componentClass->name : "renderer"));
    }
    return static_cast<int>(targets.size()) - 1;
}

int Rig::AddCall(Object& owner, std::string_view path, std::string_view name, const Value& arguments,
                 const Value& where) {
    const std::vector<Object*> below = Follow(owner, path);
    Object& object = below.size() == 1 ? *below.front() : where.FindObject(path);
    object.MarkReferenced();
    const auto [receiver, method] = FindMethod(object, name, where);

    // A lone vector or colour needs no second pair of brackets.
    const std::size_t count = method->parameters.size();
    std::vector<Value> given = arguments.OneOrMore();
    // With one parameter, a list of three numbers is one argument; with three parameters, it is
    // three.
    if (count == 1 && given.size() > 1) given = {arguments};
    if (given.size() != count) where.Fail(fmt::format("{} takes {} argument(s), not {}", name, count, given.size()));

    BoundCall& call = calls.emplace_back(receiver, method);
    for (std::size_t i = 0; i < count; ++i) call.arguments.push_back(method->parameters[i].read(given[i]));
    return static_cast<int>(calls.size()) - 1;
}

const Rig::Frame& Rig::RestFrame(Object& owner) {
    if (!isBound) Bind(owner);
    return rest;
}

void Rig::Bind(Object& owner) {
    // Erasing shifts the numbers of later slots, so the targets' lists are rebuilt below. Both
    // slots of a pose pair share a holder and go together, which keeps pairs adjacent. Slots that
    // stay keep `rest`, so a pose in mid-clip isn't taken for the one at rest.
    std::erase_if(slots, [](const Slot& slot) { return !slot.holder; });
    for (Target& target : targets) {
        std::vector<Object*> objects = target.outside.empty() ? Follow(owner, target.path) : std::vector<Object*>();
        for (const Ref<Object>& object : target.outside) {
            if (object) objects.push_back(object.Get());
        }
        target.slots.clear();
        for (Object* object : objects) {
            for (Referent* holder : target.channel.HoldersOn(*object)) {
                target.slots.push_back(SlotFor(*holder, target.channel));
            }
        }
    }
    rest.clear();
    for (const Slot& slot : slots) rest.push_back(slot.rest);
    isBound = true;
}

std::size_t Rig::SlotFor(Referent& holder, Channel channel) {
    const bool isRelative = channel.IsRelative();
    const auto shifted = [&](int by) {
        return Channel{static_cast<Channel::Kind>(static_cast<int>(channel.kind) + by)};
    };
    // A relative kind comes right after its absolute one in the enum. Both lead to the same pair:
    // if that is at 4 and 5, the relative channel gets 5.
    if (isRelative) channel = shifted(-1);

    const auto isIt = [&](const Slot& slot) { return slot.holder == &holder && slot.channel == channel; };
    const std::size_t index = std::ranges::find_if(slots, isIt) - slots.begin();
    if (index == slots.size()) {
        const auto add = [&](const Channel& each) {
            const Vec4 value = each.Get(holder);
            slots.push_back({&holder, each, value, value});
        };
        add(channel);
        if (channel.IsPose()) add(shifted(1));
    }
    return index + isRelative;
}

void Rig::Key(int target, std::optional<int> axis, const Curve& curve, float time, double elapsed, Frame& frame) const {
    for (const std::size_t slot : targets[target].slots) {
        if (axis) {
            // The rest value of the axis is spread over the whole vector, so `x` of the result is
            // right for whichever axis is keyed.
            frame[slot][*axis] = curve.At(time, elapsed, Vec4(rest[slot][*axis])).x;
        } else {
            frame[slot] = curve.At(time, elapsed, rest[slot]);
        }
    }
}

void Rig::Blend(Frame& frame, const Frame& towards, float share) const {
    if (share >= 1) {
        frame = towards;
        return;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Vec4 way = towards[i] - frame[i];
        // In degrees, going from 350 to 10 is a way of -340, which becomes 20, so half a share
        // gives 360 and not 180.
        if (slots[i].channel.IsAngle()) way = {DeltaAngle(0, way.x), DeltaAngle(0, way.y), DeltaAngle(0, way.z), 0};
        frame[i] += way * share;
    }
}

void Rig::Apply(const Frame& frame) {
    // Copies rather than indices, because a hook that binds this rig again can shift or reallocate
    // `slots`.
    std::vector<Slot> switches;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.holder) {
            // What replaces it may have been out of sight behind it when the paths were last looked up.
            isBound = false;
        } else if (frame[i] == slot.written) {
            continue;
        } else if (slot.channel.IsPose()) {
            // Takes the number of the pair's absolute slot. It marks both as written, so the
            // second of the pair compares equal and isn't applied twice.
            ApplyPose(i - slot.channel.IsRelative(), frame);
        } else {
            slot.written = frame[i];
            slot.channel.IsSwitch() ? switches.push_back(slot) : slot.channel.Set(*slot.holder, slot.written);
        }
    }
    // Last, since the hooks that they run may come back to this rig.
    for (const Slot& slot : switches) slot.channel.Set(*slot.holder, slot.written);
}

void Rig::ApplyPose(std::size_t slot, const Frame& frame) {
    auto& object = static_cast<Object&>(*slots[slot].holder);
    const Vec3 base = frame[slot];
    const Vec3 change = frame[slot + 1];
    const Vec3 oldBase = std::exchange(slots[slot].written, frame[slot]);
    const Vec3 oldChange = std::exchange(slots[slot + 1].written, frame[slot + 1]);

    if (slots[slot].channel.kind == Channel::Kind::Turn) {
        object.SetLocalRotation(FromEuler(base) * FromEuler(change));
    } else if (slots[slot].channel.kind == Channel::Kind::Scale) {
        object.SetLocalScale(base * change);
    } else {
        // Axis by axis, so that a thing can bob while something else carries it along.
        const auto moved = glm::notEqual(base + change, oldBase + oldChange);
        // Takes the new value only on axes whose sum changed. If just y moves, x and z stay where
        // the object has them now.
        object.SetLocalPosition(glm::mix(object.LocalPosition(), base + change, moved));
    }
}

void Rig::Call(int call) const {
    const BoundCall& bound = calls[call];
    // A call whose receiver is gone or retired is dropped silently.
    if (!bound.receiver || bound.receiver->IsRetired()) return;
    Guarded(bound.receiver.Get(), [&] { bound.method->call(*bound.receiver, bound.arguments); });
}

// Only references are swapped. Slot numbers stay valid because the order of `slots` doesn't
// change, and paths are looked up from whichever owner is passed in.
void Rig::Remap(const CloneMap& copies) {
    for (Target& target : targets) engine::Remap(target.outside, copies);
    for (Slot& slot : slots) engine::Remap(slot.holder, copies);
    for (BoundCall& call : calls) {
        engine::Remap(call.receiver, copies);
        engine::Remap(call.arguments, copies);
    }
}

}  // namespace engine
