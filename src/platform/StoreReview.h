#pragma once

#include "platform/Done.h"

namespace platform {

/// The store's prompt for a review. The store decides whether the player really sees it.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    /// Must have succeeded before each launch.
    virtual void Prepare(Done done) = 0;
    virtual void Launch(Done done) = 0;
};

}  // namespace platform
