/*
 * Registers the script verbs that check the state of a scene: whether objects are shown, hidden,
 * gone, placed or turned, and whether a text was logged. The handlers take their words from the
 * script line and hand a check to the session, which is met by an empty Objection and otherwise
 * gets the reason. Only the timed form of the hidden check steps the session itself.
 */
#include "driver/Script.h"
#include "engine/scene/Clock.h"

namespace driver {
namespace {

using namespace engine;

constexpr float positionTolerance = 0.01f;
constexpr float angleTolerance = 0.5f;

// The braces matter: they evaluate left to right, so the words land in x, y, z order, which the
// arguments of a plain call would not guarantee.
Vec3 TakeVector(Words& words) {
    return {words.TakeNumber(), words.TakeNumber(), words.TakeNumber()};
}

/// expect shown PATH
void Shown(Session& session, Words& words) {
    AwaitObject(session, words.Take(), [](auto& object) { return object.IsShown() ? Objection() : "it is hidden"; });
}

/// expect hidden PATH [for SECONDS]: and stays so all that game time, even for a moment.
void NotShown(Session& session, Words& words) {
    const std::string path = words.Take();
    const auto hidden = [](auto& object) { return object.IsShown() ? "it is shown" : Objection(); };
    AwaitObject(session, path, hidden);
    if (!words.Take("for")) return;
    const Clock& clock = The<Clock>();
    // The deadline is fixed once, before the first step. Objects are looked up again after every
    // step, so one created meanwhile under this path fails the check too.
    for (const double due = clock.Now() + words.TakeNumber(); !clock.HasReached(due);) {
        session.Step();
        for (const Object* object : FindObjects(path, Hidden::Include)) {
            if (object->IsShown()) throw Failure(fmt::format("it showed {:.1f} s early", due - clock.Now()));
        }
    }
}

/// expect gone PATH
void Gone(Session& session, Words& words) {
    // The path is taken once, as the lambda is made; taking it inside would use up another word at
    // each try. A hidden object still counts as there.
    session.Await(
        [path = words.Take()] { return FindObjects(path, Hidden::Include).empty() ? Objection() : "it is there"; });
}

/// expect at PATH X Y Z [within METRES]: in the world.
void At(Session& session, Words& words) {
    const std::string path = words.Take();
    const Vec3 expected = TakeVector(words);
    const float tolerance = words.Take("within") ? words.TakeNumber() : positionTolerance;
    AwaitObject(session, path, [&](const Object& object) {
        const Vec3 at = object.Position();
        return glm::distance(at, expected) <= tolerance ? Objection()
                                                        : fmt::format("it is at {} {} {}", at.x, at.y, at.z);
    });
}

/// expect turned PATH X Y Z [within DEGREES]: relative to its parent.
void Turned(Session& session, Words& words) {
    const std::string path = words.Take();
    const Quat expected = FromEuler(TakeVector(words));
    const float tolerance = words.Take("within") ? words.TakeNumber() : angleTolerance;
    AwaitObject(session, path, [&](const Object& object) {
        // The dot product of unit quaternions is the cosine of half the angle between them: 0.966
        // gives 2 * 15 = 30 degrees. abs is needed since q and -q are the same rotation, and the
        // clamp keeps rounding above 1 from making acos return NaN.
        const float off = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(object.LocalRotation(), expected)))));
        const Vec3 turn = object.LocalEuler();
        return off <= tolerance ? Objection() : fmt::format("it is turned {} {} {}", turn.x, turn.y, turn.z);
    });
}

/// expect log TEXT
void Logged(Session& session, Words& words) {
    session.Await([&, text = words.Take()] { return session.TakeLogged(text) ? Objection() : "that was not logged"; });
}

const bool added = AddVerbs({
    {"expect shown", Shown},
    {"expect hidden", NotShown},
    {"expect gone", Gone},
    {"expect at", At},
    {"expect turned", Turned},
    {"expect log", Logged},
});

}  // namespace
}  // namespace driver
