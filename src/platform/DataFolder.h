#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The folder in which the game keeps what lasts between runs. Files are named by their path within it, and every
/// failure throws. Different files may be used from different threads.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    /// Where the file is, for messages.
    virtual std::string PathOf(const std::string& name) const = 0;

    virtual bool Exists(const std::string& name) = 0;
    virtual std::string Read(const std::string& name) = 0;
    /// Creates or overwrites the file. It is on the disk when this returns.
    virtual void Write(const std::string& name, std::string_view contents) = 0;
    /// Renames in one step, replacing any file of the new name.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    /// A file that isn't there is no failure.
    virtual void Delete(const std::string& name) = 0;

    /// Writes by way of a temporary file, so that the file is never half written.
    void Replace(const std::string& name, std::string_view contents) {
        Write(name + ".temp", contents);
        Move(name + ".temp", name);
    }
};

}  // namespace platform
