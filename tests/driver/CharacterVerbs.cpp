#include <fmt/core.h>

#include "core/LocalTime.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/settings/CharacterSettings.h"
#include "driver/Script.h"
#include "engine/assets/Assets.h"
#include "engine/base/Names.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "ui/framework/UIManager.h"

namespace driver {
namespace {

using namespace engine;
using namespace orvex;

/// owns Preset 2, owns Head 6: a preset or a part that the player won in earlier runs, in the save that the game
/// starts from. A preset is owned with its three parts, as the game would have it. It comes before `launch`.
void Owns(Session&, Words& words) {
    if (UIManager::Instance()) throw Failure("'owns' comes before 'launch'");
    const std::string typeName = words.Take();
    const auto type = std::ranges::find(Enumerators<BodyPart>(), typeName, &Enumerator::name);
    if (type == Enumerators<BodyPart>().end()) {
        throw Failure(fmt::format("'{}' is none of Preset, Head, UpperBody and LowerBody", typeName));
    }
    const int id = std::stoi(words.Take());
    // As the game starts a new player, in the device's language; an earlier `given` or `owns` is kept.
    Model::Init(platform::Current().device->SystemLanguage(), LocalNow());
    auto& owned = Model::GetData(Model::UNLOCKED_CHARACTER_PARTS);
    std::vector<CharacterPart> parts{{static_cast<BodyPart>(type->value), id}};
    if (parts.front().type == BodyPart::Preset) {
        const auto settings = The<Assets>().Load<CharacterSettings>("Settings/Character");
        if (id < 0 || id >= std::ssize(settings->presets)) throw Failure(fmt::format("there is no preset {}", id));
        const CharacterState& look = settings->presets[id];
        parts.insert(parts.end(), {{BodyPart::Head, look.headId},
                                   {BodyPart::UpperBody, look.upperBodyId},
                                   {BodyPart::LowerBody, look.lowerBodyId}});
    }
    for (const CharacterPart part : parts) {
        if (std::ranges::none_of(owned, [&](const CharacterPartData& data) { return data.part == part; })) {
            owned.push_back({part, true});
        }
    }
    Persistence::Save();
    Model::Close();
}

const bool added = AddVerbs({{"owns", Owns}});

}  // namespace
}  // namespace driver
