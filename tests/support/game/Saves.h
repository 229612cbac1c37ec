#pragma once

#include <string>
#include <string_view>

namespace support {

/// The contents of a file in tests/core/save/samples/.
std::string SampleSave(std::string_view name);

/// Starts the model as the game does, from whatever is in the current data folder.
void StartModel();

}  // namespace support
