#pragma once

#include <optional>
#include <vector>

#include "core/pieces/IHintable.h"
#include "engine/math/Color.h"
#include "levels/mechanisms/Mechanism.h"

namespace orvex {

class Snap;
class StyleBehaviour;

/// A column of liquid layers: sliders beside the bars mark the borders between them, snap to the bars' edges and keep a
/// bar apart. Each bar takes the colour of its layer. `MixLiquid` raises `Action` with whether the sliders stand as
/// `mixerCombination` asks, and locks them when they do.
class MixerMachine : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<MixerMachine>& c);

    bool hintSeen = false;
    /// Each beside a `Slider`, from the low end up.
    std::vector<engine::Ref<Snap>> mixerSnaps;
    /// From the low end up.
    std::vector<engine::Ref<StyleBehaviour>> mixerBars;
    /// Entry j is for a bar with j sliders below its middle: one more than there are sliders.
    std::vector<engine::Color> mixerColors;
    /// The snap position of each slider.
    std::vector<int> mixerCombination;

    void Init() override;
    void UpdateMixerSliders();
    void MixLiquid();
    /// Slides each to where the combination asks and mixes, unless it is dead or done.
    void Skip() override;
    void HintSeen() { hintSeen = true; }
    bool HintEnabled() const override { return hintSeen && !isComplete; }

    bool isComplete = false;

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;

    float perBarSnapValue = 1;
    bool inited = false;
    /// None until a bar has been given a colour, so that each takes its layer's on the first frame, white or not.
    std::vector<std::optional<engine::Color>> targetColors;
};

}  // namespace orvex
