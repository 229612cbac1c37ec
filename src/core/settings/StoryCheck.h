#pragma once

#include <string>
#include <vector>

namespace orvex {

class SceneSettings;

/// Each scene owns a hundred dialogue ids, so that a room's dialogues never meet another's: level N the ids from
/// N × 100, the first of which is its opening dialogue, and cinematic N those from 20000 + N × 100.
struct DialogueIds {
    static constexpr int perScene = 100;
    static constexpr int firstOfCinematics = 20000;

    static int First(int sceneId, bool cinematic) { return (cinematic ? firstOfCinematics : 0) + sceneId * perScene; }
    static bool Owns(int sceneId, bool cinematic, int dialogueId) {
        const int first = First(sceneId, cinematic);
        return dialogueId >= first && dialogueId < first + perScene;
    }
};

/// What holds only across files, so that no single file's loading can see it: the chapter map's places for the cards
/// of each chapter, and every dialogue's id and lines. Each mistake names its file, and its line where it has one.
std::vector<std::string> CheckStory(const SceneSettings& story);

}  // namespace orvex
