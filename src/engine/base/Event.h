#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A multicast event. Raising is synchronous and re-entrant, and calls the handlers that were there when it began, in
/// the order they were added. A subscription ends with its receiver. What a handler throws reaches the raiser.
template <class... Args>
class Event {
public:
    /// Adding a handler twice calls it twice.
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method) {
        Append({receiver, IdOf(method), [=](Args... args) { (receiver->*method)(args...); }});
    }
    void Add(void (*function)(Args...)) { Append({nullptr, IdOf(function), function}); }
    /// A lambda has no identity, so it stays until its owner ends or `RemoveAll` is called.
    void Add(const Referent* owner, std::function<void(Args...)> handler) { Append({owner, {}, std::move(handler)}); }

    /// Removes the latest subscription of that handler, if there is one.
    template <class Method>
    void Remove(const Referent* receiver, Method method) {
        std::vector<Handler> kept = Living();
        for (auto handler = kept.end(); handler != kept.begin();) {
            if (!(--handler)->owner.Is(receiver) || handler->id != IdOf(method)) continue;
            kept.erase(handler);
            break;
        }
        Keep(std::move(kept));
    }
    void Remove(void (*function)(Args...)) { Remove(nullptr, function); }
    void RemoveAll(const Referent* receiver) {
        std::vector<Handler> kept = Living();
        std::erase_if(kept, [&](const Handler& handler) { return handler.owner.Is(receiver); });
        Keep(std::move(kept));
    }

    void Raise(Args... args) const {
        // Holding the list keeps it whole even if a handler changes or destroys this event.
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.owner.IsGone()) handler.call(args...);
        }
    }

private:
    using Id = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Owner owner;
        Id id;
        std::function<void(Args...)> call;
    };

    template <class Function>
    static Id IdOf(Function function) {
        static_assert(sizeof function <= sizeof(Id));
        Id id{};
        std::memcpy(id.data(), &function, sizeof function);
        return id;
    }

    std::vector<Handler> Living() const {
        std::vector<Handler> living = handlers ? *handlers : std::vector<Handler>();
        std::erase_if(living, [](const Handler& handler) { return handler.owner.IsGone(); });
        return living;
    }
    void Append(Handler handler) {
        std::vector<Handler> all = Living();
        all.push_back(std::move(handler));
        Keep(std::move(all));
    }
    void Keep(std::vector<Handler> all) { handlers = std::make_shared<const std::vector<Handler>>(std::move(all)); }

    std::shared_ptr<const std::vector<Handler>> handlers;
};

}  // namespace engine
