/*
 * Asks the store to prepare its prompt, remembers in `prepared` that it agreed, and spends that on
 * a single launch.
 */
#include "core/services/AppRating.h"

#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "platform/Reply.h"
#include "platform/Services.h"

namespace orvex {

ENGINE_CLASS(AppRating);

engine::Coroutine AppRating::InitReview() {
    const platform::Outcome request;
    platform::Current().review->Prepare(request);
    co_await request.Arrival();
    // The reply holds an error or nothing, and an error leaves `prepared` as it was.
    if (const auto& error = *request; !error) prepared = true;
}

engine::Coroutine AppRating::LaunchReview() {
    // Cleared before the wait, so a second call meanwhile launches nothing.
    if (!std::exchange(prepared, false)) co_return;
    const platform::Outcome launch;
    platform::Current().review->Launch(launch);
    co_await launch.Arrival();
    if (const auto& error = *launch) engine::log::Warning("{}", *error);
}

}  // namespace orvex
