#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Coroutine.h"

namespace engine {

template <class T>
class Class;
class ClassInfo;
class Object;
class Value;
enum class Keep;

/// The handle of a started coroutine.
class Routine {
public:
    struct State;

    Routine() = default;
    explicit Routine(State& state);

    bool IsRunning() const;
    /// One that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<State> state;
};

/// A piece of behaviour or data on an object. A subclass overrides the hooks it needs, and describes itself (see
/// Class.h) so that content can use it. What a hook throws is logged, and the game carries on.
class Component : public Referent {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }
    /// Null for a class that was never registered.
    const ClassInfo* GetClass() const;
    std::string_view ClassName() const;

    /// Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown: between its `Enabled` and `Disabled` hooks.
    bool IsRunning() const { return running; }

    /// True when it never moves, hides or restyles its object, whose shapes may then be merged into the scenery.
    virtual bool IsPassive() const { return false; }

    /// Takes it off its object at the end of the frame.
    void Destroy();

    /// Calls `work` after `delay` seconds of game time, never at once. Calls of one name stack. They keep running
    /// while the object is hidden, and end with this component.
    void CallLater(std::string_view name, float delay, std::function<void()> work);
    /// The same, and then again every `period` seconds, at most once a frame.
    void CallRepeatedly(std::string_view name, float delay, float period, std::function<void()> work);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs it to its first wait at once. It stops for good when the object is hidden, and does not start on a hidden
    /// one.
    Routine StartCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

protected:
    /// When it was built from content (not on clones): after every field of its file has been read and before any other
    /// hook. The last moment to find objects so that they count as referenced.
    virtual void Link() {}
    /// The same, once all are linked: parents first, hidden objects too. The place for bookkeeping, and for checks that
    /// end in `source.Fail`.
    virtual void Assemble(const Value& /*source*/) {}
    /// After every `Assemble` hook of its file.
    virtual void Assembled() {}
    /// When its object, or one above it, has been put into a scene or given another parent there; hidden objects too.
    virtual void Reparented(Keep /*keep*/) {}
    /// Once, when its object is first shown, enabled or not.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before its first update and after the created hooks of all that came with it.
    virtual void Started() {}
    virtual void PhysicsStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Disabled() {}
    /// Once, if it was created. Whatever is destroyed in the same frame can still be read.
    virtual void Destroyed() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class ObjectBuilder;

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool listed = false;
    bool tornDown = false;
};

}  // namespace engine
