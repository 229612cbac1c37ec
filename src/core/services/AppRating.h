#pragma once

#include "engine/scene/Component.h"

namespace orvex {

/// The store's prompt for a review. It is prepared when a level ends and launched a little later, so that the store has
/// time to answer.
class AppRating : public engine::Component {
public:
    static void Describe(engine::Class<AppRating>&) {}

    void Init() { StartCoroutine(InitReview()); }
    /// Nothing unless the store has answered since the last launch.
    void RateAndReview() { StartCoroutine(LaunchReview()); }

private:
    engine::Coroutine InitReview();
    engine::Coroutine LaunchReview();

    bool prepared = false;
};

}  // namespace orvex
