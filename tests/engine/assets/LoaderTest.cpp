/*
 * Writes content as YAML, builds objects from it and checks the result, from templates, names and
 * expressions to copies, random picks, clones and shared assets. Recipe, Mount, Gadget and Gizmo
 * are small classes that give the content something to fill in. Scenes go through Load where they
 * should succeed and through MistakeIn where the message matters, and the files that a scene uses
 * must be written before it. The last test builds a world of its own and checks a whole folder at
 * once.
 */
#include <ctime>
#include <set>

#include <fmt/core.h>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Template.h"
#include "engine/scene/Class.h"
#include "engine/tween/Ease.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;
using support::Near;

// Plain data and no component, so it can be a file of its own or be written inline in a field.
// `base` lets a file name itself, which the loader has to refuse, and `cook` puts a reference
// inside nested data, which a clone has to follow.
struct Recipe {
    static void Describe(Class<Recipe>& c) {
        c.Field("eggs", &Recipe::eggs).Required().Field("cook", &Recipe::cook).Field("base", &Recipe::base);
    }
    int eggs = 0;
    Ref<Object> cook;
    Asset<Recipe> base;
};
ENGINE_CLASS(Recipe);

struct Mount : Component {
    static void Describe(Class<Mount>&) {}
};
ENGINE_CLASS(Mount);

// A number with a type of its own. Wrapped names the type that content is read as, and the
// constructor then makes a Duration of it, so Aim can be given a plain 0.5.
struct Duration {
    using Wrapped = float;
    explicit Duration(float value) : value(value) {}
    float value;
};

// `testNotes` is a key that stands beside `Gadget` on an object and fills `notes`. What a template
// and its user both give there is joined, not replaced.
struct Gadget : Component {
    static void Describe(Class<Gadget>& c) {
        c.Requires<Mount>()
            .Field("size", &Gadget::size)
            .Field("label", &Gadget::label)
            .Field("color", &Gadget::color)
            .Field("ease", &Gadget::ease)
            .Field("target", &Gadget::target)
            .Field("friends", &Gadget::friends)
            .Field("recipe", &Gadget::recipe)
            .Field("steps", &Gadget::steps)
            .Field("notes", &Gadget::notes)
            .Shorthand("testNotes")
            .Callable("Aim", &Gadget::Aim);
    }
    void Aim(Ref<Object> at, Duration time, TweenEase how) {
        target = at;
        size = time.value;
        ease = how;
    }

    float size = 1;
    std::string label;
    Color color;
    TweenEase ease = TweenEase::linear;
    Ref<Object> target;
    std::vector<Ref<Gadget>> friends;
    Asset<Recipe> recipe;
    std::vector<std::shared_ptr<Recipe>> steps;
    std::vector<std::string> notes;
};
ENGINE_CLASS(Gadget);

// Base brings in Gadget's fields and methods. Written over a Gadget from a template, a Gizmo takes
// its place and keeps the values already given, so the object ends with one of them and not two.
struct Gizmo : Gadget {
    static void Describe(Class<Gizmo>& c) { c.Base<Gadget>().Field("teeth", &Gizmo::teeth); }
    void Assemble(const Value& source) override {
        if (teeth < 0) source.Fail("too few teeth");
    }
    int teeth = 0;
};
ENGINE_CLASS(Gizmo);

struct Loading : support::WorldTest {
    Gadget& GadgetOn(std::string_view path) { return *Find(path).Get<Gadget>(); }
};

TEST_F(Loading, TemplatesNestTakeParametersAndAreOverriddenAtAnyDepth) {
    // `half` is worked out from `depth` where it is not given, so a user who sets the depth to 6
    // moves the drawer to z = 3 as well.
    Write("Templates/Drawer.yaml", R"(
params: {depth: 1, half: $depth / 2, label: }
at: [0, 0, $half]
objects:
  Knob: {Gadget: {size: $depth, label: $label, color: coral}, testNotes: [inner]})");
    Write("Templates/Desk.yaml", R"(
params: {size: [2, 1, 4]}
objects:
  Left: {use: Drawer, with: {depth: $size.z}}
  Right: {use: Drawer, with: {depth: $size.x, label: right}}
  Lamp: {})");
    // The size [3, 1, 6] gives Left the depth 6 through $size.z. Right's own `with` outdoes the
    // desk's, so its depth is 8 and not 3. `Desk/Left/Knob` reaches an object that Drawer makes
    // inside Desk.
    Load(R"(
objects:
  Desk:
    use: Desk
    with: {size: [3, 1, 6]}
    layer: UI
    objects:
      Right: {with: {depth: 8}, active: false}
      Lamp: {if: false}
  Desk/Left/Knob: {Gizmo: {teeth: 7, ease: easeOutBack, enabled: false}, testNotes: outer}
  Cup: {under: Left, at: [1, 0, 0]})");

    const Gizmo& knob = *Find("Left/Knob").Get<Gizmo>();
    EXPECT_EQ(knob.size, 6);
    EXPECT_EQ(knob.teeth, 7);
    EXPECT_EQ(knob.color, Color::FromHex(0xE8674A));
    EXPECT_EQ(knob.ease, TweenEase::easeOutBack);
    EXPECT_FALSE(knob.IsEnabled());
    EXPECT_THAT(knob.notes, ElementsAre("inner", "outer"));
    EXPECT_THAT(Find("Left/Knob").Components(), ElementsAre(Find("Left/Knob").Get<Mount>(), &knob));

    EXPECT_EQ(GadgetOn("Right/Knob").size, 8);
    EXPECT_EQ(GadgetOn("Right/Knob").label, "right");
    EXPECT_FALSE(Find("Right/Knob").IsShown());
    EXPECT_THAT(FindObjects("Lamp", Hidden::Include), IsEmpty());
    EXPECT_THAT(Find("Left/Cup").Position(), Near(1, 0, 3));
    EXPECT_EQ(Find("Cup").layer, 5);
    EXPECT_EQ(The<Assets>().Load<Template>("Drawer")->Instantiate(&Find("Cup")).FindChild("Knob")->layer, 5);
}

TEST_F(Loading, ANameMeansWhatItMeansWhereItWasWritten) {
    // The default Key is written here and so means the template's own Key, while the same word
    // passed in by a scene means the scene's.
    Write("Templates/Lock.yaml", R"(
params: {takes: Key}
objects:
  Key: {}
  Hole: {Gadget: {target: $takes}}
  Pin: {Gadget: {target: Key}})");
    Load(R"(
objects:
  Front: {use: Lock, with: {takes: Key}}
  Back: {use: Lock}
  Key: {Gadget: {target: Back/Hole, friends: [Dial, none]}}
  Dial: {copies: 2, Gadget: {target: Face}, objects: {Face: {}}}
  Dial1: {Gadget: {size: 5}})");

    EXPECT_EQ(GadgetOn("Front/Hole").target, &Find("Scene0/Key"));
    EXPECT_EQ(GadgetOn("Front/Pin").target, &Find("Front/Key"));
    EXPECT_EQ(GadgetOn("Back/Hole").target, &Find("Back/Key"));
    EXPECT_EQ(GadgetOn("Scene0/Key").target, &Find("Back/Hole"));
    // The plain name Dial stands for both copies in a list, and `none` is an empty reference.
    EXPECT_THAT(GadgetOn("Scene0/Key").friends, ElementsAre(&GadgetOn("Dial0"), &GadgetOn("Dial1"), IsFalse()));
    EXPECT_EQ(GadgetOn("Dial1").target, &Find("Dial1/Face"));
    EXPECT_EQ(GadgetOn("Dial0").size, 1);
    EXPECT_EQ(GadgetOn("Dial1").size, 5);
}

TEST_F(Loading, WorksOutArithmeticAndFillsInTexts) {
    // The minus applies after the power, so -(1 + 2) ^ 2 is -9. A remainder takes the sign of its
    // divisor, so -1 % 4 is 3. sin takes degrees, true counts as 1, and a range whose ends are
    // equal can give just that number.
    const std::pair<std::string, float> cases[] = {
        {"1 + 2 * 3 - 4 / 8", 6.5f},
        {"-(1 + $a) ^ 2", -9},
        {"-1 % 4", 3},
        {"max(sin(30), .2)", 0.5f},
        {"$a >= 2 and not $a == 3", 1},
        {"$kind == round", 1},
        {"$kind != round or false", 0},
        {"$nothing == none", 1},
        {"$list.y * $a", 10},
        {"3..3", 3},
    };
    for (const auto& [expression, result] : cases) {
        const Object& top = Load("let: {a: 2, kind: round, list: [4, 5], nothing: }\nGadget:\n  size: " + expression);
        EXPECT_FLOAT_EQ(top.Get<Gadget>()->size, result) << expression;
    }
    // Braces end a name where letters follow: `$idth` would ask for a parameter idth. A doubled
    // dollar sign is a plain one.
    const Object& top = Load("let: {id: 56}\nGadget:\n  label: Level$id, ${$id + 1}, ${id}th, $$5");
    EXPECT_EQ(top.Get<Gadget>()->label, "Level56, 57, 56th, $5");
}

TEST_F(Loading, LaysOutCopies) {
    // Row is centred, so its x are -2, 0 and 2, and $t runs from 0 to 1 along it. Dropping Row1 by
    // `if` leaves the other names as they are.
    Load(R"(
objects:
  Row: {row: {count: 3, step: [2, 0, 0], centered: true}, at: [0, $t, 0], if: $i != 1}
  Grid: {grid: {count: [2, 1, 3], step: 1}, Gadget: {size: $iz}}
  Ring: {ring: {count: 4, radius: 2}, at: [0, 1, 1]}
  Arch: {ring: {count: 3, radius: 1, about: [0, 0, 1], start: -90, arc: 180}}
  Pot: {each: [{x: 3}, {x: 7}], at: [$item.x, 0, 0]})");
    EXPECT_THAT(Find("Row2").Position(), Near(2, 1, 0));
    EXPECT_THAT(FindObjects("Row1"), IsEmpty());
    EXPECT_THAT(Find("Grid5").Position(), Near(1, 0, 2));
    EXPECT_EQ(GadgetOn("Grid5").size, 2);
    // Ring's copies stand 360 / 4 = 90 degrees apart and face outwards, and `at` is applied in
    // that turned frame: the second has 2 + 1 = 3 along x.
    EXPECT_THAT(Find("Ring1").Position(), Near(3, 1, 0));
    EXPECT_THAT(Find("Ring1").Forward(), Near(1, 0, 0));
    // An arc shorter than the circle has copies at both ends, so 180 degrees over three copies put
    // them 90 apart: Arch runs from x = 1 over the top to x = -1.
    EXPECT_THAT(Find("Arch1").Position(), Near(0, 1, 0));
    EXPECT_THAT(Find("Arch2").Position(), Near(-1, 0, 0));
    EXPECT_THAT(Find("Pot1").Position(), Near(7, 0, 0));
}

TEST_F(Loading, RandomValuesDifferBetweenCopiesButNotBetweenLoads) {
    Write("Templates/Stone.yaml", "let: {w: 2..3}\nscale: $w\nGadget: {size: $w}");
    Write("Scenes/Path.yaml", "objects: {Stone: {use: Stone, scatter: {count: 20, radius: 4}}}");
    const auto first = BuildScene("Path");
    const auto second = BuildScene("Path");
    std::set<float> sizes;
    for (int i = 0; i < 20; ++i) {
        const Object& stone = *first->Children()[i];
        const float size = stone.Get<Gadget>()->size;
        sizes.insert(size);
        EXPECT_THAT(size, AllOf(Ge(2), Le(3)));
        EXPECT_EQ(stone.LocalScale(), Vec3(size));
        EXPECT_LE(glm::length(stone.Position()), 4);
        // The second build must draw the same numbers, or a scene would look different at each
        // load.
        EXPECT_EQ(stone.Matrix(), second->Children()[i]->Matrix());
    }
    EXPECT_EQ(sizes.size(), 20u);
}

TEST_F(Loading, APickBoundOnceIsReadInOnePlaceAndAListIsPickedFromAtEachUse) {
    // Three blocks read a `stone` that was drawn once, so they would all be alike, which the
    // loader treats as a mistake unless `alike` is written.
    Write("Templates/Wall.yaml",
          "params: {stone: {pick: [a, b, c, d]}}\nobjects: {Block: {copies: 3, Gadget: {label: $stone}}}");
    Write("Templates/Tiles.yaml", "params: {paint: a}\nobjects: {Tile: {copies: 4, Gadget: {label: $paint}}}");
    Write("Templates/Base.yaml", "params: {floor: a}\nobjects: {Floor: {use: Tiles, with: {paint: $floor}}}");
    Write("Templates/Quarry.yaml",
          "params: {stone: [a, b, c, d]}\nobjects: {Block: {copies: 8, Gadget: {label: {pick: $stone}}}}");
    const std::pair<std::string, const char*> refused[] = {
        {"use: Wall", "Wall.yaml:1: 'stone' is picked once"},
        {"use: Base\nwith: {floor: {pick: [a, b]}}", ".yaml:2: 'floor' is picked once"},
        {"\nlet: {c: {pick: [a, b]}}\nobjects: {A: {Gadget: {label: $c}}, B: {Gadget: {label: $c}}}",
         ".yaml:2: 'c' is picked"},
    };
    for (const auto& [yaml, message] : refused) {
        EXPECT_THAT(MistakeIn(yaml), AllOf(HasSubstr(message), HasSubstr("pass a list and write '{pick: $")));
    }

    // Drawn once for each use or copy, or read in one place, a pick stands for one thing, and all of it alike.
    const char* loads[] = {
        "objects: {Wall: {use: Wall, copies: 2}}",
        "params: {stone: {pick: [a, b]}}\nobjects: {Block: {copies: 3, alike: true, Gadget: {label: $stone}}}",
        "let: {c: {pick: [a, b]}}\nGadget: {label: $c}",
        "objects: {Post: {copies: 3, let: {c: {pick: [a, b]}}, Gadget: {label: $c}, objects: {Cap: {Gadget: {label: "
        "$c}}}}}",
    };
    for (const char* yaml : loads) EXPECT_EQ(MistakeIn(yaml), "(it loaded)") << yaml;
    const auto label = [](const Object& parent, std::string_view path) {
        return parent.FindChild(path)->Get<Gadget>()->label;
    };
    const Object& wall = *Load("objects: {Wall: {use: Wall, copies: 2}}").FindChild("Wall0");
    // Within one wall the blocks do agree, as the stone is drawn for each wall and not for each
    // block.
    EXPECT_EQ(label(wall, "Block0"), label(wall, "Block2"));

    const Object& quarry = Load("use: Quarry");
    std::set<std::string> stones;
    for (int i = 0; i < 8; ++i) stones.insert(label(quarry, fmt::format("Block{}", i)));
    EXPECT_GE(stones.size(), 3u);
}

/// Objects written each inside the one before.
std::string Nest(int depth) {
    std::string yaml;
    for (int i = 0; i < depth; ++i) yaml += fmt::format("{0:{1}}objects:\n{0:{2}}N:\n", "", 4 * i, 4 * i + 2);
    return yaml;
}

/// `objects:` and then a line for each link of a chain, each `under` the one before.
std::string Chain(int length) {
    std::string yaml = "objects:\n  Link0: {}\n";
    for (int i = 1; i < length; ++i) yaml += fmt::format("  Link{}: {{under: Link{}}}\n", i, i - 1);
    return yaml;
}

TEST_F(Loading, AMistakeNamesItsFileLineAndTheNearestName) {
    // Loop and Hoop use each other, and Ouroboros is its own base. Both circles have to end in a
    // message and not in endless loading.
    Write("Templates/Loop.yaml", "objects:\n  Inner: {use: Hoop}");
    Write("Templates/Hoop.yaml", "\n\nuse: Loop");
    Write("Templates/Needy.yaml", "params: {takes: required, size: 1}\nGadget: {size: $size}");
    Write("Settings/Ouroboros.yaml", "eggs: 1\nbase: Settings/Ouroboros");
    const std::pair<std::string, const char*> cases[] = {
        {"\nGadgit: {}", ".yaml:2: unknown class or key 'Gadgit'; did you mean 'Gadget'?"},
        {"Gadget:\n\n  sise: 2", ".yaml:3: unknown Gadget field 'sise'; did you mean 'size'?"},
        {"Gadget: {color: corral}", ".yaml:1: unknown colour 'corral'; did you mean 'coral'?"},
        {"Gadget: {ease: easeOutBak}", "did you mean 'easeOutBack'?"},
        {"Gadget: {target: Dor}\nobjects: {Door: {}}", ".yaml:1: unknown object 'Dor'; did you mean 'Door'?"},
        {"Gadget: {friends: [Door]}\nobjects: {Door: {}}", "'Door' has no Gadget"},
        {"Gadget: {target: X}\nobjects: {A: {objects: {X: }}, B: {objects: {X: }}}", "'X' could be"},
        {"Gadget: {size: [1]}", "expected a number"},
        {"Gadget: {size: 1 / 0}", "no finite result"},
        {"Gadget: {size: 2 +}", "cannot work out '2 +'"},
        {"let: {wide: 1}\nat: [$wid, 0, 0]", ".yaml:2: unknown parameter 'wid'; did you mean 'wide'?"},
        {"Gadget: {recipe: {}}", "Recipe needs 'eggs'"},
        {"Gadget: {recipe: Settings/Ouroboros}", "Ouroboros.yaml:2: Settings/Ouroboros.yaml needs itself"},
        {"\nGizmo: {teeth: -1}", ".yaml:2: too few teeth"},
        {"\nuse: Neddy", ".yaml:2: unknown file 'Templates/Neddy.yaml'; did you mean 'Templates/Needy.yaml'?"},
        {"use: Needy", ".yaml:1: the parameter 'takes' must be given"},
        {"use: Needy\nwith: {takes: 1, sizes: 2}", ".yaml:2: unknown parameter 'sizes'"},
        {"use: Needy\nwith: {takes: 1, size: big}", ".yaml:2: cannot work out 'big'"},
        {"use: Loop", "Assets/Templates/Hoop.yaml:3: Assets/Templates/Loop.yaml includes itself"},
        {"objects: {Door: {}, Dor/Knob: {}}", "unknown object 'Dor'; did you mean 'Door'?"},
        {"objects: {A: {under: B}, B: {under: A}}", "would be under itself"},
        {"objects: {A: {copies: 1e9}}", "a count must lie in"},
        {"tag: a\ntag: b", ".yaml:2: 'tag' is given twice"},
        {"tag: a\nobjects: {A: [}", ".yaml:2: "},
        {"just words", ".yaml:1: expected a map"},
        {"", ".yaml:1: the scene is empty"},
        {"\n# Nothing yet\n", ".yaml:1: the scene is empty"},
        {"objects: {\"Sk\xff(ip\": {}}", ".yaml:1: this is not UTF-8: 'Sk' is followed by the byte 0xFF"},
        {"\nGadget: {label: Sk\xc3(ip}", ".yaml:2: this is not UTF-8: 'Sk' is followed by the byte 0xC3"},
        {"objects: {A: {under: C, objects: {C: }}}", "'A' would be under itself"},
        {Chain(10'000), ".yaml:102: 'Link100' would lie more than 100 deep"},
        {Chain(30'000), ".yaml:102: 'Link100' would lie more than 100 deep"},
        {Nest(101), ".yaml:202: 'N' lies more than 100 deep"},
        {"objects: {A: {Gadget: {notes: " + std::string(1 << 20, '['),
         ".yaml:1: lists and maps lie more than 1000 deep"},
        {"#" + std::string(9 << 20, ' '), ".yaml is 9.0 MB, above the 8 MB that a file of content may have"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(MistakeIn(yaml), HasSubstr(message));
    EXPECT_THAT(The<Scenes>().Loaded(), IsEmpty());
    // The longest chain that is allowed: with Link0 at depth 1, the last link is exactly maxDepth
    // deep. The root makes the one more.
    EXPECT_EQ(Load(Chain(ObjectBuilder::maxDepth)).Tree().size(), ObjectBuilder::maxDepth + 1u);
}

/// Boxes on shelves, each named and placed under its shelf, as a very large room would be written.
std::string Warehouse(int boxes) {
    // A shelf for each 100 boxes, so `boxes` should be a multiple of 100 and not below it. Box i
    // goes to shelf i % shelves at height i / shelves: of 80,000, the last is on shelf 799 at
    // height 99.
    const int shelves = boxes / 100;
    std::string yaml = "objects:\n";
    for (int i = 0; i < shelves; ++i) yaml += fmt::format("  Shelf{}: {{at: [{}, 0, 0]}}\n", i, i);
    for (int i = 0; i < boxes; ++i) {
        yaml += fmt::format("  Box{}: {{under: Shelf{}, at: [0, {}, 0], tag: Box}}\n", i, i % shelves, i / shelves);
    }
    return yaml;
}

TEST_F(Loading, ARoomOfEightyThousandObjectsTakesTimeInProportionToItsSize) {
    // The time of this thread alone, since other work on the machine may hold it back by any amount.
    const auto seconds = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const auto load = [&](const std::string& scene, int boxes) {
        Write(fmt::format("Scenes/{}.yaml", scene), Warehouse(boxes));
        const double start = seconds(CLOCK_THREAD_CPUTIME_ID);
        const double startWall = seconds(CLOCK_MONOTONIC);
        const Object& room = *The<Scenes>().LoadNow(scene).Roots().front();
        const double took = seconds(CLOCK_THREAD_CPUTIME_ID) - start;
        RecordProperty(scene + "Seconds", fmt::format("{:.3f}", took));
        RecordProperty(scene + "WallSeconds", fmt::format("{:.3f}", seconds(CLOCK_MONOTONIC) - startWall));
        EXPECT_EQ(room.Tree().size(), 1u + boxes / 100 + boxes);
        return took;
    };
    constexpr int boxes = 80'000;
    // The larger of two, so that a small room that happens to load quickly cannot make the large one look slow.
    const double small = std::max(load("Storeroom", boxes / 8), load("Cellar", boxes / 8));
    const double large = load("Warehouse", boxes);
    EXPECT_THAT(Find("Warehouse/Shelf799/Box79999").Position(), Near(799, 99, 0));
    // Eight times the objects take about eight times as long. Searching all the objects for each one, which once
    // took half a minute here, makes it sixty-four.
    EXPECT_LT(large / small, 20) << large << " s against " << small << " s";
}

TEST_F(Loading, ACloneRemapsReferencesWithinItselfAndKeepsTheOthers) {
    Load(R"(
objects:
  Outside: {Gadget: }
  Robot:
    active: false
    Gizmo: {teeth: 3, target: Arm, friends: [Outside, Arm], steps: [{eggs: 2, cook: Arm}], recipe: {eggs: 1}}
    objects: {Arm: {at: [1, 0, 0], Gadget: {enabled: false}}})");
    Gizmo& original = *Find("Robot").Get<Gizmo>();
    // Set from code and in no file, so the clone must copy the live object and not load it anew.
    original.size = 9;

    const Object& clone = original.GetObject().Clone(&Find("Outside"));
    const Gizmo& copy = *clone.Get<Gizmo>();
    Object* arm = clone.FindChild("Arm");
    EXPECT_FALSE(clone.IsActive());
    EXPECT_EQ(clone.Components().size(), 2u);
    EXPECT_EQ(copy.size, 9);
    EXPECT_EQ(copy.teeth, 3);
    EXPECT_EQ(copy.target, arm);
    // Outside lies beyond what is cloned, so the reference to it stays, while Arm becomes the
    // clone's Arm.
    EXPECT_THAT(copy.friends, ElementsAre(&GadgetOn("Outside"), arm->Get<Gadget>()));
    EXPECT_FALSE(arm->Get<Gadget>()->IsEnabled());
    // The clone has its own Recipe in `steps`; sharing it would turn the original's `cook` to the
    // clone's Arm. `recipe` is an asset and stays shared.
    EXPECT_EQ(copy.steps[0]->cook, arm);
    EXPECT_EQ(original.steps[0]->cook, original.target);
    EXPECT_EQ(copy.recipe, original.recipe);
}

TEST_F(Loading, AMethodIsCalledByNameWithArgumentsFromContent) {
    Write("Settings/Args.yaml", "[0.5, punch]");
    Gizmo& gizmo = *Load("Gizmo:").Get<Gizmo>();
    const MethodInfo& aim = *gizmo.GetClass()->FindMethod("Aim");
    const std::vector<Value> written = The<Assets>().ReadYaml("Settings/Args").Items();
    // The reader of each parameter turns a value from content into the argument, and the order has
    // to be that of Aim. The object is passed as a Ref to Referent and reaches Aim as a Ref to
    // Object.
    const Argument arguments[] = {Ref<Referent>(&gizmo.GetObject()), aim.parameters[1].read(written[0]),
                                  aim.parameters[2].read(written[1])};
    aim.call(gizmo, arguments);
    EXPECT_EQ(gizmo.target, &gizmo.GetObject());
    EXPECT_EQ(gizmo.size, 0.5f);
    EXPECT_EQ(gizmo.ease, TweenEase::punch);
    EXPECT_EQ(aim.parameters[2].enumerators.size(), 39u);
}

TEST_F(Loading, AssetsAreSharedReleasedAndNeverDeliveredInsideTheRequest) {
    Write("Recipes/Cake.yaml", "class: Recipe\neggs: 4");
    Write("Recipes/More/Flan.yaml", "eggs: 6");
    Write("Settings/Labels.yaml", "sweets: [Recipes/More, Recipes/Cake.yaml]");
    Assets& assets = The<Assets>();
    Asset<Recipe> cake = assets.Load<Recipe>("Recipes/Cake");
    EXPECT_EQ(cake, assets.Load<Recipe>("Assets/Recipes/Cake.yaml"));
    // A path that goes up by `..` finds nothing, even though it would end at a file that exists.
    EXPECT_FALSE(assets.Find("Recipes/../Recipes/Cake.yaml"));

    std::vector<int> eggs;
    const auto count = [&](Asset<Recipe> recipe) { eggs.push_back(recipe ? recipe->eggs : 0); };
    support::LogCapture log;
    assets.Request<Recipe>(nullptr, "Recipes/Cake", count);
    assets.Request<Recipe>(nullptr, "Recipes/Pie", count);
    // This owner is destroyed at the end of the statement, before anything is delivered, so its
    // callback is never called.
    assets.Request<Recipe>(std::make_unique<Referent>().get(), "Recipes/Cake", count);
    assets.RequestAll<Recipe>(nullptr, assets.Labelled("sweets"), [&](auto all) { std::ranges::for_each(all, count); });
    EXPECT_THAT(eggs, IsEmpty());
    Step();
    // 4 for Cake and 0 for the missing Pie, nothing for the owner that is gone, then the label's 6
    // and 4: a folder stands for the files in it, in the order of the list.
    EXPECT_THAT(eggs, ElementsAre(4, 0, 6, 4));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Recipes/Pie.yaml")));

    // The exchanged value is the last owner and dies at the semicolon, so the Recipe goes with it:
    // Assets itself does not keep it alive.
    const std::weak_ptr<const Recipe> watch = std::exchange(cake, nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(ContentCheck, ReportsEveryFileWithAMistake) {
    support::TempFolder folder;
    folder.Write("Scenes/Good.yaml", "Gadget:");
    folder.Write("Scenes/Bad.yaml", "Gadgit:");
    folder.Write("Settings/Bad.yaml", "class: Recipe\negs: 1");
    folder.Write("Templates/Bad.yaml", "at: 1 +");
    // A required parameter that is not given is no mistake in the template itself, so Needy is not
    // reported.
    folder.Write("Templates/Needy.yaml", "params: {takes: required}");
    World world;
    world.Install<Assets>(std::vector{folder.Path()});
    EXPECT_THAT(CheckContent(),
                ElementsAre(StartsWith("Assets/Scenes/Bad.yaml:1"), StartsWith("Assets/Settings/Bad.yaml:2"),
                            StartsWith("Assets/Templates/Bad.yaml:1")));
}

}  // namespace
}  // namespace engine
