#include <fmt/core.h>

#include "engine/canvas/Button.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"

namespace driver {
namespace {

/// For test scenes: makes a button's caption count its clicks.
class ClickCounter : public engine::Component {
public:
    static void Describe(engine::Class<ClickCounter>& c) { c.Requires<engine::Button>(); }

protected:
    void Created() override { GetObject().Get<engine::Button>()->OnClick.Add(this, &ClickCounter::Count); }

private:
    void Count() { GetObject().GetInTree<engine::Text>()->text = fmt::format("Clicks: {}", ++clicks); }

    int clicks = 0;
};

ENGINE_CLASS(ClickCounter);

}  // namespace
}  // namespace driver
