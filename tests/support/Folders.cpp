/*
 * Resolves paths in the source tree and keeps a uniquely named temporary folder for as long as its
 * object lives.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

fs::path TestsPath(std::string_view relative) {
    return fs::path(TESTS_DIR) / relative;
}

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern must be a mutable string.
    std::string pattern = fs::temp_directory_path() / "lanternfall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path, ignored);
}

void TempFolder::Write(std::string_view relative, std::string_view contents) const {
    const fs::path file = path / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the contents can be read on
    // return.
    std::ofstream(file, std::ios::binary) << contents;
}

}  // namespace support
