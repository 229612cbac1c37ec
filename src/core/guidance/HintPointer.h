#pragma once

#include "engine/scene/Component.h"

namespace orvex {

/// The arrow of a hint, on an overlay canvas. It follows its target, and stops at the edge of the screen.
class HintPointer : public engine::Component {
public:
    static void Describe(engine::Class<HintPointer>& c);

    /// With `isUI`, the target is on an overlay canvas too.
    void Show(engine::Ref<engine::Object> newTarget, bool isUI);
    void Hide();

private:
    void LateUpdate() override { UpdatePosition(); }
    void UpdatePosition();

    engine::Ref<engine::Object> target;
    bool targetIsUI = false;
};

}  // namespace orvex
