#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Object;
}

namespace orvex {

/// Writes a room that the authoring tools have put together as a level scene, in the form that a designer would have
/// written by hand: each object that the tools made from a template as one line with `use:`, what the tools changed
/// in those as overrides, the objects that they made bare in full, the pieces' views as `view:`, and the rules that
/// they added as `rules:`. Loading the file gives the room again.
///
/// A level file is checked as every room is (`RoomCheck`), which a room that is still being put together is not.
/// The room must itself have been made by `SceneTools` from a template, such as `Paths::LEVEL_TEMPLATE`. Fields are
/// written when they are of the kinds that content writes most (flags, numbers, texts, vectors, colours, references,
/// and lists and records of them); a rule that is still waiting for what starts it cannot be written, and is left out
/// with a line in the authoring log.
class LevelWriter {
public:
    /// Throws `std::runtime_error` for a room that the tools did not make.
    static std::string Write(const engine::Object& room);
    static void Save(const engine::Object& room, const std::filesystem::path& file);
};

}  // namespace orvex
