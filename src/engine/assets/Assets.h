#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Value.h"
#include "engine/scene/World.h"

namespace engine {

struct AssetFile {
    /// "UI/Icons/Key.svg"
    std::string address;
    std::filesystem::path path;

    /// Written by hand, and no larger than this: a hundred times the largest room, so that a file made by mistake is
    /// refused before it takes minutes to read.
    static constexpr std::uintmax_t maxTextBytes = 8 << 20;

    std::string Contents() const;
    /// The same, for a file of text; one above `maxTextBytes` is a `ContentError` that names it.
    std::string Text() const;
};

/// Finds and loads content. An asset's address is its path within the content folders, with or without "Assets/" before
/// it and its type's extension after it.
///
/// An asset type is either a registered, described class, which is read from YAML, or has
/// `static Asset<T> Load(const AssetFile&)`. It may have a constant `extension` (else ".yaml"), and a constant `folder`
/// that its addresses can leave out.
class Assets {
public:
    /// Assets/ and Baked/ of the running program, whether it is installed or in its build folder.
    static std::vector<std::filesystem::path> ProgramFolders();

    /// Where several folders hold an address, the first wins.
    explicit Assets(std::vector<std::filesystem::path> folders = ProgramFolders());

    /// One copy is shared for as long as anyone holds it. Throws `ContentError`.
    template <class T>
    Asset<T> Load(std::string_view address) {
        Loader loader = nullptr;
        if constexpr (requires(AssetFile file) { T::Load(file); }) {
            loader = [](const AssetFile& file) -> Asset<void> { return T::Load(file); };
        }
        std::string_view folder;
        std::string_view extension = ".yaml";
        if constexpr (requires { std::string_view(T::folder); }) folder = T::folder;
        if constexpr (requires { std::string_view(T::extension); }) extension = T::extension;
        return std::static_pointer_cast<const T>(Share(typeid(T), Need(address, folder, extension), loader));
    }

    /// Delivers in a later frame, unless the owner has gone by then. A failure is logged and delivers null.
    template <class T>
    void Request(Owner owner, std::string address, std::function<void(Asset<T>)> deliver) {
        World::Current().Post(owner, [=, this] { deliver(LoadOrLog<T>(address)); });
    }

    /// The same for several, such as `InFolder` or `Labelled` give. Those that fail are left out.
    template <class T>
    void RequestAll(Owner owner, std::vector<std::string> addresses,
                    std::function<void(std::vector<Asset<T>>)> deliver) {
        World::Current().Post(owner, [=, this] {
            std::vector<Asset<T>> assets;
            for (const std::string& address : addresses) {
                if (Asset<T> asset = LoadOrLog<T>(address)) assets.push_back(std::move(asset));
            }
            deliver(std::move(assets));
        });
    }

    /// The addresses in and below a folder that end in `extension`, sorted.
    std::vector<std::string> InFolder(std::string_view folder, std::string_view extension = {}) const;
    /// The addresses of the files and folders that Settings/Labels.yaml lists under a label.
    std::vector<std::string> Labelled(std::string_view label);

    /// Takes a whole address. One that leads out of the content folders is never found.
    std::optional<AssetFile> Find(std::string_view address) const;
    /// Throws `ContentError`, with the nearest address that exists.
    AssetFile Need(std::string_view address, std::string_view folder = {}, std::string_view extension = {}) const;
    /// A file is parsed only once.
    Value ReadYaml(std::string_view address, std::string_view folder = {});

private:
    using Loader = Asset<void> (*)(const AssetFile&);

    template <class T>
    Asset<T> LoadOrLog(const std::string& address) {
        Asset<T> asset;
        Guarded(nullptr, [&] { asset = Load<T>(address); });
        return asset;
    }
    Asset<void> Share(std::type_index type, const AssetFile& file, Loader loader);

    std::vector<std::filesystem::path> folders;
    std::map<std::string, Value, std::less<>> documents;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> shared;
    std::vector<std::string> loading;
};

}  // namespace engine
