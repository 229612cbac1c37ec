#pragma once

namespace orvex {

/// A piece or mechanism that a hint can point at.
class IHintable {
public:
    virtual ~IHintable() = default;

    virtual bool HintEnabled() const = 0;
};

}  // namespace orvex
