#pragma once

#include "core/rules/OrvexBehaviour.h"

namespace orvex {

/// The base of a level's mechanisms.
class LogicObject : public OrvexBehaviour {
public:
    static void Describe(engine::Class<LogicObject>& c);

    /// The level calls it, hidden or not, once the rules and the room's pieces are ready. An override calls this first.
    virtual void Init();
};

/// A mechanism that can solve itself.
class ISkippable {
public:
    virtual ~ISkippable() = default;
    virtual void Skip() = 0;
};

}  // namespace orvex
