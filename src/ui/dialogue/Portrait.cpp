/*
 * Compares the speaker of each dialogue line with the id stored by `Init` and gives the animator
 * the result, so a line by one speaker also ends the talking of another.
 */
#include "ui/dialogue/Portrait.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Class.h"
#include "ui/dialogue/Dialogue.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Portrait);
void Portrait::Describe(Class<Portrait>& c) {
    c.Field("animator", &Portrait::animator).Required();
}

void Portrait::Init(const std::string& id) {
    characterId = id;
    Dialogue::OnDialogueLine.Add(this, &Portrait::OnDialogueLine);
}

void Portrait::OnDialogueLine(const std::string& speakerId) {
    animator->SetBool("Talk", speakerId == characterId);
}

ENGINE_CLASS(Radio);
void Radio::Describe(Class<Radio>& c) {
    c.Base<Portrait>().Field("screens", &Radio::screens);
}

void Radio::Init(const std::string& id, int screenId) {
    Portrait::Init(id);
    SetScreen(screenId);
}

void Radio::SetScreen(int id) {
    // Sets every screen, so the face shown before goes dark as the new one lights: with three
    // screens, id 1 gives false, true, false.
    for (int index = 0; const Ref<Object>& screen : screens) screen->SetActive(index++ == id);
}

}  // namespace orvex
