#include "platform/Services.h"

#include <stdexcept>

namespace platform {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services() {
    if (current) throw std::logic_error("There are platform services already");
    current = this;
}

Services::~Services() {
    current = nullptr;
}

Services& Current() {
    if (!current) throw std::logic_error("There are no platform services");
    return *current;
}

}  // namespace platform
