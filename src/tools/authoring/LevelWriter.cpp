/*
 * Turns a room put together with the tools into the text of a content file that holds its
 * differences from the template it was made from. Write builds that template again as a Baseline,
 * lets a Differ walk the room beside it, and joins the collected keys below the room's `use` line.
 * Field values become text through the Formatters table, and objects become names or paths through
 * a Namer. Where a value has no text, an empty optional travels up, and the caller decides how
 * much to leave out.
 */
#include "tools/authoring/LevelWriter.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <typeindex>

#include <fmt/core.h>

#include "core/level/Cutscene.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/level/ViewMember.h"
#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
#include "engine/assets/Document.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "levels/drag/DragOnPath.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/SceneTools.h"

namespace orvex {

using namespace engine;

namespace {

/// The text that content gives for an object, or nothing when it cannot be named from the room.
using Namer = std::function<std::optional<std::string>(const Object*)>;
using Formatter = std::function<std::optional<std::string>(const void* field, const Namer& name)>;

// Gives the shortest decimal that reads back as the same float, so 0.1f becomes 0.1 and not a long
// tail of digits.
std::string Number(float value) {
    return fmt::format("{}", value);
}

std::string Vector(std::span<const float> values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + Number(values[i]);
    return text + "]";
}

template <class T>
std::string Text(const T& value) {
    // Reads the value as a plain row of floats, so T may hold nothing else: a Vec2 of 8 bytes
    // gives two numbers.
    return Vector({reinterpret_cast<const float*>(&value), sizeof(T) / sizeof(float)});
}

/// Where a component's described fields start from.
void* Whole(Component* component) {
    // A dynamic_cast to void* gives the address of the most derived object. The Component part may
    // lie elsewhere in it when a class has several bases, and the field offsets would then be
    // wrong.
    return dynamic_cast<void*>(component);
}

// A component is represented by the object it sits on, so a reference to it is written as that
// object's name. Null stays null.
const Object* ObjectOf(const Referent* target) {
    if (const auto* object = dynamic_cast<const Object*>(target)) return object;
    if (const auto* component = dynamic_cast<const Component*>(target)) return &component->GetObject();
    return nullptr;
}

// Declared ahead because the calls form a ring: a record writes its fields through Formatters,
// which may hold records again.
std::optional<std::string> RecordText(const ClassInfo& info, const void* record, const Namer& name);

/// How each kind of field is written. A kind that is missing here is not written at all.
class Formatters {
public:
    static const Formatters& Get() {
        static const Formatters all;
        return all;
    }

    // The lookup is by exact type. Null means that the kind is not registered, which FieldText
    // passes on as no text.
    const Formatter* Find(std::type_index type) const {
        const auto found = table.find(type);
        return found == table.end() ? nullptr : &found->second;
    }

private:
    // The entries call Get only when they run. Calling it from this constructor would enter the
    // initialisation of the one static instance again.
    Formatters() {
        Plain<bool>([](bool flag) { return flag ? "true" : "false"; });
        Plain<int>([](int number) { return fmt::format("{}", number); });
        Plain<float>(Number);
        Plain<std::string>([](const std::string& text) { return fmt::format("\"{}\"", text); });
        Plain<Vec2>([](Vec2 v) { return Vector({&v.x, 2}); });
        Plain<Vec3>([](Vec3 v) { return Vector({&v.x, 3}); });
        // A rotation is written as three Euler angles, not as the four numbers of the quaternion.
        Plain<Quat>([](Quat q) {
            const Vec3 degrees = ToEuler(q);
            return Vector({&degrees.x, 3});
        });
        Plain<Color>([](Color c) { return Vector({&c.r, 4}); });
        Optional<float>();
        Optional<Vec3>();
        Listed<int>();
        Reference<Object>();
        Reference<BaseComponent>();
        Reference<View>();
        Reference<Cutscene>();
        Reference<Item>();
        Reference<Camera>();
        Reference<Collider>();
        Reference<BoxCollider>();
        Reference<ComponentController>();
        Record<UsedItemData>();
        Record<PathLine>();
    }

    // Registers T and also a vector of T, so a list of a plain kind needs no line of its own.
    template <class T, class F>
    void Plain(F text) {
        table.emplace(typeid(T), [text](const void* field, const Namer&) -> std::optional<std::string> {
            return std::string(text(*static_cast<const T*>(field)));
        });
        Listed<T>();
    }

    template <class T>
    void Optional() {
        table.emplace(typeid(std::optional<T>), [](const void* field, const Namer& name) -> std::optional<std::string> {
            const auto& value = *static_cast<const std::optional<T>*>(field);
            // An empty optional gives no text, and its key is then left out.
            return value ? (*Formatters::Get().Find(typeid(T)))(&*value, name) : std::nullopt;
        });
    }

    template <class T>
    void Listed() {
        table.emplace(typeid(std::vector<T>), [](const void* field, const Namer& name) -> std::optional<std::string> {
            // The result is not checked for null, so T needs its own entry in the table before a
            // list of it is written.
            const Formatter& each = *Formatters::Get().Find(typeid(T));
            std::string text = "[";
            // For a vector of bool the item is a temporary bound to the reference, so its address
            // is good for one turn of the loop only.
            for (const T& item : *static_cast<const std::vector<T>*>(field)) {
                const std::optional<std::string> written = each(&item, name);
                // One element without text gives up the whole list, since a gap would shift the
                // elements behind it.
                if (!written) return std::nullopt;
                // The opening bracket already counts as one character, so a comma comes from the
                // second element on.
                text += (text.size() > 1 ? ", " : "") + *written;
            }
            return text + "]";
        });
    }

    template <class T>
    void Reference() {
        table.emplace(typeid(Ref<T>), [](const void* field, const Namer& name) {
            const Ref<T>& ref = *static_cast<const Ref<T>*>(field);
            // A null reference is still passed to the namer, which writes it as none, so a cleared
            // reference can be told from one that cannot be named.
            return name(ref ? ObjectOf(ref.Get()) : nullptr);
        });
        Listed<Ref<T>>();
    }

    template <class T>
    void Record() {
        table.emplace(typeid(T),
                      [](const void* field, const Namer& name) { return RecordText(ClassOf<T>(), field, name); });
        Listed<T>();
    }

    std::map<std::type_index, Formatter> table;
};

std::optional<std::string> FieldText(const FieldInfo& field, void* instance, const Namer& name) {
    const Formatter* format = Formatters::Get().Find(field.type);
    return format ? (*format)(field.locate(instance), name) : std::nullopt;
}

// Unlike a list, a record merely skips a field without text, because its fields are found by name.
// It gives at least a pair of braces. The const_cast is there because locate takes a mutable
// pointer; the record is only read.
std::optional<std::string> RecordText(const ClassInfo& info, const void* record, const Namer& name) {
    std::string text;
    for (const FieldInfo& field : info.fields) {
        if (field.name.empty()) continue;
        const std::optional<std::string> value = FieldText(field, const_cast<void*>(record), name);
        if (!value) continue;
        text += (text.empty() ? "" : ", ") + field.name + ": " + *value;
    }
    return "{" + text + "}";
}

/// Names an object by its path from `root`, or from `room` for one outside it.
Namer NamerFrom(const Object& root, const Object* room = nullptr) {
    // The returned function keeps a reference to root and the room's pointer, so both must outlive
    // it. With root Door, its grandchild comes out as Hinge/Knob and Door itself as self. An
    // object elsewhere in the room gets a path with @ in front, such as @Rig/Lamp, and the room
    // itself is root. Outside both there is no name.
    return [&root, room](const Object* target) -> std::optional<std::string> {
        if (!target) return "none";
        for (const Object* from : {&root, room}) {
            if (!from || !target->IsWithin(*from)) continue;
            if (target == from) return from == room ? "root" : "self";
            std::string path = target->name;
            // IsWithin has held for this ancestor, so the climb is sure to meet it before the
            // parents run out.
            for (const Object* up = target->Parent(); up != from; up = up->Parent()) path = up->name + "/" + path;
            return from == &root ? path : "@" + path;
        }
        return std::nullopt;
    };
}

// Indexed by the number of compareFunction, so the order here must follow that enumeration.
constexpr std::string_view comparisons[] = {"==", "!=", "<", "<=", ">", ">="};

// Gives a rule as one line of content, or nothing if it has no dispatcher, its method is on none
// of the owner's components, or an object in it cannot be named. A PointerUp on Door that calls
// Lock with the float 2.5 becomes {when: "Door.PointerUp", call: Lock, args: [2.5]}.
std::optional<std::string> RuleText(const EventData& rule, const Object& owner, const Namer& name) {
    const Ref<Dispatcher>& dispatcher = rule.condition.conditionDispatcher;
    if (!dispatcher) return std::nullopt;
    const Condition& test = rule.condition;
    std::string when;
    // A dispatcher on the rule's own object needs no name in front, so the action stands alone.
    if (&dispatcher->GetObject() != &owner) {
        const std::optional<std::string> from = name(&dispatcher->GetObject());
        if (!from) return std::nullopt;
        when = *from + ".";
    }
    when += EnumName(test.conditionActionType);
    using enum Condition::ConditionType;
    if (test.dataType != None) {
        // Types other than string, int and bool end in the last branch, which writes the float
        // with one decimal: 2 becomes 2.0.
        const std::string value = test.dataType == String ? test.stringData
                                  : test.dataType == Int  ? fmt::format("{}", test.integerData)
                                  : test.dataType == Bool ? (test.boolData ? "true" : "false")
                                                          : fmt::format("{:.1f}", test.floatData);
        when += fmt::format(" {} {}", comparisons[int(test.compareFunction)], value);
    }
    std::string text = "{when: \"" + when + "\"";
    const std::string& method = rule.actionEvent.methodName;
    if (!method.empty()) {
        text += ", call: " + method;
        // An argument has a slot for each kind of value, and only the method's parameter tells
        // which slot counts. The first component that knows the method supplies it.
        const MethodInfo* info = nullptr;
        for (const Component* component : owner.Components()) {
            const ClassInfo* type = FindClass(typeid(*component));
            if (type && (info = type->FindMethod(method))) break;
        }
        if (!info) return std::nullopt;
        std::string args;
        const auto& given = rule.actionEvent.arguments;
        // Stops at the shorter of the two lists, so surplus arguments are not written.
        for (std::size_t i = 0; i < info->parameters.size() && i < given.size(); ++i) {
            const ParameterInfo& parameter = info->parameters[i];
            const ActionArgument& argument = given[i];
            std::optional<std::string> value;
            // The case numbers are the positions of the alternatives in the type of blank, so
            // reordering those means reordering these.
            switch (parameter.blank.index()) {
                case 0: value = name(ObjectOf(argument.objectArgument.Get())); break;
                case 1: value = argument.boolArgument ? "true" : "false"; break;
                case 2:
                    // For an enumeration, the number serves as a position in the list of
                    // enumerators, and the name found there is written.
                    value = parameter.enumerators.empty()
                                ? fmt::format("{}", int(argument.intArgument))
                                : std::string(parameter.enumerators[argument.intArgument].name);
                    break;
                case 3: value = Number(argument.floatArgument); break;
                case 4: value = "\"" + argument.stringArgument + "\""; break;
                case 5: value = Text(Vec2(argument.vector2Argument)); break;
                case 6: value = Text(Vec3(argument.vector3Argument)); break;
                default: value = Text(Color(argument.colorArgument)); break;
            }
            // Arguments go by position, so one that cannot be named gives up the rule rather than
            // moving the others forward.
            if (!value) return std::nullopt;
            args += (args.empty() ? "" : ", ") + *value;
        }
        if (!args.empty()) text += ", args: [" + args + "]";
    }
    // A delay of zero and a rule that does not repeat are expressed by leaving the key out.
    if (rule.actionDelay != 0) text += ", after: " + Number(rule.actionDelay);
    if (rule.canRepeat) text += ", repeat: true";
    return text + "}";
}

/// What a template alone gives, made as the tools made it and put in the scene switched off, as the room being put
/// together is, for as long as it is compared.
class Baseline {
public:
    // The template goes through the same builder as content, from a small document that holds only
    // the `use` and `with` lines, so both sides of the comparison come from loaded objects.
    Baseline(const SceneTools::Origin& origin, const std::string& name) {
        std::string text = "use: " + origin.address + "\n";
        if (!origin.with.empty()) text += "with: " + origin.with + "\n";
        std::unique_ptr<Object> tree =
            ObjectBuilder().Build(name, Value(Document::Parse("the level writer's " + origin.address, text)));
        // Switched off before it is attached, so that it does not enter the scene active.
        tree->SetActive(false);
        object = &Object::Attach(std::move(tree));
    }
    ~Baseline() { SceneTools::DestroyNow(*object); }
    // A copy would destroy the same object a second time.
    Baseline(const Baseline&) = delete;

    Object* Get() const { return object; }

private:
    Object* object;
};

/// Walks the room beside what its templates alone would give, and notes what differs.
class Differ {
public:
    // toRoom captures this, so a Differ must stay where it was constructed and not be copied or
    // moved.
    explicit Differ(const Object& room) : room(room), toRoom([this](const Object* target) { return Name(target); }) {}

    /// Once to learn which objects the file declares, which references then name from themselves, and once to write.
    void Run(const Object* base) {
        Compare(room, base, room, base, top);
        // The declared set is kept on purpose: in the second pass a reference can then be named
        // from an object that the walk only reaches later. The names must go, or each declared
        // object would clash with itself.
        top.clear();
        objects.clear();
        names.clear();
        Compare(room, base, room, base, top);
    }

    /// The room's own keys, and the entries of its `objects`.
    std::vector<std::string> top;
    std::vector<std::string> objects;

    // Handles one object and then its children. The two roots stay the same through matched
    // children, so paths on both sides start from corresponding objects; Declare calls back in
    // with new roots. A base object comes with a base root.
    void Compare(const Object& live, const Object* base, const Object& liveRoot, const Object* baseRoot,
                 std::vector<std::string>& keys) {
        CompareComponents(live, base, liveRoot, baseRoot, keys);
        WriteView(live, keys);
        for (const Object* child : live.Children()) {
            const Object* match = base ? MatchOf(*child, *base) : nullptr;
            // This is asked before the match counts, so an object with its own template is
            // declared even where the base has a child of that name.
            if (const SceneTools::Origin* origin = SceneTools::OriginOf(*child)) {
                Declare(*child, origin);
            } else if (!match) {
                Declare(*child, nullptr);
            } else {
                // A child that the template also has gets an entry only if something about it
                // differs, which Note decides by the empty list.
                std::vector<std::string> own;
                WritePose(*child, match, own);
                Compare(*child, match, liveRoot, baseRoot, own);
                Note(*child, liveRoot, own);
            }
        }
    }

private:
    /// A new object of the room's own `objects`, with `under`, and everything of it.
    void Declare(const Object& object, const SceneTools::Origin* origin) {
        // Names are the keys of `objects` and what references start from, so they have to be
        // unique among the declared objects of the room.
        if (std::ranges::count(names, object.name))
            throw std::runtime_error("two objects that the tools made are named " + object.name + ": rename one");
        names.push_back(object.name);
        declared.insert(&object);
        std::vector<std::string> keys;
        // Lives until the end of the call, because Compare below reads from the object in it. It
        // stays empty for an object made without a template.
        std::optional<Baseline> base;
        if (origin) {
            keys.push_back("use: " + origin->address);
            if (!origin->with.empty()) keys.push_back("with: " + origin->with);
            base.emplace(*origin, object.name);
        }
        if (object.Parent() != &room) keys.push_back("under: " + *toRoom(object.Parent()));
        // Without a base to compare with, the position is always written, even for an object with
        // a template.
        WritePose(object, nullptr, keys);
        if (!object.tag.empty()) keys.push_back("tag: " + object.tag);
        // Holds the place, so that the declaration comes before the overrides and nested
        // declarations that Compare appends. An index is kept because a reference would not
        // survive the vector growing.
        const std::size_t at = objects.size();
        objects.emplace_back();
        Object* baseObject = base ? base->Get() : nullptr;
        Compare(object, baseObject, object, baseObject, keys);
        objects[at] = Entry(object.name, keys);
    }

    /// An override by path, from the object that the file declares and that it is within.
    void Note(const Object& object, const Object& declared, const std::vector<std::string>& keys) {
        if (keys.empty()) return;
        const std::string path = *NamerFrom(declared)(&object);
        // For Knob under Hinge in the declared Door, the key is Door/Hinge/Knob; directly from the
        // room it is the path alone.
        objects.push_back(Entry(&declared == &room ? path : declared.name + "/" + path, keys));
    }

    static std::string Entry(const std::string& key, const std::vector<std::string>& keys) {
        std::string text = key + ": {";
        for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? ", " : "") + keys[i];
        return text + "}";
    }

    // Children are paired by name and not by position, so a changed order alone writes nothing.
    static const Object* MatchOf(const Object& child, const Object& base) {
        for (const Object* other : base.Children()) {
            if (other->name == child.name) return other;
        }
        return nullptr;
    }

    static void WritePose(const Object& live, const Object* base, std::vector<std::string>& keys) {
        // Differences up to 0.0001 count as rounding. Without a base, turn is measured against
        // zero, scale against one and the active state against true.
        const auto differs = [](Vec3 a, Vec3 b) { return glm::distance(a, b) > 1e-4f; };
        const Pose& pose = live.LocalPose();
        if (!base || differs(pose.position, base->LocalPosition()))
            keys.push_back("at: " + Vector({&pose.position.x, 3}));
        const Vec3 turn = live.LocalEuler();
        if ((!base && differs(turn, Vec3(0))) || (base && differs(turn, base->LocalEuler())))
            keys.push_back("turn: " + Vector({&turn.x, 3}));
        const Vec3 scale = live.LocalScale();
        if ((!base && differs(scale, Vec3(1))) || (base && differs(scale, base->LocalScale())))
            keys.push_back("scale: " + Vector({&scale.x, 3}));
        if (live.IsActive() != (base ? base->IsActive() : true))
            keys.push_back(std::string("active: ") + (live.IsActive() ? "true" : "false"));
    }

    /// A piece that the tools put in a view's controller is said to be in that view, as the loader will then put it.
    void WriteView(const Object& live, std::vector<std::string>& keys) const {
        const BaseComponent* piece = live.Get<BaseComponent>();
        if (!piece) return;
        const Level* level = room.Get<Level>();
        // Has three states: empty when no controller lists the piece, null when only the level's
        // own controller does, and otherwise the view. If several views list it, the last one
        // found counts.
        std::optional<const View*> listed;
        for (const View* view : room.GetAllInTree<View>(Hidden::Include)) {
            const Ref<ComponentController> controller = view->Controller();
            if (controller && std::ranges::count(controller->components, const_cast<BaseComponent*>(piece)))
                listed = view;
        }
        const Ref<ComponentController> own = level ? level->Controller() : nullptr;
        if (!listed && own && std::ranges::count(own->components, const_cast<BaseComponent*>(piece))) listed = nullptr;
        // No key is needed when the piece's place in the tree already gives the same view. A null
        // view that differs from it is written as none.
        if (!listed || *listed == ViewMember::ViewOf(*piece).Get()) return;
        keys.push_back("view: " + *toRoom(*listed ? &(*listed)->GetObject() : nullptr));
    }

    void CompareComponents(const Object& live, const Object* base, const Object& liveRoot, const Object* baseRoot,
                           std::vector<std::string>& keys) {
        // References are compared as paths from each side's own root, so a part that points to its
        // neighbour reads the same in both trees. baseNames is an empty function when there is no
        // base root and must not be called then.
        const Namer liveNames = NamerFrom(liveRoot, &room);
        const Namer baseNames = baseRoot ? NamerFrom(*baseRoot) : Namer();
        std::map<const ClassInfo*, int> seen;
        for (Component* component : live.Components()) {
            if (component->IsRetired()) continue;
            const ClassInfo* info = FindClass(typeid(*component));
            if (!info || &ClassOf<Dispatcher>() == info || &ClassOf<ViewMember>() == info) continue;
            // Components are paired by class and by their count within it: the second of a class
            // meets the second in the base. The reactor is counted here too, before its own
            // branch, as the search for removed components relies on it.
            const int index = seen[info]++;
            Component* counterpart = base ? Nth(*base, *info, index) : nullptr;
            if (auto* reactor = dynamic_cast<Reactor*>(component)) {
                WriteRules(*reactor, dynamic_cast<Reactor*>(counterpart), liveNames, baseNames, keys);
                continue;
            }
            std::unique_ptr<Component> blank;
            if (!counterpart) {
                if (!info->makeComponent) continue;
                // A component that the base lacks is compared with a newly made one, so only
                // values other than the class's defaults are written.
                blank = info->makeComponent();
            }
            const std::string fields = Fields(*info, *component, counterpart ? *counterpart : *blank, liveNames,
                                              counterpart ? baseNames : liveNames);
            // A new component is written even with empty braces, since otherwise nothing would say
            // that it exists.
            if (!fields.empty() || !counterpart) keys.push_back(Key(*info, index) + ": {" + fields + "}");
        }
        if (!base) return;
        std::map<const ClassInfo*, int> left;
        for (const Component* component : base->Components()) {
            const ClassInfo* info = FindClass(typeid(*component));
            if (!info || &ClassOf<Dispatcher>() == info || &ClassOf<ViewMember>() == info) continue;
            const int index = left[info]++;
            // With three of a class in the base and two here, index 2 is not below 2 and the third
            // is written as none. Retired components were not counted above, so they come out as
            // removed.
            if (index >= seen[info]) keys.push_back(Key(*info, index) + ": none");
        }
    }

    static std::string Key(const ClassInfo& info, int index) {
        // The first of a class has the bare class name as its key, the second the name followed by
        // 2.
        return index ? fmt::format("{} {}", info.name, index + 1) : info.name;
    }

    static Component* Nth(const Object& object, const ClassInfo& info, int index) {
        for (Component* component : object.Components()) {
            // The count goes down only when the class matches, because && skips the decrement
            // otherwise.
            if (FindClass(typeid(*component)) == &info && index-- == 0) return component;
        }
        return nullptr;
    }

    std::string Fields(const ClassInfo& info, Component& live, Component& base, const Namer& liveNames,
                       const Namer& baseNames) const {
        std::string text;
        for (const FieldInfo& field : info.fields) {
            // The loader fills a controller's list from the pieces' views.
            if (field.name.empty() || (&info == &ClassOf<ComponentController>() && field.name == "components"))
                continue;
            const std::optional<std::string> now = FieldText(field, Whole(&live), liveNames);
            if (!now || now == FieldText(field, Whole(&base), baseNames)) continue;
            // Written anew with names as content finds them; the text compared above uses paths
            // from the local root, which serve the comparison only.
            const std::optional<std::string> written = FieldText(field, Whole(&live), toRoom);
            if (written) text += (text.empty() ? "" : ", ") + field.name + ": " + *written;
        }
        return text;
    }

    void WriteRules(const Reactor& live, const Reactor* base, const Namer& liveNames, const Namer& baseNames,
                    std::vector<std::string>& keys) const {
        // Rules have no name to pair them by, so they are compared as whole texts, whatever their
        // order. A rule that differs in one argument is written as a new one.
        std::vector<std::string> present;
        if (base) {
            for (const auto& rule : base->events) {
                if (auto text = RuleText(*rule, base->GetObject(), baseNames)) present.push_back(*text);
            }
        }
        std::string rules;
        for (const auto& rule : live.events) {
            const std::optional<std::string> compared = RuleText(*rule, live.GetObject(), liveNames);
            // A rule without text for the comparison is not dropped here; it goes on to the second
            // attempt, where a failure is logged.
            if (compared && std::ranges::count(present, *compared)) continue;
            const std::optional<std::string> written = RuleText(*rule, live.GetObject(), toRoom);
            if (!written) {
                AuthoringLog::Write(fmt::format("A rule of {} calling {} waits for what starts it, and is not written",
                                                live.GetObject().name, rule->actionEvent.methodName));
                continue;
            }
            rules += (rules.empty() ? "" : ", ") + *written;
        }
        if (!rules.empty()) keys.push_back("rules: [" + rules + "]");
    }

    /// As content finds it: from the nearest object that the file declares, or else from the room's top.
    std::optional<std::string> Name(const Object* target) const {
        // With Door declared, its child Knob is named Door/Knob, and Door itself just Door. The
        // climb stops below the room, so other objects get their path from the room. Null skips
        // the loop and comes out as none.
        for (const Object* up = target; up && up != &room; up = up->Parent()) {
            if (!declared.contains(up)) continue;
            if (up == target) return up->name;
            return up->name + "/" + *NamerFrom(*up)(target);
        }
        return NamerFrom(room)(target);
    }

    const Object& room;
    Namer toRoom;
    std::set<const Object*> declared;
    std::vector<std::string> names;
};

}  // namespace

std::string LevelWriter::Write(const Object& room) {
    const SceneTools::Origin* origin = SceneTools::OriginOf(room);
    if (!origin) throw std::runtime_error(room.name + " was not made by the authoring tools from a template");
    Differ differ(room);
    {
        // The block ends the baseline's life once the walk is done, which takes it out of the
        // scene again. The Differ keeps the results as text and needs nothing more from it.
        const Baseline base(*origin, room.name);
        differ.Run(base.Get());
    }

    std::string text = "# Put together with the level-authoring tools.\nuse: " + origin->address + "\n";
    if (!origin->with.empty()) text += "with: " + origin->with + "\n";
    // What the tools leave unchecked while the room is put together is checked as in every room once it is saved.
    if (room.Get<Level>() && !FindClass("RoomCheck")->FindOn(room)) text += "RoomCheck: {story: Settings/Story}\n";
    for (const std::string& key : differ.top) text += key + "\n";
    if (!differ.objects.empty()) text += "objects:\n";
    // Entries keep the order of the walk, with a declaration before what is noted inside it.
    for (const std::string& entry : differ.objects) {
        if (!entry.empty()) text += "  " + entry + "\n";
    }
    return text;
}

void LevelWriter::Save(const Object& room, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << Write(room);
    // A file that could not be opened leaves the stream in the same failed state, so this one
    // check covers opening as well as writing.
    if (!out) throw std::runtime_error("could not write " + file.string());
}

}  // namespace orvex
