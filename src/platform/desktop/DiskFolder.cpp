/*
 * Keeps the game's files under one folder, using C streams for contents and std::filesystem for
 * the rest. Failed opens, reads and writes become exceptions that carry the path. Write pushes its
 * bytes to the disk before returning, which Replace in the base class relies on when it renames
 * the temporary file over the old one.
 */
#include "platform/desktop/DiskFolder.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t largestFile = 16 << 20;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Reads errno, so it must directly follow the C call that it checks.
void Check(bool worked, const fs::path& path) {
    if (!worked) throw std::system_error(errno, std::generic_category(), path.string());
}

File Open(const fs::path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    Check(file != nullptr, path);
    return file;
}

}  // namespace

std::string ReadFile(const fs::path& path, std::size_t limit) {
    const std::uintmax_t size = fs::file_size(path);
    // Refused before any memory is set aside for the contents.
    if (size > limit) throw std::system_error(std::make_error_code(std::errc::file_too_large), path.string());
    std::string contents(size, '\0');
    const File file = Open(path, "rb");
    // Cuts the text to what was really read, in case the file has shrunk since it was measured.
    contents.resize(std::fread(contents.data(), 1, size, file.get()));
    Check(!std::ferror(file.get()), path);
    return contents;
}

std::string DiskFolder::PathOf(const std::string& name) const {
    return folder / name;
}

bool DiskFolder::Exists(const std::string& name) {
    return fs::exists(folder / name);
}

std::string DiskFolder::Read(const std::string& name) {
    return ReadFile(folder / name, largestFile);
}

void DiskFolder::Write(const std::string& name, std::string_view contents) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    const File file = Open(path, "wb");
    // Written as a single item, so 1 means that all of it was taken. Empty contents would return
    // 0, and skip the call.
    Check(contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1, path);
    // The order matters: fflush hands C's buffer to the system, and fsync then sends that to the
    // disk.
    Check(std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0, path);
}

void DiskFolder::Move(const std::string& from, const std::string& to) {
    fs::rename(folder / from, folder / to);
}

void DiskFolder::Delete(const std::string& name) {
    fs::remove(folder / name);
}

}  // namespace platform
