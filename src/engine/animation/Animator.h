#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/StateGraph.h"

namespace engine {

/// Plays the clips of states, and goes from one to another as its parameters say. What the current states don't key
/// returns to rest. Switching it off pauses it; hiding its object resets it.
///
/// A parameter, state or layer that it doesn't have is logged as an error, and the call does nothing.
class Animator : public Animated {
public:
    static void Describe(Class<Animator>& c);

    /// Where a layer stands.
    struct Playing {
        std::string_view state;
        /// 0 at the start of the clip and 1 at its end; it counts on over loops.
        float progress = 0;
        /// Of the clip, in seconds.
        float length = 0;
    };

    /// Keeps its states and parameters while its object is hidden.
    bool keepsState = false;

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    int GetInteger(const std::string& name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(const std::string& name) const;

    /// How far a layer covers those before it, in 0..1.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// During a cross-fade, the state that it leads to.
    Playing Current(int layer = 0) const;
    /// Cuts to a state. Within the current one it only jumps, which doesn't count as entering.
    void Play(std::string_view state, int layer = 0, float progress = 0);
    /// Of all its layers.
    std::vector<std::string> StateNames() const;

    void Advance(float seconds) override;

protected:
    void Link() override;
    void Disabled() override;

private:
    /// A state that is being played.
    struct Run {
        const StateGraph::State* state;
        /// Seconds into its clip, now and a frame ago, without its offset.
        double time = 0;
        double timeBefore = 0;
        /// Seconds that it takes to cover the runs before it, and how many of them have passed.
        float fade = 0;
        float age = 0;
        bool atStart = true;
        bool isAnnounced = false;
    };

    struct LayerRuns {
        float weight;
        /// The last is the current one; those before it are fading out.
        std::vector<Run> runs;
    };

    void Prepare() const;
    bool HasLayer(int layer) const;
    float* FindParameter(const std::string& name) const;

    void MoveOn(LayerRuns& layer, float seconds, std::vector<int>& due);
    void TakeTransitions();
    bool IsOpen(const StateGraph::Transition& transition, const Run& run) const;
    void AnnounceEntries();
    void Pose();

    // As content wrote them; `Link` makes the graph of them.
    std::vector<std::string> triggers;
    NamedValues parameters;
    Value clip;
    NamedValues states;
    NamedValues layers;
    float fade = 0;

    std::shared_ptr<const StateGraph> graph = std::make_shared<StateGraph>();

    // Filled on first use, which may come before any hook: code sets up a hidden clone and then shows it.
    mutable std::vector<float> values;
    mutable std::vector<LayerRuns> layerRuns;
    bool hasPosed = false;
    /// False while posing again would change nothing.
    bool isAstir = true;
    Rig::Frame frame;
    Rig::Frame layerFrame;
    Rig::Frame runFrame;
};

}  // namespace engine
