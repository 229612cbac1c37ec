/*
 * Tracks the one living Services and has a world system empty its mailbox as each frame begins.
 */
#include "platform/Services.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace platform {
namespace {

Services* current = nullptr;

class Delivery : public engine::System {
    void BeginFrame() override { Current().mailbox.Deliver(); }
};

}  // namespace

Services::Services() {
    // Throwing here leaves the first one current, since a failed constructor runs no destructor.
    if (current) throw std::logic_error("There are platform services already");
    current = this;
}

Services::~Services() {
    current = nullptr;
}

void Services::AnswerInWorld() {
    engine::The<Delivery>();
}

Services& Current() {
    if (!current) throw std::logic_error("There are no platform services");
    return *current;
}

}  // namespace platform
