#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/settings/SceneSetting.h"
#include "engine/assets/Assets.h"
#include "support/WorldTest.h"

namespace support {

/// Writes puzzle boards, each to a file of its own, and tells what the loader makes of them.
class BoardLoaderTest : public WorldTest {
protected:
    /// What the loader says of a board of that setting class whose lines follow its class and an id of 9, or
    /// "nothing" when it takes the board.
    std::string LoaderSays(std::string_view settingClass, std::string_view lines) {
        lastAddress = fmt::format("Settings/Bad{}.yaml", written++);
        Write(lastAddress, fmt::format("class: {}\ndifficultyId: 9\n{}", settingClass, lines));
        try {
            engine::The<engine::Assets>().Load<orvex::PuzzleDifficultySetting>(lastAddress);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing";
    }

    /// Where the last board went, which the loader's messages name.
    std::string lastAddress;

private:
    int written = 0;
};

}  // namespace support
