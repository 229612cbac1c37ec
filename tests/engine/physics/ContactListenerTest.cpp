/*
 * Attaches a recording listener to objects and checks which contact events reach it, in what order
 * and how often. A scene is loaded, moved or left to fall, and the notes gathered meanwhile are
 * then taken out and compared, so each check sees only what came since the last one. A listener
 * can also be given a reaction that changes the world from inside the event.
 */
#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Class.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;

struct Feeler : Component, ContactListener {
    static void Describe(Class<Feeler>&) {}

    void TriggerEntered(Collider& other) override { Note("enter ", other); }
    void TriggerLeft(Collider& other) override { Note("leave ", other); }
    void Collided(Collider& other) override { Note("hit ", other); }
    void Note(const std::string& what, Collider& other) {
        // Noted before the reaction runs, so the event is on record even if the reaction throws.
        heard.push_back(what + other.GetObject().name);
        if (react) react(other);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> react;
};
ENGINE_CLASS(Feeler);

class ContactListenerTest : public support::WorldTest {
protected:
    Feeler& FeelerOn(std::string_view name) { return *Find(name).Get<Feeler>(); }
    // Takes the notes and leaves an empty list behind.
    std::vector<std::string> HeardBy(std::string_view name) { return std::exchange(FeelerOn(name).heard, {}); }
    void Move(std::string_view name, Vec3 place) {
        Find(name).SetPosition(place);
        // Three frames, because a single frame of 1/60 can pass without a physics step of 0.02.
        Step(3);
    }
};

TEST_F(ContactListenerTest, TriggersFireBetweenObjectsThatOnlyTheirPosesMove) {
    Load(R"(
objects:
  Zone: {BoxCollider: {isTrigger: true}, Feeler: {}}
  Blade: {at: [5, 0, 0], SphereCollider: {}, Feeler: {}}
  Post: {at: [5, 0, 0], BoxCollider: {}}
  Ghost: {layer: IgnorePhysics, BoxCollider: {}}
)");
    // Jumping from 5 to -5 passes over the zone without an event, as a move by pose is not swept.
    // At 0.8 the half widths of 0.5 overlap, at 0.7 nothing new happens, and with the zone at 2 a
    // gap of 0.3 opens. Post and Ghost stay silent throughout.
    Move("Blade", {-5, 0, 0});
    Move("Blade", {0.8, 0, 0});
    Move("Blade", {0.7, 0, 0});
    Move("Zone", {2, 0, 0});
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Blade", "leave Blade"));
    EXPECT_THAT(HeardBy("Blade"), ElementsAre("enter Zone", "leave Zone"));

    Move("Zone", {0, 0, 0});
    Find("Blade").SetActive(false);
    Step(3);
    Find("Blade").SetActive(true);
    Step(3);
    Find("Blade").Destroy();
    Step(3);
    // Switching off or destroying the visitor inside the zone sends no leave event, but its return
    // counts as a new entry.
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Blade", "enter Blade"));
}

TEST_F(ContactListenerTest, TriggersGoByTheFormsAndNotTheirBounds) {
    Load("objects: {Zone: {BoxCollider: {size: 2, isTrigger: true}, Feeler: {}}}");
    // The pairs lie just either side of touching the zone's corner at (1, 1). A sphere at 1.3 is
    // 0.42 from it, within its radius of 0.5; at 1.4 it is 0.57 away although the bounds still
    // overlap. The capsule's axis passes the corner at 0.07 and at 0.14, against a radius of 0.1.
    const std::pair<std::string_view, bool> cases[] = {
        {"SphereCollider: {}, at: [1.3, 1.3, 0]", true},
        {"SphereCollider: {}, at: [1.4, 1.4, 0]", false},
        {"BoxCollider: {}, turn: [0, 0, 45], at: [1.3, 1.3, 0]", true},
        {"BoxCollider: {}, turn: [0, 0, 45], at: [1.4, 1.4, 0]", false},
        {"CapsuleCollider: {radius: .1, height: 9}, turn: [0, 0, 45], at: [2.05, .05, 0]", true},
        {"CapsuleCollider: {radius: .1, height: 9}, turn: [0, 0, 45], at: [2.1, .1, 0]", false},
        {"BoxCollider: {size: .1}", true},
        {"BoxCollider: {}, scale: 0", false},
    };
    for (const auto& [yaml, overlaps] : cases) {
        Object& visitor = Load(fmt::format("{{{}}}", yaml));
        Step(3);
        // The expected flag serves as a count: one event or none.
        EXPECT_EQ(HeardBy("Zone").size(), overlaps) << yaml;
        visitor.SetActive(false);
    }
}

TEST_F(ContactListenerTest, ABodyHearsOfEachLandingOnceAndNamesTheColliderThatTouched) {
    Load(R"(
objects:
  Floor: {BoxCollider: {size: [9, 1, 9]}, Feeler: {}}
  Boot:
    at: [0, 2, 0]
    Body: {bounce: 0}
    Feeler: {}
    objects:
      Cuff: {at: [0, .5, 0], BoxCollider: {size: .3}}
      Sole: {BoxCollider: {size: [1, .2, 1]}}
      Aura: {SphereCollider: {radius: .05, isTrigger: true}}
)");
    Wait(4);
    // Four seconds of lying there add no further hits, and the floor is told of the child
    // collider, not of the object with the body.
    EXPECT_THAT(HeardBy("Floor"), ElementsAre("hit Sole"));
    // The push gives 200 * 0.02 = 4 upwards, enough to leave the floor and land a second time.
    Find("Boot").Get<Body>()->AddForce({0, 200, 0});
    Wait(2);
    EXPECT_THAT(HeardBy("Boot"), ElementsAre("hit Floor", "hit Floor"));
}

TEST_F(ContactListenerTest, AFastBulletIsFeltByAThinTriggerAndAThinWall) {
    Load(R"(
objects:
  Paper: {BoxCollider: {size: [1, 1, .01], isTrigger: true}, Feeler: {}}
  Wall: {at: [0, 0, 5], BoxCollider: {size: [1, 1, .01]}, Feeler: {}}
  Bullet: {at: [0, 0, -3.1], Body: {useGravity: false, bounce: 0}, SphereCollider: {radius: .03}}
)");
    // At 2 per physics step the bullet would go from -1.1 to 0.9 and never be found inside the
    // paper.
    Find("Bullet").Get<Body>()->velocity = {0, 0, 100};
    Wait(0.2);
    EXPECT_THAT(HeardBy("Paper"), ElementsAre("enter Bullet", "leave Bullet"));
    EXPECT_THAT(HeardBy("Wall"), ElementsAre("hit Bullet"));
}

TEST_F(ContactListenerTest, ListenersMayChangeAndDestroyWhatTheyMeet) {
    Load(R"(
objects:
  Snow: {BoxCollider: {size: [9, 1, 9]}, Feeler: {}}
  Pit: {at: [0, -2, 0], BoxCollider: {size: [9, 1, 9], isTrigger: true}, Feeler: {}}
  Stone: {row: {count: 3, step: [2, 0, 0]}, at: [0, 2, 0], Body: {}, objects: {Skin: {SphereCollider: {}}}}
)");
    // The first landing turns the stone's skin into a trigger, so the stone sinks through the snow
    // into the pit.
    FeelerOn("Snow").react = [](Collider& other) { other.isTrigger = true; };
    FeelerOn("Pit").react = [](Collider& other) {
        Body::Of(other)->GetObject().Destroy();
        other.SetEnabled(false);
        // Must not escape from Wait, which would fail the test, nor keep the other stones from
        // being reported.
        throw std::runtime_error("the pit burps");
    };
    support::LogCapture log;
    Wait(3);
    EXPECT_THAT(HeardBy("Pit"), ElementsAre("enter Skin", "enter Skin", "enter Skin"));
    // Only the colliders of Snow and Pit are left.
    EXPECT_THAT(Collider::All(), SizeIs(2));
}

}  // namespace
}  // namespace engine
