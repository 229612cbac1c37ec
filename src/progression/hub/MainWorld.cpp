/*
 * Keeps the hub's camera, robot copy and portal sparks in step with the screen on show. A menu
 * change is the main driver: ShowsHub decides whether the hub is active, ViewOf picks the view,
 * and GoToView cuts or glides there. The camera hangs under a rig, and both are moved to positions
 * that a RoomView gives. Resolution, window, ad and quality events adjust the same camera and
 * robot, with `currentViewId`, `isActive` and `menuCharacterShown` recording the state already
 * reached.
 */
#include "progression/hub/MainWorld.h"

#include <fmt/core.h>

#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/services/Quality.h"
#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/props/LightProps.h"
#include "progression/crafting/Artefacts.h"
#include "progression/hub/RoomView.h"
#include "progression/robot/CharacterBlueprint.h"
#include "progression/robot/CustomizableCharacter.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

namespace orvex {

using namespace engine;
using enum UIMenuType;

namespace {

constexpr std::string_view electricityCall = "PlayElectricity";
constexpr int levelCompletePosition = 0;
constexpr int helpPosition = 1;
/// The robot beside the level-complete screen stands a little further in on a tablet, whose sides are cut off.
constexpr float tabletLevelCompleteShift = .88f;
constexpr float coinSoundDelay = .4f;
/// Until the craft table is built, no artefact lies on it.
constexpr int noArtefact = -1;

bool ShowsHub(UIMenuType menu) {
    return menu != NONE && menu != LEVEL && menu != PUZZLE && menu != BONUS_GAME && menu != CINEMATIC;
}

/// The rooms one walks to from the main menu, and so glides back from.
bool IsRoomScreen(UIMenuType menu) {
    return menu == ARCADE || menu == CHARACTER || menu == CRAFT || menu == SHOP_ROOM || menu == QUESTS_ROOM;
}

}  // namespace

ENGINE_CLASS(MainWorld);
void MainWorld::Describe(Class<MainWorld>& c) {
    c.Field("mainCamera", &MainWorld::mainCamera).Required();
    c.Field("roomViews", &MainWorld::roomViews).Required();
    c.Field("menuCharacter", &MainWorld::menuCharacter).Required();
    c.Field("menuCharacterContainer", &MainWorld::menuCharacterContainer).Required();
    c.Field("menuCharacterPositions", &MainWorld::menuCharacterPositions).Required();
    // These fields may be left out of the scene: the code that uses the screen, the coin or the
    // effect tests for null first, and the frequency has a default.
    c.Field("arcadeScreen", &MainWorld::arcadeScreen)
        .Field("coin", &MainWorld::coin)
        .Field("portalElectricity", &MainWorld::portalElectricity)
        .Field("portalElectricityFrequency", &MainWorld::portalElectricityFrequency)
        .Field("portalElectricitySound", &MainWorld::portalElectricitySound);
}

// GoToView and ShowMenuCharacter index these lists without a check, so their sizes are tested
// here. The views must number exactly 14; the robot needs places 0 and 1, and may have more.
void MainWorld::Assemble(const Value& source) {
    if (roomViews.size() != viewCount) {
        source.Fail(
            fmt::format("the hub has {} room views, not one for each of its {} views", roomViews.size(), viewCount));
    }
    if (menuCharacterPositions.size() < 2) {
        source.Fail("the hub's robot needs two places: beside the level-complete screen and beside the help window");
    }
}

MainWorld::ViewMove MainWorld::ViewOf(UIMenuType menu, UIMenuType oldMenu, int artefactId) {
    switch (menu) {
        case SHOP_ROOM: return {shopView, false};
        // From a room such as the arcade the camera glides back; from level select or the
        // level-complete screen it cuts.
        case MAIN_MENU: return {mainMenuView, !IsRoomScreen(oldMenu)};
        case ARCADE: return {arcadeView, false};
        case CHARACTER: return {characterView, false};
        case QUESTS_ROOM: return {questsView, false};
        case CRAFT:
            if (artefactId < 0) return {};
            // Artefacts 0 to 6 fill views 5 to 11, so artefact 3 gives view 8, while an id of 7
            // would reach 12, the level-select view. Coming from level select the camera cuts,
            // otherwise it glides.
            return {firstCraftView + artefactId, oldMenu == LEVEL_SELECT};
        case LEVEL_SELECT: return {levelSelectView, true};
        case LEVEL_COMPLETE: return {levelCompleteView, true};
        default: return {};
    }
}

void MainWorld::Created() {
    characterPositions.resize(menuCharacterPositions.size());
    for (const Ref<RoomView>& view : roomViews) {
        // The rooms' own cameras are switched off, which leaves `mainCamera` to show the views.
        view->roomCamera->GetObject().SetActive(false);
        view->Init();
    }
    UIManager::OnMenuChange.Add(this, &MainWorld::OnMenuChange);
    ResolutionManager::OnResolutionChanged.Add(this, &MainWorld::OnResolutionChange);
    Windows::OnWindowOpened.Add(this, &MainWorld::OnWindowOpened);
    Game::OnAdStarted.Add(this, &MainWorld::OnAdStarted);
    Quality::OnQualitySet.Add(this, &MainWorld::OnQualitySet);
    // A saved level is applied at once; with the automatic setting, post-processing stays as it is
    // until OnQualitySet is called.
    if (const int saved = Model::GetData(Model::QUALITY_LEVEL); saved != Quality::autoQuality) OnQualitySet(saved);

    // The hub starts hidden, since ShowsHub is false for NONE. The camera is still put at the main
    // menu, so a first change to that screen finds it in place.
    OnMenuChange(NONE, NONE);
    OnResolutionChange();
    GoToView(mainMenuView, true);
    // After the hub's own handler, so that a lantern is always made in a hub that is shown.
    if (const Ref<Artefacts> table = Artefacts::Instance()) table->Init();
}

void MainWorld::Destroyed() {
    UIManager::OnMenuChange.Remove(this, &MainWorld::OnMenuChange);
    ResolutionManager::OnResolutionChanged.Remove(this, &MainWorld::OnResolutionChange);
    Windows::OnWindowOpened.Remove(this, &MainWorld::OnWindowOpened);
    Game::OnAdStarted.Remove(this, &MainWorld::OnAdStarted);
    Quality::OnQualitySet.Remove(this, &MainWorld::OnQualitySet);
}

void MainWorld::OnMenuChange(UIMenuType menu, UIMenuType oldMenu) {
    const bool wasActive = isActive;
    // Lowering the flag ends the spark chain: a call still pending finds it false in
    // PlayElectricity and books no other.
    playElectricity = false;
    isActive = ShowsHub(menu);
    if (isActive) {
        // The table's own view, so that the sky, its fog and the key light stand over the lantern too.
        const Ref<Artefacts> table = Artefacts::Instance();
        const ViewMove move = ViewOf(menu, oldMenu, table ? table->ArtefactId() : noArtefact);
        GoToView(move.id, move.instant);
        if (menu == MAIN_MENU) {
            playElectricity = true;
            // A chain left pending from the last visit would run beside the new one.
            CancelCall(electricityCall);
            CallLater(electricityCall, portalElectricityFrequency.x, [this] { PlayElectricity(); });
        }
        The<Scenes>().SetActive(*GetObject().GetScene());
    }
    // OnAdStarted does nothing while the hub is hidden, so an ad that ended then has left the
    // camera off. It is switched on again here.
    mainCamera->GetObject().SetActive(true);
    GetObject().SetActive(isActive);

    // The robot rises on entering the level-complete screen and vanishes at once on leaving it. A
    // change between other screens passes false, which drops a robot still up beside the help
    // window.
    ShowMenuCharacter(levelCompletePosition, menu == LEVEL_COMPLETE, oldMenu == LEVEL_COMPLETE);
    if (isActive) {
        if (const Ref<CustomizableCharacter> robot = CustomizableCharacter::Instance()) robot->ClearCache();
    }
    if (isActive && !wasActive) {
        if (const Ref<Quality> quality = Quality::Instance()) quality->TryStartCount();
    }
}

Object& MainWorld::Rig() const {
    return *mainCamera->GetObject().Parent();
}

void MainWorld::GoToView(int id, bool instant) {
    if (id == -1 || id == currentViewId) return;
    currentViewId = id;
    Object& camera = mainCamera->GetObject();
    // An earlier glide would go on pulling towards the old view, so it is stopped on both objects
    // before the new move.
    CancelTweens(Rig());
    CancelTweens(camera);
    if (instant) return PlaceAtView();
    const RoomView& view = *roomViews[id];
    // Rig and camera share one duration and easing, so that they arrive together.
    Animate(*this, Rig()).Move(view.PivotPosition(), glideSeconds).Ease(TweenEase::easeInOutQuad);
    Animate(*this, camera).Move(view.CameraPosition(), glideSeconds).Ease(TweenEase::easeInOutQuad);
}

void MainWorld::PlaceAtView() {
    const RoomView& view = *roomViews[currentViewId];
    Rig().SetPosition(view.PivotPosition());
    mainCamera->GetObject().SetPosition(view.CameraPosition());
}

// When the robot is already in the wanted state nothing happens, even if `position` differs: a
// robot that is up stays at the place where it rose.
void MainWorld::ShowMenuCharacter(int position, bool flag, bool instant) {
    if (flag == menuCharacterShown) return;
    menuCharacterShown = flag;
    Object& robot = menuCharacter->GetObject();
    // A drop still running would otherwise fight the new rise, and switch the robot off when it
    // completed.
    CancelTweens(robot);
    menuCharacterContainer->SetLocalPosition(characterPositions[position]);
    const auto atHeight = [&robot](float height) {
        Vec3 place = robot.LocalPosition();
        place.y = height;
        robot.SetLocalPosition(place);
    };
    if (flag) {
        robot.SetActive(true);
        atHeight(instant ? 0 : characterHiddenHeight);
        if (!instant) Animate(*this, robot).LocalMoveAxis(1, 0, robotRiseSeconds).Ease(TweenEase::easeOutBack);
    } else if (instant) {
        atHeight(characterHiddenHeight);
        robot.SetActive(false);
    } else {
        Animate(*this, robot)
            .LocalMoveAxis(1, characterHiddenHeight, robotDropSeconds)
            .Ease(TweenEase::easeInBack)
            .OnComplete([this] { menuCharacter->GetObject().SetActive(false); });
    }
}

void MainWorld::OnResolutionChange() {
    // The views are updated first, because PlaceAtView reads its positions from them.
    for (const Ref<RoomView>& view : roomViews) view->UpdateCamera();
    if (currentViewId != -1) PlaceAtView();
    // Each change starts again from the places in the scene data, so the tablet factors below
    // never pile up. On a tablet screen twice as wide as the reference, z is halved once, however
    // often the event comes.
    characterPositions = menuCharacterPositions;
    if (ResolutionManager::ScreenRatio() != ResolutionManager::RatioType::Tablet) return;
    const Vec2 screen = ResolutionManager::CurrentResolution();
    for (Vec3& place : characterPositions) place.z *= ResolutionManager::defaultReferenceWidth / screen.x;
    characterPositions[helpPosition].x *= screen.x / screen.y / ResolutionManager::baseRatio;
    characterPositions[levelCompletePosition].x += tabletLevelCompleteShift;
}

void MainWorld::OnWindowOpened(WindowType type, bool opened) {
    // Beside the level-complete screen the robot is already up. Opening help there would change
    // nothing, but closing it would drop the robot while it is still wanted.
    if (type != WindowType::HELP || UIManager::Instance()->CurrentMenuType() == LEVEL_COMPLETE) return;
    ShowMenuCharacter(helpPosition, opened, false);
}

void MainWorld::OnAdStarted(bool started) {
    if (isActive) mainCamera->GetObject().SetActive(!started);
}

void MainWorld::OnQualitySet(int quality) {
    // As in the rooms, the plainest quality goes without effects.
    mainCamera->postProcessing = quality > 0;
}

void MainWorld::SetArcadeGame(int gameId) {
    if (arcadeScreen) arcadeScreen->SetGame(gameId);
}

void MainWorld::PlugCoin() {
    if (coin) coin->SetActive(true);
    Sounds::Instance()->PlaySound("coinInsert", 1, coinSoundDelay);
}

// Each discharge books the next, so the chain runs until the flag falls.
void MainWorld::PlayElectricity() {
    if (!portalElectricity || !playElectricity) return;
    portalElectricity->Play();
    Sounds::Instance()->PlaySound(portalElectricitySound);
    const float next = The<Random>().Range(portalElectricityFrequency.x, portalElectricityFrequency.y);
    CallLater(electricityCall, next, [this] { PlayElectricity(); });
}

}  // namespace orvex
