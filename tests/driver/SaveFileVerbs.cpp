#include <fstream>
#include <sstream>
#include <system_error>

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

/// A data folder that can be read but no longer written, as on a full disk.
class FullFolder : public platform::DataFolder {
public:
    explicit FullFolder(std::unique_ptr<platform::DataFolder> folder) : folder(std::move(folder)) {}

    std::string PathOf(const std::string& name) const override { return folder->PathOf(name); }
    bool Exists(const std::string& name) override { return folder->Exists(name); }
    std::string Read(const std::string& name) override { return folder->Read(name); }
    void Write(const std::string& name, std::string_view) override { Refuse(name); }
    void Move(const std::string& from, const std::string&) override { Refuse(from); }
    void Delete(const std::string& name) override { folder->Delete(name); }

private:
    void Refuse(const std::string& name) const {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), PathOf(name));
    }

    std::unique_ptr<platform::DataFolder> folder;
};

/// full: from now on, and after a restart, the data folder takes nothing more, as though the disk were full.
void Full(Session&, Words&) {
    auto& files = platform::Current().files;
    files = std::make_unique<FullFolder>(std::move(files));
}

const bool added = AddVerbs({{"savefile", SaveFile}, {"full", Full}});

}  // namespace
}  // namespace driver
