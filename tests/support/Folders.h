#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A path within tests/ of the source tree.
std::filesystem::path TestsPath(std::string_view relative);

/// A fresh folder that is removed again with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file, making the folders on the way.
    void Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path path;
};

}  // namespace support
