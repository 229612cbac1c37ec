/*
 * Keeps the registry of described classes and does the generic work on their fields: reading,
 * checking and cloning. Register only stores a name, a type and a function; the first lookup runs
 * those functions and builds the registry, which then stays fixed, so later registrations go
 * unseen. Work on an instance goes through the field list, which already holds the inherited
 * fields, so nothing there has to climb to the base.
 */
#include "engine/scene/ClassInfo.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/Value.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct Registration {
    std::string name;
    std::type_index type;
    ClassInfo& (*describe)();
};

// A static inside a function exists from its first use, whichever source file registers first.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

struct Registry {
    std::map<std::string, const ClassInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

/// Classes register before `main`, but describe themselves only now, when all their statics exist.
const Registry& TheRegistry() {
    static const Registry registry = [] {
        Registry made;
        for (const auto& [name, type, describe] : Registrations()) {
            ClassInfo& info = describe();
            info.name = name;
            made.byType[type] = &info;
            if (!made.byName.emplace(name, &info).second) throw std::logic_error("two classes are named " + name);
        }
        return made;
    }();
    return registry;
}

// The first match wins. A class's own methods are listed before its base's, so describing a method
// again hides the inherited one.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    // Fields described through Cloned alone have no name and no reader, so an empty key must not
    // find one.
    return name.empty() ? nullptr : FindNamed(fields, name);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

// A component of a derived class counts too. Classes that are not components have no isInstance,
// so they find nothing.
Component* ClassInfo::FindOn(const Object& object) const {
    for (Component* component : object.Components()) {
        if (isInstance && isInstance(*component)) return component;
    }
    return nullptr;
}

void ClassInfo::Read(const Value& map, void* instance, std::string_view otherKey) const {
    for (const auto& [key, value, where] : map.Entries()) {
        if (key == otherKey) continue;
        const FieldInfo* field = FindField(key);
        if (!field) {
            std::vector<std::string> names;
            for (const FieldInfo& known : fields) {
                if (known.read) names.push_back(known.name);
            }
            where.FailUnknown(name + " field", key, names);
        }
        if (value) field->read(value, field->locate(instance));
    }
}

std::shared_ptr<const void> ClassInfo::ReadAsset(const Value& map) const {
    const ClassInfo* actual = map.IsMap() && map["class"] ? FindClass(map["class"].Text()) : nullptr;
    // A class named in content that is unknown, unrelated or unreadable as an asset gives way to
    // this one.
    if (!actual || !actual->readAsset || !actual->IsA(*this)) actual = this;
    std::shared_ptr<const void> asset = actual->readAsset(map);
    // Climbs one level at a time, since a base part may lie at another address: with C derived
    // from B and B from A, an A asset that says C steps to B, then A. Each new pointer still
    // shares ownership of the whole object.
    for (; actual != this; actual = actual->base) asset = {asset, actual->toBase(asset.get())};
    return asset;
}

void ClassInfo::CheckRequired(const Value& where, const std::function<bool(const std::string&)>& isGiven) const {
    for (const FieldInfo& field : fields) {
        if (field.required && !isGiven(field.name)) where.Fail(fmt::format("{} needs '{}'", name, field.name));
    }
}

void ClassInfo::Copy(const void* from, void* to, const CloneMap& copies) const {
    for (const FieldInfo& field : fields) field.copy(field.locate(const_cast<void*>(from)), field.locate(to), copies);
}

const ClassInfo* FindClass(std::string_view name) {
    const auto& classes = TheRegistry().byName;
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

const ClassInfo* FindClass(std::type_index type) {
    const auto& classes = TheRegistry().byType;
    const auto found = classes.find(type);
    return found == classes.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> AllClasses() {
    std::vector<const ClassInfo*> classes;
    // The map is ordered, so the classes come out sorted by name.
    for (const auto& [name, info] : TheRegistry().byName) classes.push_back(info);
    return classes;
}

bool detail::Register(std::string name, std::type_index type, ClassInfo& (*describe)()) {
    Registrations().push_back({std::move(name), type, describe});
    // The result only gives the static in ENGINE_CLASS a value, so that its initialisation makes
    // this call.
    return true;
}

}  // namespace engine
