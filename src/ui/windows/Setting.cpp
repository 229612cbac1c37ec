/*
 * Keeps a row's label in step with its chosen option: Toggle and SetOption change the position,
 * and UpdateText rebuilds the line.
 */
#include "ui/windows/Setting.h"

#include <algorithm>

#include "engine/scene/Class.h"
#include "ui/framework/LocalizedText.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(Setting);
void Setting::Describe(Class<Setting>& c) {
    c.Field("text", &Setting::text).Required();
    c.Field("textId", &Setting::textId)
        .Field("optionTexts", &Setting::optionTexts)
        .Field("textsUseId", &Setting::textsUseId);
}

void Setting::Assemble(const engine::Value& source) {
    if (!textsUseId) return;
    // Literal options are no keys, so only keys are checked.
    for (const std::string& key : optionTexts) TextKey::Check(key, source);
}

int Setting::Toggle() {
    // Wraps around: with three options, position 2 goes on to (2 + 1) % 3 = 0.
    SetOption((value + 1) % static_cast<int>(optionTexts.size()));
    return value;
}

void Setting::SetOption(int option) {
    value = std::clamp(option, 0, static_cast<int>(optionTexts.size()) - 1);
    UpdateText();
}

void Setting::UpdateText() {
    const std::string& option = optionTexts.at(value);
    text->SetText(Language::GetText(textId.id) + (textsUseId ? Language::GetText(option) : option));
}

}  // namespace orvex
