/*
 * Reads sample saves from the tests' folder, and starts the model in English at a fixed moment
 * instead of the current time.
 */
#include "support/game/Saves.h"

#include "core/save/Model.h"
#include "platform/desktop/DiskFolder.h"
#include "support/Folders.h"

namespace support {

std::string SampleSave(std::string_view name) {
    return platform::DiskFolder(TestsPath("core/save/samples")).Read(std::string(name));
}

void StartModel() {
    orvex::Model::Init("English", *engine::DateTime::Parse("2030-01-10 01:30:00"));
}

}  // namespace support
