#include "core/guidance/Hints.h"
#include "core/pieces/BaseComponent.h"
#include "driver/Script.h"

namespace driver {
namespace {

using orvex::Hints;

/// expect hint PATH: what a hint would point at now. It takes none, so it costs no star.
void ExpectHint(Session& session, Words& words) {
    AwaitObject(session, words.Take(), [](const engine::Object& object) -> Objection {
        if (!Hints::HasHints()) return "there is no hint";
        const engine::Object& hinted = Hints::availableHints.front().component->GetObject();
        return &hinted == &object ? Objection() : "the hint is " + hinted.Path();
    });
}

const bool added = AddVerbs({{"expect hint", ExpectHint}});

}  // namespace
}  // namespace driver
