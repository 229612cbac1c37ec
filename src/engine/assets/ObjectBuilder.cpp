/*
 * Builds the tree in passes, each of which needs the one before it finished for the whole file.
 * `Make` creates an object with its components and recurses through `MakeChildren` and
 * `MakeChild`; `Rearrange` then moves objects and settles layers; after that come the fields, the
 * links and the assembly. The passes share `made`, which holds a record of each object in the
 * order of making, and `madeOf`, which finds that record by object. `Build` empties neither, so
 * each call needs a builder of its own.
 */
#include "engine/assets/ObjectBuilder.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/assets/Copies.h"
#include "engine/assets/Document.h"
#include "engine/assets/Scope.h"
#include "engine/assets/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The keys that `ReadOwnKeys` must not take for the class of a component. A new key of an object
// has to be added here too, or it is planned as a component.
constexpr std::string_view objectKeys[] = {"use", "with", "params", "objects", "under", "active", "tag", "layer"};

// `Copies` is needed even for a single top, since it also carries out `let`, `seed` and `if`. An
// `if` that fails gives no copies, which is refused here because a file must have a root.
Value SingleTop(const Value& top) {
    const std::vector<Copy> copies = Copies(top);
    if (IsRepeated(top) || copies.empty()) top.Fail("the top of a file cannot be repeated or left out");
    return copies.front().value;
}

[[noreturn]] void FailUnknownKey(const Value::Entry& entry) {
    std::vector<std::string> known = ComponentKeys();
    for (const std::string_view key : objectKeys) known.emplace_back(key);
    for (const std::string_view key : PlacementKeys()) known.emplace_back(key);
    entry.where.FailUnknown("class or key", entry.key, known);
}

}  // namespace

std::unique_ptr<Object> ObjectBuilder::Build(const std::string& name, const Value& file, int layer) {
    auto root = std::make_unique<Object>(name);
    root->layer = layer;
    Make(*root, {{SingleTop(OpenFile(file, {}, {}, root.get()))}}, {}, 0);
    Rearrange(*root);
    // All fields are read before the first `Link`, so a component that links to another finds that
    // one's fields filled in.
    for (const Made& item : made) {
        for (const ComponentPlan& plan : item.components) plan.ReadFields();
    }
    for (const Made& item : made) {
        for (const ComponentPlan& plan : item.components) plan.where.Blame([&] { plan.component->Link(); });
    }
    Assemble(*root);
    return root;
}

// Returns the maps in the order they apply, weakest first: the template's, then the object's own,
// then the overrides. The last map with a `use` picks the template, so an override's `use: B`
// replaces `use: A` entirely, while the `with` of every map is passed on. A template whose top has
// a `use` is followed by the recursion.
std::vector<ObjectBuilder::Description> ObjectBuilder::Stack(Object& object, const std::vector<Value>& maps) {
    std::vector<Description> stack;
    std::vector<Value> withs;
    Value user;
    for (const Value& written : maps) {
        const std::shared_ptr<Scope> scope = written.InnerScope();
        scope->object = &object;
        const Value& map = stack.emplace_back(Value(*written.node, scope), scope).map;
        if (map["use"]) user = map;
        if (map["with"]) withs.push_back(map["with"]);
    }
    if (user) {
        const std::vector<Description> used = Stack(object, {SingleTop(UseTemplate(user, withs, &object))});
        // The template's maps go in front, so that whatever is written here is read later and
        // wins.
        stack.insert(stack.begin(), used.begin(), used.end());
    } else if (!withs.empty()) {
        withs.front().Fail("'with' needs a 'use'");
    }
    return stack;
}

// The pointer lasts only until a child is added, as `list` may then move its elements; that is why
// `byName` holds positions.
ObjectBuilder::Child* ObjectBuilder::Children::Find(const std::string& name) {
    const auto known = byName.find(name);
    return known == byName.end() ? nullptr : &list[known->second];
}

ObjectBuilder::Child& ObjectBuilder::Children::FindOrAdd(const std::string& name) {
    const auto [known, isNew] = byName.try_emplace(name, list.size());
    return isNew ? list.emplace_back(name) : list[known->second];
}

// Files a map under the first name of its path. `lamp/bulb/glow` goes to the child `lamp` with
// `bulb/glow` left in `below`, and `Make` passes it here again one level down until `below` is
// empty. The declarer dropped at the first slash stays null all the way. `mention` is taken by
// value because `path` may view the caller's `below`, which must not change while it is being cut.
void ObjectBuilder::Note(Children& children, std::string_view path, Mention mention) {
    const std::size_t slash = path.find('/');
    if (slash != path.npos) mention.declarer = nullptr;
    mention.below = slash == path.npos ? "" : path.substr(slash + 1);
    children.FindOrAdd(std::string(path.substr(0, slash))).mentions.push_back(std::move(mention));
}

// Called for each map of the stack in turn, so a later map replaces only the keys it gives, and
// `source` ends up as the last map.
void ObjectBuilder::ReadOwnKeys(const Value& map, Made& item) {
    item.source = map;
    if (map["under"]) item.under = map["under"];
    if (map["layer"]) item.layer = ReadLayer(map["layer"]);
    if (map["tag"]) item.object->tag = map["tag"].Text();
    if (map["active"]) item.object->SetActive(map["active"].Flag());
    for (const Value::Entry& entry : map.Entries()) {
        if (std::ranges::count(objectKeys, entry.key) || std::ranges::count(PlacementKeys(), entry.key)) continue;
        // A class's name may have parameters in it, like any other text.
        const Node name{.kind = Node::Kind::Scalar,
                        .text = std::string(entry.key),
                        .document = entry.where.node->document,
                        .line = entry.where.node->line};
        const std::string key = Value(name, map.scope).Text();
        const Value::Entry filled{key, entry.value, entry.where};
        if (!PlanComponent(item.components, filled)) FailUnknownKey(filled);
    }
}

void ObjectBuilder::Make(Object& object, const std::vector<Mention>& mentions, const Pose& place, int depth) {
    // Checked before anything is made at this depth, so that a template that uses itself without
    // end stops here.
    if (depth > maxDepth) mentions.front().map.Fail(fmt::format("'{}' lies more than {} deep", object.name, maxDepth));
    std::vector<Value> maps;
    for (const Mention& mention : mentions) {
        if (mention.below.empty()) maps.push_back(mention.map);
    }

    // `made` is a deque, so this reference and the pointers in `madeOf` stay good while the
    // children add their own records.
    Made& item = made.emplace_back(&object);
    madeOf[&object] = &item;
    Pose pose;
    Children children;
    for (const auto& [map, scope] : Stack(object, maps)) {
        ReadPose(map, pose);
        ReadOwnKeys(map, item);
        for (const Value::Entry& entry : map["objects"].Entries()) Note(children, entry.key, {entry.value, scope});
    }
    // Overrides by path are noted after the stack's own `objects`, so they come later among a
    // child's mentions and win.
    for (const Mention& mention : mentions) {
        if (!mention.below.empty()) Note(children, mention.below, mention);
    }
    // `place` is the copy's spot in its repeat, and the pose from the maps applies within it.
    object.SetLocalPose(place * pose);
    AddComponents(item.components, object);
    MakeChildren(object, std::move(children), depth + 1);
}

void ObjectBuilder::MakeChildren(Object& parent, Children children, int depth) {
    for (Child& written : children.list) {
        // Moving the child out leaves its mentions empty, so a copy made later can't take them a
        // second time.
        const Child child = std::move(written);
        // Empty when an earlier repeat has used up this entry: `lamp2` written after a repeated
        // `lamp` goes to that copy and makes no object here.
        if (child.mentions.empty()) continue;
        // Overrides by path alone can't create an object, so at least one map must declare the
        // name.
        if (std::ranges::none_of(child.mentions, [](const Mention& mention) { return mention.declarer != nullptr; })) {
            std::vector<std::string> names;
            for (const Object* sibling : parent.Children()) names.push_back(sibling->name);
            child.mentions.front().map.FailUnknown("object", child.name, names);
        }

        const auto repeated = std::ranges::find_if(
            child.mentions, [](const Mention& mention) { return mention.below.empty() && IsRepeated(mention.map); });
        if (repeated == child.mentions.end()) {
            MakeChild(parent, child.name, child, {}, depth);
            continue;
        }
        // The copy of `lamp` with index 2 is named `lamp2`. The other maps about `lamp` apply to
        // each copy, and the copy's value takes the place of the repeated map, which keeps the
        // order of overrides.
        for (const Copy& copy : Copies(repeated->map)) {
            const std::string name = child.name + std::to_string(copy.index);
            Child one = child;
            one.mentions[repeated - child.mentions.begin()] = {copy.value, repeated->declarer, {}, true};
            // A later entry with the copy's own name overrides just that copy.
            if (Child* own = children.Find(name)) {
                for (const Mention& mention : std::exchange(own->mentions, {})) one.mentions.push_back(mention);
            }
            MakeChild(parent, name, std::move(one), copy.place, depth);
        }
    }
}

// Settles `let` and `if` in each map about this object before attaching it, so one failing `if`,
// even in an override, leaves the object out with all below it. A second repeat is an error.
void ObjectBuilder::MakeChild(Object& parent, const std::string& name, Child child, const Pose& place, int depth) {
    for (Mention& mention : child.mentions) {
        if (mention.isCopy || !mention.below.empty()) continue;
        if (IsRepeated(mention.map)) mention.map.Fail(fmt::format("'{}' is repeated already", child.name));
        const std::vector<Copy> single = Copies(mention.map);
        if (single.empty()) return;
        mention.map = single.front().value;
    }
    Object& object = Object::Attach(std::make_unique<Object>(name), &parent);
    for (const Mention& mention : child.mentions) {
        // Copies are declared under the name they share, not their numbered one, so one name can
        // stand for several objects.
        if (mention.declarer) mention.declarer->Declare(child.name, object);
    }
    Make(object, child.mentions, place, depth);
}

/// Carries out `under`, then hands each layer down to the objects that name none.
void ObjectBuilder::Rearrange(Object& root) {
    // Every `under` is resolved and checked before any object moves, so the names are looked up in
    // the tree as written.
    Moves moves;
    moves.to.reserve(made.size());
    for (const Made& item : made) {
        if (!item.under) continue;
        const std::vector<Object*> parents = item.under.Resolve(item.under.Text());
        if (parents.size() > 1) item.under.Fail("an object can be under only one of the copies");
        moves.order.push_back(item.object);
        moves.to[item.object] = {&item, parents.front()};
    }
    CheckDepths(root, moves);
    std::vector<std::pair<Object*, Object*>> parents;
    for (Object* object : moves.order) parents.emplace_back(object, moves.to.at(object).second);
    Object::SetParents(parents);
    // Runs after the moves, so an object without a layer takes that of its new parent. This needs
    // `Tree` to give parents before their children.
    for (Object* object : root.Tree(Hidden::Include)) {
        object->layer = madeOf.at(object)->layer.value_or(object->Parent() ? object->Parent()->layer : root.layer);
    }
}

/// Works out each object's depth up the line of parents that it will have, before anything moves, so that a file
/// with a long chain of `under` is refused before its tree is ever that deep.
void ObjectBuilder::CheckDepths(const Object& root, const Moves& moves) const {
    const auto parentOf = [&](const Object* object) -> const Object* {
        const auto move = moves.to.find(object);
        return move == moves.to.end() ? object->Parent() : move->second.second;
    };
    const auto underOf = [&](const Object* object) -> const Value& { return moves.to.at(object).first->under; };
    constexpr int followed = -1;
    std::unordered_map<const Object*, int> depths{{&root, 0}};
    depths.reserve(made.size() + 1);
    for (const Made& item : made) {
        std::vector<const Object*> line;
        const Object* above = item.object;
        // Climbs until it meets an object of known depth or one marked on this same climb. Depths
        // are kept between climbs, so no object is passed twice.
        for (; !depths.contains(above); above = parentOf(above)) {
            depths[above] = followed;
            line.push_back(above);
        }
        if (depths[above] == followed) {
            // The line comes round to itself, so some `under` on that loop puts an object below itself.
            const Object* culprit = nullptr;
            // Starts at `above` because the objects before it only lead into the loop. The present
            // parents form a tree, so a loop must contain a move and `culprit` is found.
            for (auto at = std::ranges::find(line, above); at != line.end(); ++at) {
                if (moves.to.contains(*at)) culprit = *at;
            }
            underOf(culprit).Fail(fmt::format("'{}' would be under itself", culprit->name));
        }
        // `line` runs upwards, so it is numbered in reverse: if `above` has depth 2, the last
        // object in it gets 3 and the one before gets 4.
        for (int depth = depths[above]; const Object* object : line | std::views::reverse) {
            depths[object] = ++depth;
            if (depth <= maxDepth) continue;
            // Blamed on the `under` that takes it so deep, since what is only written inside others is checked as
            // it is made.
            const Object* mover = object;
            while (!moves.to.contains(mover)) mover = parentOf(mover);
            underOf(mover).Fail(fmt::format("'{}' would lie more than {} deep", object->name, maxDepth));
        }
    }
}

void ObjectBuilder::Assemble(Object& root) {
    for (const Object* object : root.Tree(Hidden::Include)) {
        const Made& item = *madeOf.at(object);
        // A copy of the list, since a component may add others.
        for (Component* component : std::vector(object->Components())) {
            // A component without a plan was not written in content, so it gets the object's last
            // map.
            const auto plan = std::ranges::find(item.components, component, &ComponentPlan::component);
            const Value& source = plan == item.components.end() ? item.source : plan->where;
            source.Blame([&] { component->Assemble(source); });
        }
    }
    // Waits until every `Assemble` has run, and collects the components afresh, so those added
    // meanwhile are included.
    for (Component* component : root.GetAllInTree<Component>(Hidden::Include)) component->Assembled();
}

}  // namespace engine
