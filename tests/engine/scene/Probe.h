#pragma once

#include <map>

#include "engine/scene/Class.h"
#include "support/WorldTest.h"

namespace engine {

/// Writes down its hooks as "A.created", and then does what the test has set for that hook.
class Probe : public Component {
public:
    static void Describe(Class<Probe>& c) { c.Field("other", &Probe::other); }

    /// What has happened since this was last asked, without the hooks of every frame.
    static std::string Story() { return std::exchange(story, {}); }

    void Note(const std::string& what) {
        story += (story.empty() ? "" : " ") + GetObject().name + '.' + what;
        if (on[what]) on[what]();
    }

    Ref<Probe> other;
    std::map<std::string, std::function<void()>> on;
    int physicsSteps = 0;
    int updates = 0;

private:
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void PhysicsStep() override { ++physicsSteps; }
    void Update() override {
        ++updates;
        if (on["update"]) on["update"]();
    }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }

    static inline std::string story;
};

struct ProbeTest : support::WorldTest {
    ProbeTest() { Probe::Story(); }

    Probe& At(std::string_view path) { return *Find(path).Get<Probe>(); }
    /// Loads the scene and lets it start, forgetting that part of the story.
    void Begin(std::string_view yaml) {
        Load(yaml);
        Step();
        Probe::Story();
    }
};

}  // namespace engine
