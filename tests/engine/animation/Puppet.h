/*
 * Records what clips do to it: Say, Nod and Face leave their traces in `said`, `faced` and `spot`,
 * where a test can read them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Class.h"

namespace engine {

/// Something for clips to key and call.
struct Puppet : Component {
    // The names here are what content uses. `said` is described too, yet a clip that keys it is
    // refused, which ClipTest.cpp relies on.
    static void Describe(Class<Puppet>& c) {
        c.Field("count", &Puppet::count)
            .Field("size", &Puppet::size)
            .Field("spot", &Puppet::spot)
            .Field("tint", &Puppet::tint)
            .Field("awake", &Puppet::awake)
            .Field("said", &Puppet::said)
            .Callable("Say", &Puppet::Say)
            .Callable("Nod", &Puppet::Nod)
            .Callable("Face", &Puppet::Face);
    }
    void Say(const std::string& word) { said.push_back(word); }
    void Nod() { Say("nod"); }
    void Face(Ref<Object> object, Vec2 where) {
        faced = object;
        spot = where;
    }

    int count = 0;
    float size = 1;
    Vec2 spot{0};
    Color tint;
    bool awake = false;
    std::vector<std::string> said;
    Ref<Object> faced;
};

}  // namespace engine
