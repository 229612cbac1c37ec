/*
 * Turns a written path such as "room/door" into objects. The first name is looked up along the
 * scope chain, among declared children and then in the tree; later names are searched for below
 * what was found so far. Scope::Declare must run before a path can use a written name that differs
 * from the child's own.
 */
#include <fmt/core.h>

#include "engine/assets/Scope.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// The objects of that name that lie the least deep below `top`.
std::vector<Object*> NearestBelow(const Object& top, std::string_view name) {
    // Goes down level by level and stops after the first one with a match: two objects at depth 2
    // both come back, and one at depth 3 is not reached. `top` itself is not tested.
    std::vector<Object*> found;
    for (std::vector<Object*> level = top.Children(); !level.empty() && found.empty();) {
        std::vector<Object*> below;
        for (Object* object : level) {
            if (object->name == name) found.push_back(object);
            below.insert(below.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(below);
    }
    return found;
}

std::vector<std::string> NamesBelow(const Object& top) {
    std::vector<std::string> names;
    for (const Object* object : top.Tree(Hidden::Include)) {
        if (object != &top) names.push_back(object->name);
    }
    return names;
}

// `objects` must not be empty, since front() needs an element.
Object& TheOnly(const std::vector<Object*>& objects, const Value& where, std::string_view name) {
    if (objects.size() > 1) {
        where.Fail(fmt::format("'{}' could be {} or {}", name, objects[0]->Path(), objects[1]->Path()));
    }
    return *objects.front();
}

/// What the first name of a path means. `around` holds the objects that it is written in, innermost first.
std::vector<Object*> ResolveFirst(const Value& where, std::string_view name, const std::vector<const Scope*>& around) {
    Object& self = *around.front()->object;
    Object& root = *around.back()->object;
    if (name == "self") return {&self};
    if (name == "root") return {&root};
    if (name == "parent" && self.Parent()) return {self.Parent()};

    // What the file declares itself comes first, so that a template's insides never hide it.
    for (const Scope* scope : around) {
        // Everything declared under the name comes back, so a repeated object gives its copies; in
        // the search below, two equally near matches are an error.
        if (std::vector<Object*> found = scope->Declared(name); !found.empty()) return found;
    }
    for (const Scope* scope : around) {
        const std::vector<Object*> found = NearestBelow(*scope->object, name);
        if (!found.empty()) return {&TheOnly(found, where, name)};
    }
    where.FailUnknown("object", name, NamesBelow(root));
}

}  // namespace

void Scope::Declare(const std::string& name, Object& child) {
    const auto add = [&](const std::string& key) {
        std::vector<Ref<Object>>& named = declared[key];
        // A copy with an override of its own is declared twice in a row.
        if (named.empty() || named.back() != &child) named.emplace_back(&child);
    };
    add(name);
    if (child.name != name) add(child.name);
}

std::vector<Object*> Scope::Declared(std::string_view name) const {
    std::vector<Object*> found;
    if (const auto named = declared.find(name); named != declared.end()) {
        for (const Ref<Object>& object : named->second) {
            // Null references are skipped. If none is left, ResolveFirst goes on to the next
            // scope.
            if (object) found.push_back(object.Get());
        }
    }
    return found;
}

std::vector<Object*> Value::Resolve(std::string_view path) const {
    // Splitting at the last slash resolves "room/door/knob" as "room/door" first, then "knob"
    // below each result. Each object is replaced by exactly one, so three doors give three knobs
    // or an error.
    if (const std::size_t slash = path.rfind('/'); slash != path.npos) {
        const std::string_view name = path.substr(slash + 1);
        std::vector<Object*> objects = Resolve(path.substr(0, slash));
        for (Object*& object : objects) {
            const std::vector<Object*> found = NearestBelow(*object, name);
            if (found.empty()) FailUnknown("object", name, NamesBelow(*object));
            object = &TheOnly(found, *this, name);
        }
        return objects;
    }
    std::vector<const Scope*> around;
    for (const Scope* link = scope.get(); link; link = link->outer.get()) {
        // Links that only add a parameter or a seed have no object. ResolveFirst takes `self` from
        // the front of this list and `root` from its back.
        if (link->object) around.push_back(link);
    }
    if (around.empty()) Fail(fmt::format("there are no objects here for '{}' to name", path));
    return ResolveFirst(*this, path, around);
}

std::vector<Object*> Value::FindObjects(std::string_view path) const {
    std::vector<Object*> objects = Resolve(path);
    for (Object* object : objects) object->MarkReferenced();
    return objects;
}

Object& Value::FindObject(std::string_view path) const {
    return TheOnly(FindObjects(path), *this, path);
}

}  // namespace engine
