#include <optional>

#include "core/services/Sounds.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Class.h"

// What the test scene of sound does when it is touched.

namespace driver {
namespace {

using namespace engine;
using namespace orvex;

class StartSounds : public Component {
public:
    static void Describe(Class<StartSounds>&) {}

private:
    void Started() override { Sounds::Instance()->Init(); }
};

/// A press plays its sound, and tells the audio that its screen has come up.
class SoundKey : public Component, public PointerTarget {
public:
    static void Describe(Class<SoundKey>& c) { c.Field("sound", &SoundKey::sound).Field("screen", &SoundKey::screen); }

private:
    void PointerPressed() override {
        Sounds::Instance()->PlaySound(sound);
        if (screen) Sounds::Instance()->OnMenuChange(*screen, UIMenuType::NONE);
    }

    Sound sound;
    std::optional<UIMenuType> screen;
};

ENGINE_CLASS(StartSounds);
ENGINE_CLASS(SoundKey);

}  // namespace
}  // namespace driver
