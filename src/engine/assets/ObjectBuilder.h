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
    /// How far below the top of its file an object may lie. No room comes near it: it is there so that a slip, such
    /// as a long chain of `under`, is refused with its line rather than built.
    static constexpr int maxDepth = 100;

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

    /// The children that an object's maps mention, in the order of their first mention.
    struct Children {
        std::vector<Child> list;
        std::unordered_map<std::string, std::size_t> byName;

        Child* Find(const std::string& name);
        Child& FindOrAdd(const std::string& name);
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
    static void Note(Children& children, std::string_view path, Mention mention);
    static void ReadOwnKeys(const Value& map, Made& item);

    /// `depth` is how far below the top of the file it lies.
    void Make(Object& object, const std::vector<Mention>& mentions, const Pose& place, int depth);
    void MakeChildren(Object& parent, Children children, int depth);
    void MakeChild(Object& parent, const std::string& name, Child child, const Pose& place, int depth);
    void Rearrange(Object& root);
    /// The objects that name a parent with `under`, in the order they were made, and where each goes.
    struct Moves {
        std::vector<Object*> order;
        std::unordered_map<const Object*, std::pair<const Made*, Object*>> to;
    };
    /// Fails unless every object would lie within `maxDepth` of the top once the moves are made.
    void CheckDepths(const Object& root, const Moves& moves) const;
    void Assemble(Object& root);

    std::deque<Made> made;
    std::unordered_map<const Object*, const Made*> madeOf;
};

}  // namespace engine
