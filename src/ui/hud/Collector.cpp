/*
 * Sends a copy of each collected battery or fragment flying to the robot's chest in the interface.
 * Init makes the batteries clickable, while fragments are handed in through CollectFragment. Both
 * paths prepare a copy and pass it to Fly, which moves, shrinks and destroys it, then tells the
 * level's interface that it has arrived. The piece itself is told at once, without waiting for the
 * flight.
 */
#include "ui/hud/Collector.h"

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/flow/InGameCurrency.h"
#include "core/pieces/Battery.h"
#include "core/pieces/Fragment.h"
#include "core/rules/Dispatcher.h"
#include "core/rules/Reactor.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "progression/robot/CharacterBlueprint.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIModel.h"
#include "ui/hud/LevelCharacter.h"
#include "ui/hud/LevelUI.h"

namespace orvex {

using namespace engine;
using enum TweenEase;

namespace {

constexpr Vec3 batteryOrientation{-25, -80, 0};
constexpr float batteryFinalScale = 0.1f;
constexpr float fragmentScale = 2.5f;

/// From the interface's camera: before all else that it draws.
constexpr float flightDepth = 10;
/// In the robot's own space.
constexpr Vec3 chest{0, 0.9f, 0};
constexpr float leastCurvature = 6;
constexpr float mostCurvature = 8;
constexpr float spinDegrees = -720;
constexpr float flightDelay = 0.15f;
constexpr float flightSeconds = 0.6f;
constexpr float shrinkSeconds = 0.1f;

// Flight and spin share this delay and easing, so they start together and keep pace.
Tween InFlight(Tween tween) {
    return tween.Ease(easeInSine).Delay(flightDelay);
}

}  // namespace

ENGINE_CLASS(Collector);
void Collector::Describe(Class<Collector>& c) {
    c.Base<OrvexBehaviour>().Requires<Reactor>().Callable("CollectBattery", &Collector::CollectBattery);
    c.Field("batteryTemplate", &Collector::batteryTemplate).Required();
    c.Field("batteryTrailTemplate", &Collector::batteryTrailTemplate).Required();
    c.Field("levelUi", &Collector::levelUi).Required();
}

// Gives the Reactor one rule for each battery in the scene, hidden ones included. Batteries added
// after this call get no rule from it.
void Collector::Init() {
    for (const Object* root : GetObject().GetScene()->Roots()) {
        for (Battery* battery : root->GetAllInTree<Battery>(Hidden::Include)) {
            // The name has to match the Callable in Describe, and the battery is passed along as
            // its argument.
            EventData rule(battery->GetDispatcher(), ActionEventType::PointerUp, "CollectBattery");
            rule.actionEvent.arguments = {{.objectArgument = battery}};
            GetObject().Get<Reactor>()->AddEvent(std::move(rule), true);
        }
    }
}

void Collector::CollectBattery(Ref<Battery> battery) {
    ++collectedBatteries;
    // The battery disappears at once, and a copy of the template takes its place for the flight.
    battery->GetObject().SetActive(false);

    Object& copy = batteryTemplate->Instantiate(&GetObject());
    copy.SetEuler(batteryOrientation);
    Fly(copy, battery->GetObject().Position(), batteryFinalScale, [this] { levelUi->BatteryCollected(); });
    // -720 degrees are two full turns backwards, spread over the 0.6 seconds of the flight.
    InFlight(Animate(*this, copy).LocalTurn(axis::right, spinDegrees, flightSeconds));
    // Only now, or it would be drawn from wherever the copy was made.
    UIModel::Adopt(batteryTrailTemplate->Instantiate(&copy));

    battery->Collected();
    InGameCurrency::AddCurrency(CurrencyType::Battery, Game::Instance()->gameSettings->batteriesPerCollect, false,
                                true);
}

void Collector::CollectFragment(Ref<Fragment> fragment) {
    Object& copy = fragment->GetObject().Clone(&GetObject());
    // The clone starts with the fragment's own components, which the flying copy is meant to do
    // without.
    OrvexUtils::StripObjectComponents(copy);
    copy.SetEuler(fragment->collectOrientation);
    // Set before Fly, which works out the shrunken size from the copy's scale at that moment. A
    // collectScale of 2 enlarges the clone 5 times.
    copy.SetLocalScale(copy.LocalScale() * fragment->collectScale * fragmentScale);
    Fly(copy, fragment->GetObject().Position(), 0, [this] { levelUi->FragmentCollected(); });
    InFlight(Animate(*this, copy).Turn(axis::up, spinDegrees, flightSeconds));

    // Told last, after its clone and position have been taken.
    fragment->Collected(false);
}

void Collector::Fly(Object& copy, Vec3 origin, float finalScale, std::function<void()> arrived) {
    const Camera& uiCamera = *UIManager::Instance()->uiCamera;
    const auto seenAt = [&](const Camera& camera, Vec3 point) {
        // Goes from the given camera's world to the screen, then back out of the interface's
        // camera at depth 10. The copy thus starts at the spot on the screen where the player saw
        // the piece, although another camera draws it.
        return uiCamera.ScreenToWorld({Vec2(camera.WorldToScreen(point)), flightDepth});
    };
    const Vec3 start = seenAt(*Camera::Main(), origin);
    // Worked out once at the start, so the flight doesn't follow a robot that moves meanwhile.
    const Vec3 end = seenAt(uiCamera, levelUi->character->robot->GetObject().ToWorld(chest));
    // A random bend from 6 to 8 keeps pieces collected together from sharing one path.
    const float curvature = The<Random>().Range(leastCurvature, mostCurvature);
    const auto path = OrvexUtils::CalculateSymmetricalBezierCurve(start, end, curvature);

    UIModel::Adopt(copy);
    copy.SetPosition(start);
    InFlight(Animate(*this, copy).MoveAlong({path.begin(), path.end()}, flightSeconds));
    // The shrinking starts after 0.15 + 0.6 - 0.1 = 0.65 seconds and ends at 0.75, just as the
    // flight does, so its completion can stand for the arrival.
    Animate(*this, copy)
        .Scale(copy.LocalScale() * finalScale, shrinkSeconds)
        .Ease(easeInBack)
        .Delay(flightDelay + flightSeconds - shrinkSeconds)
        .OnComplete([&copy, arrived = std::move(arrived)] {
            // The callback owns arrived, since Fly has returned by then, and it doesn't touch the
            // copy after destroying it.
            copy.Destroy();
            arrived();
        });
}

}  // namespace orvex
