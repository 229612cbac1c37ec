#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentPlan.h"
#include "engine/math/Math.h"

namespace engine {

/// Builds one file's tree of objects. An object is described by a stack of maps: its template's, its own, and the
/// overrides of the files around it. All objects are made before any field is read, so references can point anywhere.
class ObjectBuilder {
public:
    std::unique_ptr<Object> Build(const std::string& name, const Value& file, int layer = 0);

private:
    /// One map about an object.
    struct Mention {
        Value map;
        /// The scope whose `objects` declare the name; null for an override by path, which declares nothing.
        std::shared_ptr<Scope> declarer;
        /// The rest of such a path, when the map is about something further down.
        std::string below;
        /// Its repeat has been carried out, and it stands for one copy.
        bool isCopy = false;
    };

    struct Child {
        std::string name;
        std::vector<Mention> mentions;
    };

    struct Made {
        Object* object;
        Value source;
        Value under;
        std::optional<int> layer;
        std::vector<ComponentPlan> components;
    };

    /// A map that can name its object and that object's children.
    struct Description {
        Value map;
        std::shared_ptr<Scope> scope;
    };

    static std::vector<Description> Stack(Object& object, const std::vector<Value>& maps);
    static void Note(std::vector<Child>& children, std::string_view path, Mention mention);
    static void ReadOwnKeys(const Value& map, Made& item);

    void Make(Object& object, const std::vector<Mention>& mentions, const Pose& place);
    void MakeChildren(Object& parent, std::vector<Child> children);
    void MakeChild(Object& parent, const std::string& name, Child child, const Pose& place);
    void Rearrange(Object& root);
    void Assemble(Object& root);

    std::deque<Made> made;
    std::unordered_map<const Object*, const Made*> madeOf;
};

}  // namespace engine
