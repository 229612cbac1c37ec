#pragma once

#include "engine/scene/Scenes.h"

namespace orvex {

/// The base of a manager of which the loaded scenes hold just one.
template <class T>
class MonoSingleton : public engine::Component {
public:
    /// Never makes one. Empty when there is none, or when there are several and none has been found before.
    static engine::Ref<T> Instance() {
        static engine::Ref<T> _instance;
        if (!_instance) {
            const std::vector<T*> all = engine::FindAll<T>(engine::Hidden::Include);
            if (all.size() == 1) _instance = all.front();
        }
        return _instance;
    }
};

}  // namespace orvex
