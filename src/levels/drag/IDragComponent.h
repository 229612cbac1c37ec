#pragma once

namespace orvex {

/// A companion of the `Draggable` on its object, which initialises them in the order of the object's components.
class IDragComponent {
public:
    virtual ~IDragComponent() = default;

    virtual void Init() = 0;
};

}  // namespace orvex
