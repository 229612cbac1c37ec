#pragma once

#include <filesystem>

#include "platform/DataFolder.h"

namespace platform {

/// A data folder on the disk. It is made when the first file is written.
class DiskFolder : public DataFolder {
public:
    explicit DiskFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::string PathOf(const std::string& name) const override;
    bool Exists(const std::string& name) override;
    std::string Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view contents) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& name) override;

private:
    std::filesystem::path folder;
};

/// The contents of a regular file. Throws at any other kind, and at a file of more bytes than the limit.
std::string ReadFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace platform
