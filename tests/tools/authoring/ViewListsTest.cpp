/*
 * Makes, connects, frames and deletes views, and runs the connect mode from start to end.
 * Selecting objects decides what is worked on, SetConnectMode fills
 * SceneTools::componentListViewModel with one row for each candidate, the test marks rows, and
 * SaveComponentsChanges applies the marks to the controllers and then clears the list and the
 * mode. These steps share static state, so they have to run in that order. Deleting a view reaches
 * further than its own objects: it also clears the level's lists and the rules that listen to the
 * view's openers.
 */
#include <vector>

#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/ComponentController.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/Touchable.h"
#include "core/rules/Reactor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/Near.h"
#include "tools/authoring/AuthoringLog.h"
#include "tools/authoring/AuthoringTest.h"
#include "tools/authoring/ComponentTools.h"
#include "tools/authoring/LevelTools.h"
#include "tools/authoring/MiscTools.h"
#include "tools/authoring/SelectionUtils.h"
#include "tools/authoring/ViewTools.h"

namespace orvex {
namespace {

using namespace engine;
using support::Near;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ViewLists : public AuthoringTest {
protected:
    /// A desk with a view of it whose controller has A and B; C lies beside the desk, and Far across the room.
    void LoadDesk() {
        // C stands half a unit from A but is not put in the view's controller, and Far is about 7
        // units from the desk (5 along x and 5 along z). With the search radius of 2 used below, C
        // counts as near and Far does not.
        LoadRoom(R"(
  Desk: {at: [-2, 0, -2], shapes: [{box: [2, 1, 1], on: 0}]}
  A: {under: Desk, at: [0, 1, 0], Touchable: {}}
  B: {under: Desk, at: [.5, 1, 0], Touchable: {}}
  C: {under: Desk, at: [-.5, 1, 0], Touchable: {}}
  Far: {at: [3, 0, 3], Touchable: {}})");
        Object* made = ViewTools::Create({&Find("Desk")}, "desk", ViewType::View, nullptr);
        ASSERT_NE(made, nullptr);
        view = made->Get<View>();
        controller = made->Get<ComponentController>();
        // Replaces whatever the tool put there, so that each test starts from exactly A and B.
        controller->components = {&Get<Touchable>("A"), &Get<Touchable>("B")};
    }

    // Unwraps the Refs so that matchers can compare the pieces with plain addresses, in the
    // controller's order.
    std::vector<BaseComponent*> Pieces() const {
        std::vector<BaseComponent*> pieces;
        for (const Ref<BaseComponent>& piece : controller->components) pieces.push_back(piece.Get());
        return pieces;
    }

    // Gives a reference into the list itself, so marks set on it reach SaveComponentsChanges. It
    // must not be kept past saving, which empties the list.
    ComponentViewModel& Row(std::string_view name) {
        for (ComponentViewModel& row : SceneTools::componentListViewModel) {
            if (row.objectReference->GetObject().name == name) return row;
        }
        // A reference cannot stand for "not found", so a missing row throws, and the test fails
        // with the name it looked for.
        throw std::runtime_error("no row for " + std::string(name));
    }

    // Both pointers are null until LoadDesk has run, so Pieces() may be called only after it.
    View* view = nullptr;
    ComponentController* controller = nullptr;
};

TEST_F(ViewLists, AViewIsMadeToSeeWhatIsSelectedAndIsOpenedFromTheRoom) {
    LoadDesk();
    EXPECT_EQ(view->GetObject().name, "DeskView");
    EXPECT_EQ(view->GetObject().Parent(), &Find("Views"));
    // The middle of the desk, not its foot: the desk is 1 high and stands on the floor, hence y
    // 0.5.
    EXPECT_THAT(view->GetObject().Position(), Near(-2, .5f, -2));
    // Far enough back that its pose sees the desk's whole width.
    const Object& eye = view->GetObject().GetInTree<Camera>(Hidden::Include)->GetObject();
    EXPECT_GT(glm::distance(eye.Position(), view->GetObject().Position()), 5.f);
    auto& opener = Get<OpenView>("DeskView/Opener");
    EXPECT_EQ(opener.view, view);
    EXPECT_THAT(opener.GetObject().Get<BoxCollider>()->Size(), Near(2, 1, 1));
    EXPECT_THAT(level->Controller()->components, Contains(&opener));

    // Two ways to get null: nothing is selected to look at, or a subview is asked for without the
    // parent view it needs as the last argument.
    EXPECT_EQ(ViewTools::Create({}, "desk", ViewType::View, nullptr), nullptr);
    EXPECT_EQ(ViewTools::Create({&Find("Desk")}, "drawer", ViewType::Subview, nullptr), nullptr);
    Object* sub = ViewTools::Create({&Find("A")}, "drawer", ViewType::Subview, view);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Get<View>()->parentView, view);
    // Its opener is live in the desk's view, not in the room.
    EXPECT_THAT(Pieces(), Contains(sub->FindChild("Opener")->Get<OpenView>()));
}

TEST_F(ViewLists, NamesEndInTheirKind) {
    // The kind is dropped from the name in whatever case it was typed, the first letter is made a
    // capital and the kind is put at the end: VIEWdeskview leaves desk, which becomes DeskView. A
    // space before the kind is kept, so "kitchen view" gives "Kitchen View", and an empty name
    // gives the kind alone.
    const struct {
        const char* input;
        const char* word;
        const char* name;
    } cases[] = {
        {"kitchen view", "View", "Kitchen View"}, {"Desk", "View", "DeskView"}, {"VIEWdeskview", "View", "DeskView"},
        {"lamps", "Cutscene", "LampsCutscene"},   {"", "View", "View"},
    };
    for (const auto& each : cases) EXPECT_EQ(ViewTools::FormatViewName(each.input, each.word), each.name) << each.input;
}

TEST_F(ViewLists, TheConnectModeListsAViewsPiecesAndThoseNearIt) {
    LoadDesk();
    SelectionUtils::UpdateSelectedObjects({&view->GetObject()});
    SceneTools::searchRadius = 2;
    SceneTools::SetConnectMode(ConnectingType::BaseComponent);

    ASSERT_EQ(SceneTools::componentListViewModel.size(), 4);  // A, B, C and the desk view's own opener
    // isNew tells whether the controller lacks the piece: A is in it already, C was only found
    // nearby. In this mode a new row starts without the add mark, so it is left out unless someone
    // marks it.
    EXPECT_FALSE(Row("A").isNew);
    EXPECT_TRUE(Row("C").isNew);
    EXPECT_FALSE(Row("C").markAsAdd);
    EXPECT_THAT(SelectionUtils::selectableObjects, Contains(&Find("Far")));

    Row("A").markAsDelete = true;
    Row("C").markAsAdd = true;
    // A is taken out, B has no mark and stays, and C goes in after it.
    SceneTools::SaveComponentsChanges();
    // The opener was only near, and unmarked: it stays out.
    EXPECT_THAT(Pieces(), ElementsAre(&Get<Touchable>("B"), &Get<Touchable>("C")));
    EXPECT_THAT(SceneTools::componentListViewModel, IsEmpty());
    EXPECT_EQ(SceneTools::objectConnectMode, ConnectingType::None);
    EXPECT_THAT(SelectionUtils::selectableObjects, IsEmpty());
}

TEST_F(ViewLists, SavingTheConnectModeFollowsTheMarksOfEachRow) {
    // The add mark wins over the delete mark, and a row with neither stays as it was. So a piece
    // ends up connected if it is marked for adding, or if it was there before and is not marked
    // for deleting; the third row, with both marks, shows the precedence.
    const struct {
        bool isNew, add, remove, connected;
    } rows[] = {
        {false, false, false, true}, {false, false, true, false}, {false, true, true, true},
        {true, false, false, false}, {true, true, false, true},   {true, false, true, false},
    };
    LoadDesk();
    for (const auto& row : rows) {
        // The controller is set to agree with isNew: empty for a new piece, holding A for an
        // existing one.
        controller->components =
            row.isNew ? std::vector<Ref<BaseComponent>>{} : std::vector<Ref<BaseComponent>>{&Get<Touchable>("A")};
        // Saving empties the list, so each round sets the view, the mode and its one row by hand.
        // No selection or search is involved, which leaves the marks as the only thing that
        // varies.
        ViewTools::selectedView = view;
        SceneTools::viewModelType = ConnectingType::BaseComponent;
        ComponentViewModel& entry = SceneTools::componentListViewModel.emplace_back(&Get<Touchable>("A"));
        entry.isNew = row.isNew;
        entry.markAsAdd = row.add;
        entry.markAsDelete = row.remove;
        SceneTools::SaveComponentsChanges();
        EXPECT_EQ(Pieces().size(), row.connected ? 1 : 0)
            << "new " << row.isNew << ", add " << row.add << ", delete " << row.remove;
    }
}

TEST_F(ViewLists, InControllerModeAPieceJoinsTheControllersNearIt) {
    LoadDesk();
    SelectionUtils::UpdateSelectedObjects({&Find("C")});
    SceneTools::searchRadius = 2;
    SceneTools::SetConnectMode(ConnectingType::Controller);
    // Only the desk's view is near; it is offered ready to add.
    // The room's own controller has it already; only the desk's view is near, and it is offered ready to add.
    ASSERT_EQ(SceneTools::componentListViewModel.size(), 2);
    EXPECT_FALSE(Row(level->GetObject().name).isNew);
    EXPECT_TRUE(Row("DeskView").isNew);
    // Unlike the piece mode, where C began unmarked, this mode marks a new row for adding from the
    // start.
    EXPECT_TRUE(Row("DeskView").markAsAdd);
    // Taking the piece out of the room's controller while the desk's default mark stands moves C
    // from one to the other in a single save.
    Row(level->GetObject().name).markAsDelete = true;
    SceneTools::SaveComponentsChanges();
    EXPECT_THAT(ComponentTools::GetComponentControllers(Get<Touchable>("C")), ElementsAre(controller));
}

TEST_F(ViewLists, AViewWithoutAControllerIsReported) {
    LoadRoom("  Bare: {View: {}, objects: {Eye: {Camera: {}}}}");
    // The View brings a controller with it, so a view without one has to be made by destroying it.
    // The Step lets that take effect before the tools look.
    Get<ComponentController>("Bare").Destroy();
    Step();
    // The eye is only a child of the view; selecting it still makes Bare the selected view.
    SelectionUtils::UpdateSelectedObjects({&Find("Bare/Eye")});
    EXPECT_EQ(ViewTools::selectedView, &Get<View>("Bare"));
    SceneTools::SetConnectMode(ConnectingType::BaseComponent);
    EXPECT_THAT(AuthoringLog::Lines(), ElementsAre("View Bare has no ComponentController to modify"));
    EXPECT_THAT(SceneTools::componentListViewModel, IsEmpty());
}

TEST_F(ViewLists, DeletingAViewTakesItsOpenersAndTheirRulesWithIt) {
    LoadDesk();
    // A second opener, which stands under Components and not inside the view, so removing the
    // view's own tree would not reach it.
    OpenView* other = ComponentTools::CreateOpenView(*view, nullptr, Bounds{Vec3(1), Vec3(2)});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetObject().name, "ToDeskView");
    EXPECT_EQ(other->GetObject().Parent(), &Find("Components"));
    LevelTools::AddView(*view, other);
    // Adding the same view again must not list it twice.
    LevelTools::AddView(*view, other);
    EXPECT_THAT(level->views, ElementsAre(view));
    // Gives the opener a rule of its own, so that deleting the view has one to clear.
    LevelTools::AddLockEvent(*other, ActionEventType::PointerUp, 1);
    ASSERT_EQ(level->GetObject().Get<Reactor>()->events.size(), 1);

    LevelTools::DeleteView(*view);
    EXPECT_THAT(level->views, IsEmpty());
    EXPECT_THAT(level->interactables, IsEmpty());
    EXPECT_THAT(level->GetObject().Get<Reactor>()->events, IsEmpty());
    Step();
    // Hidden objects are searched too, so one that had merely been switched off would still be
    // found and fail the test.
    EXPECT_THAT(FindObjects("DeskView", Hidden::Include), IsEmpty());
    EXPECT_THAT(FindObjects("ToDeskView", Hidden::Include), IsEmpty());
}

TEST_F(ViewLists, AnotherCameraStandsWhereTheLastPoseIs) {
    LoadDesk();
    // No view is selected yet, so there is nowhere to put a camera and the result is null.
    EXPECT_EQ(ViewTools::AddCamera(), nullptr);
    ViewTools::selectedView = view;
    Object* pose = ViewTools::AddCamera();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->name, "AdditionalCamera");
    EXPECT_EQ(view->GetObject().Children().back(), pose);
    EXPECT_THAT(pose->Position(), support::IsWithin(1e-3f, Find("DeskView/Shot").Position()));
    EXPECT_NE(pose->GetInTree<Camera>(Hidden::Include), nullptr);
}

TEST_F(ViewLists, FramingAnObjectBringsAllOfItIntoSight) {
    Object& room = LoadRoom("  Tower: {at: [2, 0, -1], turn: [0, 30, 0], shapes: [{box: [1, 4, 1], at: [0, 2, 0]}]}");
    Object& eye = Object::Create("Eye", &room);
    eye.Add<Camera>().fieldOfView = 30;
    // The angles are relative to the tower: the pitch is 20 as given, and the yaw of 10 is added
    // to the tower's own turn of 30, which makes 40.
    SceneTools::FrameObject(Find("Tower"), eye, {20, 10});
    EXPECT_THAT(eye.Euler(), Near(20, 40, 0));
    float highest = 0;
    // The corners are in the tower's own space, so each is taken to the world first and then to
    // the viewport, where the screen runs from 0 to 1. A point within 0.5 of its middle is in
    // sight, and a z above 0 puts it in front of the camera.
    for (const Vec3 corner : MiscTools::ModelBounds(Find("Tower")).Corners()) {
        const Vec3 seen = eye.Get<Camera>()->WorldToViewport(Find("Tower").ToWorld(corner));
        EXPECT_GT(seen.z, 0);
        EXPECT_THAT(Vec2(seen), support::IsWithin(.5f, Vec2(.5f)));
        highest = std::max(highest, seen.y);
    }
    // Not so far back that it is lost in the middle.
    EXPECT_GT(highest, .8f);
}

}  // namespace
}  // namespace orvex
