#include "core/guidance/Hints.h"
#include "core/pieces/BaseComponent.h"
#include "driver/Script.h"

namespace driver {
namespace {

using orvex::Hints;

/// expect hint PATH: what a hint would point at now, that or a part of it, as one tile of a board whose tiles lie as
/// chance left them. It takes none, so it costs no star.
void ExpectHint(Session& session, Words& words) {
    AwaitObject(session, words.Take(), [](const engine::Object& object) -> Objection {
        if (!Hints::HasHints()) return "there is no hint";
        const engine::Object& hinted = Hints::availableHints.front().component->GetObject();
        for (const engine::Object* part = &hinted; part; part = part->Parent()) {
            if (part == &object) return Objection();
        }
        return "the hint is " + hinted.Path();
    });
}

const bool added = AddVerbs({{"expect hint", ExpectHint}});

}  // namespace
}  // namespace driver
