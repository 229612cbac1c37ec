#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/level/Level.h"
#include "core/rules/ActionEventType.h"
#include "support/game/RunningGameTest.h"

namespace orvex {
class Dispatcher;
}

namespace support {

/// A test of one level's script in a room of a few objects, with the whole game round it.
class ScriptTest : public RunningGameTest, public engine::Referent {
protected:
    /// Builds the room of that level and goes there: `script` is the map of the script's fields, `objects` the
    /// room's entries, each a line indented by two.
    void Enter(int levelId, std::string_view script, std::string_view objects);

    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).Get<T>();
    }
    /// The room's top object, which carries the script.
    template <class L>
    L& Script() const {
        return dynamic_cast<L&>(*level.Get());
    }

    /// The results that the script has raised since the last call, as "Action", "Action 3" or "Finish true".
    std::vector<std::string> Actions();

    engine::Ref<orvex::Level> level;

private:
    void Note(orvex::Dispatcher& sender, orvex::ActionEventType type, const orvex::ActionData& data);

    std::vector<std::string> actions;
};

}  // namespace support
