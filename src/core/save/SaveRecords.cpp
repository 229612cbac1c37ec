/*
 * Describes the fields of CharacterPart and CharacterState to the engine by name. These lists are
 * separate from the field tuples of the save format, so a change to one leaves the other as it is.
 */
#include "core/save/SaveRecords.h"

#include "engine/scene/Class.h"

namespace orvex {

void CharacterPart::Describe(engine::Class<CharacterPart>& c) {
    c.Field("type", &CharacterPart::type).Field("id", &CharacterPart::id);
}

void CharacterState::Describe(engine::Class<CharacterState>& c) {
    c.Field("headId", &CharacterState::headId)
        .Field("upperBodyId", &CharacterState::upperBodyId)
        .Field("lowerBodyId", &CharacterState::lowerBodyId)
        .Field("primaryColorId", &CharacterState::primaryColorId)
        .Field("secondaryColorId", &CharacterState::secondaryColorId);
}

}  // namespace orvex
