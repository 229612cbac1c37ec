/*
 * Reads a `Sound` from content, either a bare id or a map of fields, and checks it while the place
 * in the content is still known for the error. The id must belong to a clip in one of four
 * folders, and the numbers must lie within their ranges.
 */
#include "core/services/Sound.h"

#include <fmt/core.h>

#include "engine/audio/Clip.h"
#include "engine/scene/Class.h"

namespace orvex {
namespace {

constexpr std::string_view folders[] = {Sound::sfxFolder, Sound::ambientMusicFolder, Sound::ambientSfxFolder,
                                        Sound::dronesFolder};

// Any folder will do, since the sound does not say here what it will be played as. The list of
// known ids is gathered only on failure, to go with the error.
void CheckId(const engine::Value& where, const std::string& id) {
    const auto& assets = engine::The<engine::Assets>();
    for (const std::string_view folder : folders) {
        if (assets.Find(fmt::format("{}{}{}", folder, id, engine::Clip::extension))) return;
    }
    std::vector<std::string> known;
    for (const std::string_view folder : folders) {
        for (const std::filesystem::path clip : assets.InFolder(folder, engine::Clip::extension)) {
            known.push_back(clip.stem());
        }
    }
    where.FailUnknown("sound", id, known);
}

// A key left out passes, and its field keeps the default.
void CheckRange(const engine::Value& given, float least, float most) {
    if (given && (given.Number() < least || given.Number() > most)) {
        given.Fail(fmt::format("expected a number from {} to {}", least, most));
    }
}

}  // namespace

void Sound::Describe(engine::Class<Sound>& c) {
    c.Field("soundId", &Sound::soundId)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("delay", &Sound::delay)
        .Field("loop", &Sound::loop)
        .Field("voices", &Sound::voices);
}

void Sound::Read(const engine::Value& value) {
    if (value.IsMap()) {
        engine::ReadFields(value, *this);
        CheckRange(value["volume"], 0, 1);
        CheckRange(value["pitch"], -3, 3);
        CheckRange(value["delay"], 0, engine::infinity);
        CheckRange(value["voices"], 1, 3);
    } else {
        soundId = value.Text();
    }
    // Cleared before the check, so "none" is not looked up as a clip.
    if (soundId == "none") soundId.clear();
    if (!soundId.empty()) CheckId(value, soundId);
}

}  // namespace orvex
