#pragma once

#include <string>
#include <vector>

#include "core/pieces/IHintable.h"
#include "core/settings/MissionSetting.h"
#include "levels/drag/IDragComponent.h"
#include "levels/mechanisms/Mechanism.h"

namespace engine {
class Text;
}

namespace orvex {

class BaseComponent;
class Rotator;
class Snap;

/// What one piece of a combination lock shows. It sits on the piece's object.
class CombinationSymbolBase : public engine::Component {
public:
    static void Describe(engine::Class<CombinationSymbolBase>&) {}

    virtual int Symbol() const = 0;
    virtual void SetSymbol(int symbol) = 0;
    /// The lock calls it when its piece says that it has changed.
    virtual void OnUpdate() = 0;
    /// Whether it can ever come to show that symbol.
    virtual bool CanShow(int symbol) const = 0;
};

/// A dial that snaps to its symbols, spread evenly round a whole turn. `initialSymbol` is one of `symbols`.
class RotatorSymbol : public CombinationSymbolBase, public IDragComponent {
public:
    static void Describe(engine::Class<RotatorSymbol>& c);

    int initialSymbol = 0;
    std::vector<int> symbols;

    void Init() override;
    int Symbol() const override;
    /// Nothing for a symbol that it lacks.
    void SetSymbol(int symbol) override;
    void OnUpdate() override {}
    bool CanShow(int symbol) const override;

private:
    void Assemble(const engine::Value& source) override;

    engine::Ref<Snap> snap;
};

/// A dial with two faces that turns without end: each half turn brings the next symbol round. Of its
/// `symbolObjects`, one for each symbol, it shows only the two on its faces, so they take turns on the front and back.
/// It cannot be set, so its lock cannot be skipped onto its symbol.
class RotatorSymbolDynamic : public CombinationSymbolBase, public IDragComponent {
public:
    static void Describe(engine::Class<RotatorSymbolDynamic>& c);

    /// An index into `symbols`, shown at the angle that content gives the dial.
    int initialSymbol = 0;
    std::vector<int> symbols;
    bool increaseDirection = true;
    std::vector<engine::Ref<engine::Object>> symbolObjects;

    void Init() override;
    int Symbol() const override { return symbols[currentSymbolIndex]; }
    void SetSymbol(int) override {}
    void OnUpdate() override;
    bool CanShow(int symbol) const override;

    int currentSymbolIndex = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;
    void ShowFaces() const;
    int Wrapped(int index) const;

    engine::Ref<Rotator> rotator;
    /// Where it showed `initialSymbol`.
    float startAngle = 0;
    float lastAngleToCheck = 0;
    float lastFrameAngle = 0;
    int activeSymbolObject = 0;
    int nextIndex = 0;
};

/// A wheel of words or letters that moves on by one at each tap. `initialSymbol` is an index into `symbols`.
class TextSymbol : public CombinationSymbolBase {
public:
    static void Describe(engine::Class<TextSymbol>& c);

    engine::Ref<engine::Text> text;
    int initialSymbol = 0;
    std::vector<std::string> symbols;

    int Symbol() const override { return currentSymbol; }
    void SetSymbol(int symbol) override;
    void OnUpdate() override;
    bool CanShow(int symbol) const override { return symbol >= 0 && symbol < std::ssize(symbols); }

    int currentSymbol = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override { SetSymbol(initialSymbol); }
    void ShowText() const;
};

/// A code lock: a row of pieces, each showing a symbol. It raises `Action` with true once every piece shows its part
/// of the `combination`, and with false should that be spoilt while the pieces are still usable.
class CombinationLock : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<CombinationLock>& c);

    bool disableOnComplete = true;
    /// One symbol for each of the `components`, in order.
    std::vector<int> combination;
    /// Each has a `CombinationSymbolBase` beside it.
    std::vector<engine::Ref<BaseComponent>> components;
    /// The action by which a piece says that it shows another symbol.
    ActionEventType componentAction = ActionEventType::Snap;
    bool hintSeen = false;
    MissionObjectType objectType = MissionObjectType::None;

    void Init() override;
    void SymbolChanged(IntArgument symbol);
    void HintSeen() { hintSeen = true; }
    void Skip() override;
    bool HintEnabled() const override;
    /// The first piece that shows the wrong symbol.
    engine::Ref<BaseComponent> HintPiece() const override;

    bool unlocked = false;

private:
    void Assemble(const engine::Value& source) override;
    void Unlock(bool flag);

    std::vector<engine::Ref<CombinationSymbolBase>> symbols;
};

}  // namespace orvex
