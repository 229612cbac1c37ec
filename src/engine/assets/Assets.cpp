/*
 * Finds content in a list of root folders, and turns it into parsed documents and shared assets.
 * Short addresses are first made whole, because the whole address is the key in both caches:
 * `documents` keeps what was parsed, while `shared` holds assets weakly, so one that nobody holds
 * is loaded again when next asked for. Lookups refuse addresses that lead out of the roots, and go
 * through the roots in order, so that an earlier one hides the same address in a later one.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/assets/Document.h"
#include "engine/scene/ClassInfo.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string_view WithoutPrefix(std::string_view address) {
    constexpr std::string_view prefix = "Assets/";
    return address.starts_with(prefix) ? address.substr(prefix.size()) : address;
}

// Goes by the written path alone, so even `UI/../Fonts` is refused. An empty address passes and
// stands for the roots themselves.
bool StaysInside(const fs::path& address) {
    return address.is_relative() && std::ranges::count(address, "..") == 0;
}

std::string WholeAddress(std::string_view address, std::string_view folder, std::string_view extension) {
    address = WithoutPrefix(address);
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
    // Only a dot after the last slash counts as an extension: with folder `UI/Icons` and extension
    // `.svg`, `Key` becomes `UI/Icons/Key.svg`, while `Key.png` keeps its own. Without a slash
    // `rfind` gives `npos`, and adding 1 wraps to 0, the start.
    const bool hasExtension = address.find('.', address.rfind('/') + 1) != address.npos;
    return fmt::format("{}{}{}", address.starts_with(prefix) ? "" : prefix, address, hasExtension ? "" : extension);
}

}  // namespace

std::string AssetFile::Contents() const {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::string AssetFile::Text() const {
    std::error_code unreadable;
    if (const std::uintmax_t size = fs::file_size(path, unreadable); !unreadable && size > maxTextBytes) {
        throw ContentError(fmt::format("Assets/{} is {:.1f} MB, above the {} MB that a file of content may have",
                                       address, static_cast<double>(size) / (1 << 20), maxTextBytes >> 20));
    }
    return Contents();
}

std::vector<fs::path> Assets::ProgramFolders() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path home = fs::exists(beside / "Assets") ? beside : beside.parent_path() / "share/lanternfall";
    return {home / "Assets", home / "Baked"};
}

Assets::Assets(std::vector<fs::path> folders) : folders(std::move(folders)) {}

std::vector<std::string> Assets::InFolder(std::string_view folder, std::string_view extension) const {
    std::set<std::string> addresses;
    folder = WithoutPrefix(folder);
    if (!StaysInside(folder)) return {};
    for (const fs::path& root : folders) {
        // A root without this folder, or where it is a file, gives an empty walk instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string address = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && address.ends_with(extension)) addresses.insert(address);
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::vector<std::string> Assets::Labelled(std::string_view label) {
    const Value labels = ReadYaml("Settings/Labels");
    if (!labels[label]) throw ContentError(UnknownNameMessage("label", label, labels.Keys()));
    std::vector<std::string> addresses;
    for (const Value& entry : labels[label].OneOrMore()) {
        std::vector<std::string> found = InFolder(entry.Text());
        // Nothing found below it means that the entry is a file, or a mistake, which `Need`
        // reports.
        if (found.empty()) entry.Blame([&] { found.push_back(Need(entry.Text()).address); });
        addresses.insert(addresses.end(), found.begin(), found.end());
    }
    return addresses;
}

std::optional<AssetFile> Assets::Find(std::string_view address) const {
    address = WithoutPrefix(address);
    if (!StaysInside(address)) return std::nullopt;
    for (const fs::path& root : folders) {
        std::error_code unreachable;
        if (fs::is_regular_file(root / address, unreachable)) return AssetFile{std::string(address), root / address};
    }
    return std::nullopt;
}

AssetFile Assets::Need(std::string_view address, std::string_view folder, std::string_view extension) const {
    const std::string whole = WholeAddress(address, folder, extension);
    if (std::optional<AssetFile> file = Find(whole)) return *file;
    throw ContentError(UnknownNameMessage("file", whole, InFolder(folder, extension)));
}

Value Assets::ReadYaml(std::string_view address, std::string_view folder) {
    const std::string whole = WholeAddress(address, folder, ".yaml");
    if (const auto known = documents.find(whole); known != documents.end()) return known->second;
    // The right side runs first, so a file that fails to parse leaves no blank document behind.
    return documents[whole] = Value(Document::Parse("Assets/" + whole, Need(whole, folder, ".yaml").Text()));
}

Asset<void> Assets::Share(std::type_index type, const AssetFile& file, Loader loader) {
    // Stays valid while the loading below shares further assets, since a `std::map` does not move
    // its entries.
    std::weak_ptr<const void>& known = shared[{type, file.address}];
    if (Asset<void> asset = known.lock()) return asset;

    const ClassInfo* info = FindClass(type);
    if (!loader && !(info && info->readAsset)) throw std::logic_error(fmt::format("{} is no asset type", type.name()));
    // An asset that needs itself, directly or through others, would load without end.
    if (std::ranges::count(loading, file.address)) throw ContentError(file.address + " needs itself");

    loading.push_back(file.address);
    // A `shared_ptr` runs its deleter even for a null pointer, so the address leaves the list on a
    // return and on a throw alike.
    const std::shared_ptr<void> untilReturn(nullptr, [this](void*) { loading.pop_back(); });
    Asset<void> asset = loader ? loader(file) : info->ReadAsset(ReadYaml(file.address));
    known = asset;
    return asset;
}

}  // namespace engine
