/*
 * Follows shapes from their YAML text to the meshes that objects show and the files that a build
 * writes. The first tests read text straight into a ShapeList and check sizes, paint, lamps and
 * messages. The next ones load whole scenes and look at which objects hold a mesh after merging,
 * and which of them share one. The last ones build and play in separate worlds over one folder, so
 * that only the files carry anything from one to the other.
 */
#include <set>

#include "engine/assets/Document.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Class.h"
#include "engine/shapes/BakeContent.h"
#include "engine/shapes/Merger.h"
#include "engine/shapes/ReadShapes.h"
#include "engine/shapes/Shapes.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::Near;
using testing::HasSubstr;

// A component with a reference to an object, used to make things count as movable. An object that
// carries one keeps its mesh apart unless it says merge: always, and so does an object that one
// points to.
struct Wiggler : Component {
    static void Describe(Class<Wiggler>& c) { c.Field("target", &Wiggler::target); }

    Ref<Object> target;
};
ENGINE_CLASS(Wiggler);

ShapeList ShapesOf(const std::string& yaml) {
    ShapeList list;
    ReadShapes(Value(Document::Parse("Test.yaml", yaml)), list);
    return list;
}

// Gives null for an object without a MeshRenderer, which is how the tests recognise one whose
// shapes were merged into another object's mesh.
std::shared_ptr<const Mesh> MeshOf(const Object& object, int quality = 0) {
    const MeshRenderer* renderer = object.Get<MeshRenderer>();
    return renderer ? renderer->MeshAt(quality) : nullptr;
}

using ShapesTest = support::WorldTest;

TEST_F(ShapesTest, EachKindIsSizedAndPlacedAsWritten) {
    Write("Templates/Post.yaml", "{params: {height: 1}, shapes: [{box: [1, $height, 1], on: 0}]}");
    // Each case gives the text and the lowest and highest corner it must fill. With 'on' the
    // bottom rests at the given point: a cone 4 high on [0, 1, 0] reaches from 1 to 5. A group's
    // scale also stretches the steps of a row: three unit boxes cover -0.5 to 2.5, which doubled
    // is -1 to 5. The template is used once for each item, at x 0 with height 2 and at x 1 with
    // height 3.
    const std::tuple<std::string, Vec3, Vec3> cases[] = {
        {"{box: [1, 2, 4], turn: [0, 90, 0], at: [1, 0, 0]}", {-1, -1, -0.5f}, {3, 1, 0.5f}},
        {"{sphere: [1, 2, 3]}", {-1, -2, -3}, {1, 2, 3}},
        {"{cylinder: [1, 4], top: 2}", {-2, -2, -2}, {2, 2, 2}},
        {"{cone: [1, 4], on: [0, 1, 0]}", {-1, 1, -1}, {1, 5, 1}},
        {"{torus: [2, .5], turn: [90, 0, 0], on: 0}", {-2.5f, 0, -0.5f}, {2.5f, 5, 0.5f}},
        {"{lathe: [[1, 1], [2, 3]]}", {-2, 1, -2}, {2, 3, 2}},
        {"{extrusion: [[0, 0], [2, 0], [0, 1]], depth: 1}", {0, 0, -0.5f}, {2, 1, 0.5f}},
        {"{tube: [0, [0, 2, 0]], radius: .5}", {-0.5f, -0.5f, -0.5f}, {0.5f, 2.5f, 0.5f}},
        {"{scale: 2, shapes: [{box: 1, row: {count: 3, step: [1, 0, 0]}}]}", {-1, -1, -1}, {5, 1, 1}},
        {"{use: Post, each: [2, 3], with: {height: $item}, at: [$i, 0, 0]}", {-0.5f, 0, -0.5f}, {1.5f, 3, 0.5f}},
    };
    for (const auto& [yaml, min, max] : cases) {
        const Bounds bounds = ShapesOf(yaml).BoundsIn();
        EXPECT_THAT(bounds.min, support::IsWithin(1e-3f, min)) << yaml;
        EXPECT_THAT(bounds.max, support::IsWithin(1e-3f, max)) << yaml;
    }
}

TEST_F(ShapesTest, GroupsHandDownTheirLookAndCopiesVaryInShade) {
    const ShapeList list = ShapesOf(R"(
        - paint: {like: brass, color: white}
          bevel: .2
          bright: .5
          at: [0, 3, 0]
          shapes:
            - {box: 1}
            - {box: 1, paint: black, bevel: 0, tint: [white, .5]}
            - {lamp: 2, color: "#FF0000"}
        - {box: 1, paint: white, bright: .5, shade: .2, copies: 30})");

    // The group's own white replaces the colour taken from brass, and bright halves it, while the
    // gloss of brass remains.
    EXPECT_THAT(Vec3(list.shapes[0].paint.color), Near(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(list.shapes[0].paint.gloss, 1);
    EXPECT_EQ(list.shapes[0].bevel, 0.2f);
    // Black tinted halfway to white is 0.5, and the group's bright of .5 makes that 0.25.
    EXPECT_FLOAT_EQ(list.shapes[1].paint.color.r, 0.25f);
    EXPECT_EQ(list.shapes[1].bevel, 0);
    EXPECT_THAT(list.lamps.at(0).position, Near(0, 3, 0));
    // Brightness does not reach the lamp: its 2 times pure red stays 2.
    EXPECT_THAT(list.lamps.at(0).light, Near(2, 0, 0));
    std::set<float> shades;
    // Skips the two boxes of the group; its lamp went to the other list. The set drops equal
    // values, so a size of 30 means that no two copies share a shade.
    for (const Shape& shape : std::span(list.shapes).subspan(2)) shades.insert(shape.paint.color.r);
    EXPECT_EQ(shades.size(), 30u);
    EXPECT_NEAR(*shades.begin(), 0.42f, 0.02f);
    EXPECT_NEAR(*shades.rbegin(), 0.58f, 0.02f);
}

TEST_F(ShapesTest, MistakesNameTheirLineAndWhatWasMeant) {
    Write("Settings/Paints.yaml", "{brass: white, egg: hen, hen: egg}");
    Write("Templates/Loop.yaml", "shapes: [{use: Loop}]");
    Write("Templates/Family.yaml", "objects: {Child: {}}");
    // The item is written on the second line of the scene, hence ':2:' in the messages. A paint
    // that leads back to itself is reported where the paints are written instead.
    const std::pair<std::string, std::string> cases[] = {
        {"{boxx: 1}", ":2: unknown key 'boxx'; did you mean 'box'?"},
        {"{box: 1, radius: 2}", ":2: unknown key 'radius'"},
        {"{at: 0}", ":2: expected one of box, sphere"},
        {"{box: 1, sphere: 1}", ":2: 'box' and 'sphere' need an item each"},
        {"{box: [1, 0, 1]}", ":2: a size must be above zero"},
        {"{box: 1, paint: bras}", ":2: unknown paint 'bras'; did you mean 'brass'?"},
        {"{box: 1, paint: egg}", "Paints.yaml:1: this paint is made of itself"},
        {"{box: 1, at: 0, on: 0}", ":2: 'at' and 'on' cannot both be given"},
        {"{lathe: [[0, 0], [0, 1]]}", ":2: these points enclose nothing"},
        {"{extrusion: [[0, 0], [1, 0], [1, 1]]}", ":2: 'depth' is missing"},
        {"{tube: [1, 1], radius: 1}", ":2: expected at least 2 different points"},
        {"{use: Loop}", "Loop.yaml includes itself"},
        {"{use: Family}", ":2: 'Family' has objects, so it must be used as an object"},
    };
    for (const auto& [item, message] : cases) EXPECT_THAT(MistakeIn("shapes:\n  - " + item), HasSubstr(message));
}

TEST_F(ShapesTest, OnlyWhatMayMoveApartKeepsAMeshOfItsOwn) {
    Write("Templates/Block.yaml", "shapes: [{box: 1}]");
    const Object& room = Load(R"(
        Wiggler: {target: Pointed}
        objects:
          Plain: {use: Block, at: [9, 0, 0], scale: 2, Light: {}, BoxCollider: {}}
          Vouched: {use: Block, at: [-9, 0, 0], Wiggler: {}, merge: always}
          Pointed: {use: Block}
          Hidden: {use: Block, active: false, scale: 0}
          Tagged: {use: Block, tag: Prize}
          Asked: {use: Block, merge: never}
          Glass: {use: Block, MeshRenderer: {material: Materials/Glass}, objects: {InGlass: {use: Block}}}
          Moving: {at: [0, 20, 0], turn: [0, 90, 0], Wiggler: {}, objects: {Rider: {use: Block, at: [3, 0, 0]}}})");

    // Plain covers x 8 to 10 once scaled, and Vouched -9.5 to -8.5. Had Moving been merged in as
    // well, the top would lie near 20 rather than at 1.
    EXPECT_THAT(MeshOf(room)->bounds.min, Near(-9.5f, -1, -1));
    EXPECT_THAT(MeshOf(room)->bounds.max, Near(10, 1, 1));
    for (const char* name : {"Plain", "Vouched", "Rider"}) {
        EXPECT_FALSE(MeshOf(Find(name))) << name;
        // A merged object still knows the bounds of its own shapes, in its own space.
        EXPECT_THAT(Find(name).Get<Shapes>()->LocalBounds().max, Near(0.5f, 0.5f, 0.5f)) << name;
    }
    for (const char* name : {"Pointed", "Hidden", "Tagged", "Asked", "Glass", "InGlass"}) {
        ASSERT_TRUE(MeshOf(Find(name))) << name;
        EXPECT_THAT(MeshOf(Find(name))->bounds.max, Near(0.5f, 0.5f, 0.5f)) << name;
    }
    // Rider is merged into Moving and not into the room. The mesh is in Moving's space, so neither
    // the height of 20 nor the turn shows in it.
    EXPECT_THAT(MeshOf(Find("Moving"))->bounds.Center(), Near(3, 0, 0));
    EXPECT_THAT(Find("Moving").Get<MeshRenderer>()->LocalBounds().Center(), Near(3, 0, 0));
}

TEST_F(ShapesTest, ClonesAndLoneTwinsShareMeshesThatFollowTheQuality) {
    // The sphere's radius is drawn from 1 to 2, so the twins can share a mesh only if both get the
    // same draw. The box belongs to quality 2 and must be absent from the coarser meshes.
    Write("Templates/Ball.yaml", "{merge: alone, alike: true, shapes: [{sphere: 1..2}, {box: 9, quality: 2}]}");
    Load("objects: {Near: {use: Ball}, Far: {use: Ball, at: [9, 0, 0], scale: 3}}");
    const Object& clone = Find("Near").Clone();

    const auto coarse = MeshOf(Find("Far"), 0);
    // Compares pointers: this is the very same mesh, though Far is scaled by 3.
    EXPECT_EQ(MeshOf(clone, 0), coarse);
    EXPECT_GT(MeshOf(clone, 1)->indices.size(), coarse->indices.size());
    EXPECT_LT(MeshOf(clone, 1)->bounds.max.x, 2.01f);
    EXPECT_THAT(MeshOf(clone, 2)->bounds.max, Near(4.5f, 4.5f, 4.5f));
    EXPECT_THAT(clone.Get<Shapes>()->LocalBounds().max, Near(4.5f, 4.5f, 4.5f));
}

TEST_F(ShapesTest, AChainFarDeeperThanContentMayGoIsWalkedMergedClonedAndFreed) {
    // A call for each level of this would run out of stack in either build.
    constexpr std::size_t depth = 200'000;
    auto chain = std::make_unique<Object>("Link");
    Shapes& box = chain->Add<Shapes>();
    // Read takes a plain void pointer, and dynamic_cast to void* yields the start of the complete
    // object, whichever base the reference goes through.
    box.GetClass()->Read(Value(Document::Parse("Box.yaml", "shapes: [{box: 1}]")), dynamic_cast<void*>(&box));
    const Ref<Object> bottom(chain.get());
    // Built from the bottom up, since each object added at the bottom would look up the chain for its scene.
    for (std::size_t i = 1; i < depth; ++i) {
        auto above = std::make_unique<Object>("Link");
        // The last object made becomes the top. Its Wiggler makes it the place where the box is
        // merged, and its child's offset of 3 is the only one in the chain.
        if (i == depth - 1) above->Add<Wiggler>();
        Object::Attach(std::move(chain), above.get()).SetLocalPosition({i == depth - 1 ? 3.f : 0.f, 0, 0});
        chain = std::move(above);
    }
    Merger::MergeTree(*chain);
    Object& top = Object::Attach(std::move(chain));

    EXPECT_EQ(top.Tree().size(), depth);
    EXPECT_TRUE(bottom->IsWithin(top));
    EXPECT_TRUE(bottom->IsShown());
    EXPECT_THAT(bottom->Position(), Near(3, 0, 0));
    EXPECT_THAT(bottom->ToLocal({4, 0, 0}), Near(1, 0, 0));
    EXPECT_EQ(bottom->GetInParents<Wiggler>(), top.Get<Wiggler>());
    // Each level adds the four letters of its name and a separator, except that one end has no
    // separator.
    EXPECT_EQ(bottom->Path().size(), depth * 5 - 1);
    EXPECT_THAT(MeshOf(top)->bounds.Center(), Near(3, 0, 0));

    Object& copy = top.Clone();
    EXPECT_EQ(copy.GetAllInTree<Shapes>().size(), 1u);
    EXPECT_THAT(copy.GetInTree<Shapes>()->GetObject().Position(), Near(3, 0, 0));

    const Ref<Object> copied(&copy);
    top.Destroy();
    copy.Destroy();
    Step();
    EXPECT_FALSE(bottom);
    EXPECT_FALSE(copied);
}

/// Each step runs in a world of its own, as the build and the game do.
class BakedFiles : public testing::Test {
protected:
    BakedFiles() { folder.Write("Templates/Cube.yaml", "shapes: [{box: .5}]"); }

    // Returns the paths of all files in the Meshes folder after the bake, in path order.
    std::set<fs::path> Build(const std::string& scene) {
        folder.Write("Scenes/Room.yaml", scene);
        World world;
        world.Install<Assets>(std::vector{folder.Path()});
        BakeContent(folder.Path());
        return {fs::directory_iterator(folder.Path() / "Meshes"), {}};
    }

    // Builds the scene from whatever the folder holds, without baking first.
    Vec3 PlayedSize() {
        World world;
        world.Install<Assets>(std::vector{folder.Path()});
        return MeshOf(*BuildScene("Room"))->bounds.Size();
    }

    support::TempFolder folder;
};

TEST_F(BakedFiles, AreMadeAnewOnlyWhenWhatTheyShowChanges) {
    const auto first = Build("shapes: [{box: 1}]");
    // Three files belong to the room and three to the Cube template.
    EXPECT_EQ(first.size(), 6u);
    const auto written = fs::last_write_time(*first.begin());
    // 2 / 2 comes to the same size and a camera shows no shape, so the names stay the same and the
    // file is not even written again.
    EXPECT_EQ(Build("{shapes: [{box: 2 / 2}], objects: {Eye: {at: 3, Camera: {}}}}"), first);
    EXPECT_EQ(fs::last_write_time(*first.begin()), written);

    for (const char* changed : {"shapes: [{box: 1, bevel: .1}]", "shapes: [{box: 1, paint: {gloss: 1}}]",
                                "shapes: [{box: 1, at: [0, .01, 0]}]", "shapes: [{box: 1}, {lamp: 1}]",
                                "{shapes: [{box: 1}], Light: {kind: directional, castsShadows: true}}"}) {
        std::set<fs::path> files = Build(changed);
        EXPECT_EQ(files.size(), 6u) << changed;
        // The three files in common are the Cube's. The total is still six, so the room's former
        // files must have been cleared away.
        EXPECT_EQ(std::erase_if(files, [&](const fs::path& file) { return first.contains(file); }), 3u) << changed;
    }
}

TEST_F(BakedFiles, AreWhatTheGameShowsUnlessTheyAreDamagedOrMissing) {
    const auto cube = Build("{}");
    auto room = Build("shapes: [{box: 1}]");
    std::erase_if(room, [&](const fs::path& file) { return cube.contains(file); });

    // Puts the cube's mesh in the room's file. The scene text still says 1, so a size of 0.5
    // proves that the file was used.
    fs::copy_file(*cube.begin(), *room.begin(), fs::copy_options::overwrite_existing);
    EXPECT_THAT(PlayedSize(), Near(0.5f, 0.5f, 0.5f));

    const support::LogCapture log;
    // From here on the file cannot be used, and the size of 1 has to come from the scene text
    // again.
    fs::resize_file(*room.begin(), 100);
    EXPECT_THAT(PlayedSize(), Near(1, 1, 1));
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("damaged")));
    fs::remove(*room.begin());
    EXPECT_THAT(PlayedSize(), Near(1, 1, 1));
}

}  // namespace
}  // namespace engine
