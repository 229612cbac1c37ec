#pragma once

#include <string>
#include <vector>

#include "core/settings/TextTable.h"
#include "engine/scene/Component.h"

namespace orvex {

class LocalizedText;

/// A row of the settings window: a label, and one of a ring of options.
class Setting : public engine::Component {
public:
    static void Describe(engine::Class<Setting>& c);

    /// Goes on to the next option, and returns its position.
    int Toggle();
    /// The nearest that there is.
    void SetOption(int option);
    void UpdateText();
    int Value() const { return value; }

    /// Keys, or without `textsUseId` literals.
    std::vector<std::string> optionTexts;

private:
    void Assemble(const engine::Value& source) override;

    TextKey textId;
    engine::Ref<LocalizedText> text;
    bool textsUseId = true;

    int value = 0;
};

}  // namespace orvex
