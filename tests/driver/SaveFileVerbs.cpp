#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "core/save/Persistence.h"
#include "driver/Script.h"
#include "platform/Services.h"
#include "ui/framework/UIManager.h"

namespace driver {
namespace {

using namespace orvex;

/// savefile FILE: a file from the working folder, as it stands, is the save that the game starts from, as though an
/// earlier version of the game, or another device, had left it in the data folder. It comes before `launch`.
void SaveFile(Session&, Words& words) {
    if (UIManager::Instance()) throw Failure("'savefile' comes before 'launch'");
    const std::string path = words.Take();
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Failure("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    platform::Current().files->Write(Persistence::savePath, bytes.str());
}

const bool added = AddVerbs({{"savefile", SaveFile}});

}  // namespace
}  // namespace driver
