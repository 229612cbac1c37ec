#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace orvex {

/// A speaker on the stage. Its animator's "Talk" is true while one of that speaker's lines is shown.
class Portrait : public engine::Component {
public:
    static void Describe(engine::Class<Portrait>& c);

    void Init(const std::string& characterId);

private:
    void OnDialogueLine(const std::string& speakerId);

    engine::Ref<engine::Animator> animator;
    std::string characterId;
};

/// Stands in for a speaker who is far away, and shows that speaker's face.
class Radio : public Portrait {
public:
    static void Describe(engine::Class<Radio>& c);

    /// `screenId` is the speaker's place in the cast; at -1 no screen shows.
    void Init(const std::string& characterId, int screenId);

private:
    void SetScreen(int id);

    /// One for each of the cast, in its order.
    std::vector<engine::Ref<engine::Object>> screens;
};

}  // namespace orvex
