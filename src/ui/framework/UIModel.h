#pragma once

#include "engine/scene/Component.h"

namespace orvex {

/// Marks a 3D object that is shown inside the interface: the interface's camera draws it, and only its lights reach it.
class UIModel : public engine::Component {
public:
    static void Describe(engine::Class<UIModel>& c);

    static constexpr int lightLayer = 6;

    /// Does the same for any object, with all that is below it by now.
    static void Adopt(engine::Object& object);

protected:
    void Created() override { Adopt(GetObject()); }
};

}  // namespace orvex
