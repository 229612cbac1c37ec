/*
 * Plays a graph of states, layer by layer, on the rig of its object. Each layer keeps a list of
 * runs whose last entry is the current state, and `values` holds one number per graph parameter at
 * the same index. `Prepare` fills both on demand, so code that reads them must come after it. An
 * advance announces pending entries, moves the runs on, takes transitions, announces those, poses
 * if something changed, and makes the clips' calls last. Runs point into states that `graph` owns.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"

namespace engine {

ENGINE_CLASS(Animator);
void Animator::Describe(Class<Animator>& c) {
    c.Base<Animated>()
        .Field("triggers", &Animator::triggers)
        .Field("parameters", &Animator::parameters)
        .Field("clip", &Animator::clip)
        .Shorthand("animate")
        .Field("states", &Animator::states)
        .Field("layers", &Animator::layers)
        .Field("fade", &Animator::fade)
        .Field("keepsState", &Animator::keepsState)
        .Cloned(&Animator::graph)
        .Callable("SetTrigger", &Animator::SetTrigger)
        .Callable("SetBool", &Animator::SetBool)
        .Callable("SetInteger", &Animator::SetInteger)
        .Callable("SetFloat", &Animator::SetFloat);
}

void Animator::Link() {
    rig.optional = optional;
    graph = std::make_shared<StateGraph>(StateGraph::Written{triggers, parameters, clip, states, layers, fade},
                                         GetObject(), rig);
}

void Animator::Disabled() {
    // Emptying `layerRuns` is what makes the next `Prepare` start over. With `hasPosed` false, the
    // first transition after that cuts instead of fading.
    if (keepsState || GetObject().IsShown()) return;
    values.clear();
    layerRuns.clear();
    hasPosed = false;
    isAstir = true;
}

void Animator::Prepare() const {
    // An empty `layerRuns` stands for "not prepared", so the two lists are filled and cleared
    // together.
    if (!layerRuns.empty()) return;
    for (const StateGraph::Parameter& parameter : graph->parameters) values.push_back(parameter.initial);
    // A layer starts in its first state, so it must have at least one.
    for (const StateGraph::Layer& layer : graph->layers) layerRuns.push_back({layer.weight, {{&layer.states.front()}}});
}

float* Animator::FindParameter(const std::string& name) const {
    Prepare();
    const auto found = std::ranges::find(graph->parameters, name, &StateGraph::Parameter::name);
    // The pointer leads into `values`, so it must not be kept past a `Disabled` that clears them.
    if (found != graph->parameters.end()) return &values[found - graph->parameters.begin()];
    log::Error("Animator on {}: {}", GetObject().Path(),
               UnknownNameMessage("parameter", name, NamesOf(graph->parameters)));
    return nullptr;
}

bool Animator::HasLayer(int layer) const {
    Prepare();
    if (layer >= 0 && layer < std::ssize(layerRuns)) return true;
    log::Error("Animator on {}: there is no layer {}", GetObject().Path(), layer);
    return false;
}

void Animator::SetFloat(const std::string& name, float value) {
    // Only a real change marks it astir: 0 to 1 does, 1 to 1 doesn't. The `|=` keeps a mark that
    // was set earlier.
    if (float* parameter = FindParameter(name)) isAstir |= std::exchange(*parameter, value) != value;
}

float Animator::GetFloat(const std::string& name) const {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layerRuns[layer].weight = Clamp01(weight);
    isAstir = true;
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? layerRuns[layer].weight : 0;
}

Animator::Playing Animator::Current(int layer) const {
    if (!HasLayer(layer)) return {};
    const Run& run = layerRuns[layer].runs.back();
    const float length = run.state->clip.Length();
    // A clip without length counts as finished, which also avoids dividing by zero. Time isn't
    // wrapped, so 5 seconds into a 2 second loop gives 2.5.
    return {run.state->name, length > 0 ? static_cast<float>(run.time / length) : 1, length};
}

void Animator::Play(std::string_view name, int layer, float progress) {
    if (!HasLayer(layer)) return;
    const std::vector<StateGraph::State>& known = graph->layers[layer].states;
    const auto state = std::ranges::find(known, name, &StateGraph::State::name);
    if (state == known.end()) {
        log::Error("Animator on {}: {}", GetObject().Path(), UnknownNameMessage("state", name, NamesOf(known)));
        return;
    }
    std::vector<Run>& runs = layerRuns[layer].runs;
    const double time = progress * state->clip.Length();
    // A jump within the current state keeps its mark, so an entry that was already announced isn't
    // announced again, and one still pending stays pending.
    const bool isAnnounced = runs.back().state == &*state && runs.back().isAnnounced;
    // Replacing the whole list ends any fade. As `timeBefore` equals `time`, events that were
    // jumped over don't fire.
    runs = {{.state = &*state, .time = time, .timeBefore = time, .atStart = progress == 0, .isAnnounced = isAnnounced}};
    isAstir = true;
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const StateGraph::Layer& layer : graph->layers) {
        for (const StateGraph::State& state : layer.states) names.push_back(state.name);
    }
    return names;
}

void Animator::Advance(float seconds) {
    AnnounceEntries();
    // Needed again, because a behaviour may just have hidden the object and so emptied the lists.
    Prepare();
    std::vector<int> due;
    for (LayerRuns& layer : layerRuns) MoveOn(layer, seconds, due);
    TakeTransitions();
    AnnounceEntries();
    // An unbound rig is posed even when nothing moved, which is how `Rebind` takes effect.
    if (std::exchange(isAstir, false) || !rig.IsBound()) Pose();
    // Called after the loops over `layerRuns`, since a called method might play a state or hide
    // the object and change them.
    for (const int call : due) rig.Call(call);
}

void Animator::MoveOn(LayerRuns& layer, float seconds, std::vector<int>& due) {
    std::vector<Run>& runs = layer.runs;
    for (Run& run : runs) {
        const StateGraph::State& state = *run.state;
        const double length = state.clip.Length();
        run.timeBefore = run.time;
        // A state with a time parameter follows it and ignores the frame's seconds: .25 on a 4
        // second clip is 1 second in.
        run.time = state.time ? state.time->In(values) * length : run.time + seconds * state.speed.In(values);
        if (!state.clip.Loops()) run.time = std::clamp(run.time, 0., length);
        run.age += seconds;
        isAstir |= run.time != run.timeBefore || runs.size() > 1;
    }
    const auto covering = std::find_if(runs.rbegin(), runs.rend(), [](const Run& run) { return run.age >= run.fade; });
    // Drops the runs before the latest one that has fully faded in. `base()` points one past that
    // run, hence the `- 1`. The first run has to qualify, which it does while time runs forward:
    // it began without a fade or was itself the covering one.
    runs.erase(runs.begin(), covering.base() - 1);

    // Only the current run fires events; those fading out stay silent.
    Run& run = runs.back();
    const double offset = run.state->offset.In(values) * run.state->clip.Length();
    const bool atStart = std::exchange(run.atStart, false);
    for (const int call : run.state->clip.CallsBetween(run.timeBefore + offset, run.time + offset, atStart)) {
        due.push_back(call);
    }
}

bool Animator::IsOpen(const StateGraph::Transition& transition, const Run& run) const {
    for (const auto& [parameter, holds, operand] : transition.conditions) {
        if (!holds(values[parameter], operand)) return false;
    }
    if (!transition.after) return true;
    const double length = run.state->clip.Length();
    // `after` is a share of the clip. With .75 on a 2 second loop and slack aside, a frame from
    // 3.45 to 3.55 gives 2.05, whose remainder .05 is within the step of .1, so it opens. A frame
    // later the remainder is .15 and it is shut until the next lap.
    const double since = run.time + KeyedClip::slack - *transition.after * length;
    if (!run.state->clip.Loops()) return since >= 0;
    // A loop can be left only as it passes that point.
    return since >= 0 && std::fmod(since, length) <= run.time - run.timeBefore + KeyedClip::slack;
}

void Animator::TakeTransitions() {
    // Used up only when every layer has seen them.
    std::vector<int> usedTriggers;
    for (std::size_t i = 0; i < layerRuns.size(); ++i) {
        const StateGraph::Layer& layer = graph->layers[i];
        std::vector<Run>& runs = layerRuns[i].runs;
        // This refers to the graph's state, not to the run, so it stays valid when `push_back`
        // moves the runs.
        const StateGraph::State& current = *runs.back().state;
        const auto take = [&](const StateGraph::Transition& transition, bool isFromAny) {
            if (!IsOpen(transition, runs.back())) return false;
            const std::size_t usedBefore = usedTriggers.size();
            for (const StateGraph::Condition& condition : transition.conditions) {
                if (graph->parameters[condition.parameter].isTrigger) usedTriggers.push_back(condition.parameter);
            }
            const StateGraph::State& next = layer.states[transition.to];
            // Asked for the state that it is in, it starts again only for a trigger, and never breaks a loop.
            if (isFromAny && &next == &current && (usedTriggers.size() == usedBefore || next.clip.Loops()))
                return false;
            runs.push_back({.state = &next, .fade = hasPosed ? transition.fade : 0});
            // The pose follows before the next `MoveOn`, so a state driven by a parameter needs
            // its time now.
            if (next.time) runs.back().time = next.time->In(values) * next.clip.Length();
            return isAstir = true;
        };
        // A transition from any state goes before the state's own, and a layer takes one at most
        // per advance.
        if (std::ranges::any_of(layer.fromAnyState, [&](auto& transition) { return take(transition, true); })) continue;
        std::ranges::any_of(current.transitions, [&](auto& transition) { return take(transition, false); });
    }
    for (const int trigger : usedTriggers) values[trigger] = 0;
}

void Animator::AnnounceEntries() {
    Prepare();
    // By index: a behaviour may play another state, or hide the object.
    for (std::size_t i = 0; i < layerRuns.size(); ++i) {
        Run& run = layerRuns[i].runs.back();
        // Marked before the behaviours hear of it, so one that plays the same state again doesn't
        // cause a second announcement.
        if (std::exchange(run.isAnnounced, true)) continue;
        const std::string& state = run.state->name;
        for (StateBehaviour* behaviour : GetObject().GetAll<StateBehaviour>()) {
            if (!behaviour->IsEnabled() || !behaviour->Watches(state)) continue;
            Guarded(behaviour, [&] { behaviour->StateEntered(*this, static_cast<int>(i)); });
        }
    }
}

void Animator::Pose() {
    frame = rig.RestFrame(GetObject());
    for (const auto& [weight, runs] : layerRuns) {
        if (weight <= 0) continue;
        for (const Run& run : runs) {
            const KeyedClip& played = run.state->clip;
            // Each run starts from what the layers before it gave, so what its clip doesn't key
            // shows them through.
            runFrame = frame;
            played.Sample(run.time + run.state->offset.In(values) * played.Length(), rig, runFrame);
            // A covered run skips `smoothstep`, which is undefined when both edges are 0. At .1 of
            // a .4 second fade the weight is about .16.
            rig.Blend(layerFrame, runFrame, run.age >= run.fade ? 1 : glm::smoothstep(0.f, run.fade, run.age));
        }
        rig.Blend(frame, layerFrame, weight);
    }
    hasPosed = true;
    rig.Apply(frame);
}

}  // namespace engine
