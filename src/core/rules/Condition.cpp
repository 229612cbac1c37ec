/*
 * Turns trigger texts such as `Dial.Snap == 3` into conditions and checks raised actions against
 * them. Read splits the text and finds the object and the action. If a comparison follows,
 * ReadTest settles which kind of data to compare and stores the operand in the field for that
 * kind. IsActionValid later picks the same field by dataType and hands it to Compare, once sender
 * and action match.
 */
#include "core/rules/Condition.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;
using Kind = Condition::ConditionType;
using Comparison = Condition::CompFunction;

namespace {

// The raised value stands on the left: with `Dial.Snap >= 3`, a raised 4 is tested as 4 >= 3 and
// passes.
template <class T>
bool Compare(const ActionData& data, Comparison comparison, const T& stored) {
    const T* raised = std::get_if<T>(&data);
    if (!raised) return true;
    switch (comparison) {
        case Comparison::Equal: return *raised == stored;
        case Comparison::NotEqual: return *raised != stored;
        case Comparison::Less: return *raised < stored;
        case Comparison::LessOrEqual: return *raised <= stored;
        case Comparison::Greater: return *raised > stored;
        case Comparison::GreaterOrEqual: return *raised >= stored;
    }
    return false;
}

/// The kind of data that an action always comes with; nothing when that is up to whoever raises it.
std::optional<Kind> DataOf(ActionEventType type) {
    using enum ActionEventType;
    switch (type) {
        case Action:
        case Finish: return std::nullopt;
        case Update: return Kind::Float;
        case Snap:
        case AutoComplete:
        case PuzzleComplete:
        case StartTween:
        case FinishTween:
        case Count: return Kind::Int;
        case Collect:
        case ItemUsed:
        case CableConnect: return Kind::String;
        // No operand fits the kind None, so a comparison written for such an action, as in
        // `PointerUp == 1`, ends in ReadTest's failure.
        default: return Kind::None;
    }
}

// The whole text has to be the number. For an int, "3.5" stops at the dot and is refused, though
// number has been set to 3 by then.
template <class Number>
bool Parse(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

/// A test of the wrong kind would pass for every action, so the action's own kind is used where it has one.
void ReadTest(Condition& condition, const std::string& sign, const std::string& operand, const Value& where) {
    // The position in this list is cast to CompFunction, so both must keep the same order: "<=" is
    // at 3, which is LessOrEqual.
    static const std::vector<std::string> signs = {"==", "!=", "<", "<=", ">", ">="};
    const auto comparison = std::ranges::find(signs, sign);
    if (comparison == signs.end()) where.FailUnknown("comparison", sign, signs);
    condition.compareFunction = static_cast<Comparison>(comparison - signs.begin());

    // Each kind is tried on a copy, because a failed parse can leave a value behind, and Equals
    // compares every stored field, not just the one in use.
    const auto store = [&](Kind kind) {
        Condition tried = condition;
        tried.dataType = kind;
        bool fits = false;
        // The assignment is intended: "true" stores true, while "false" stores false and fits
        // through the second half.
        if (kind == Kind::Bool) fits = (tried.boolData = operand == "true") || operand == "false";
        if (kind == Kind::Int) fits = Parse(operand, tried.integerData);
        if (kind == Kind::Float) fits = Parse(operand, tried.floatData);
        if (kind == Kind::String) fits = !(tried.stringData = operand).empty();
        if (fits) condition = tried;
        return fits;
    };
    const std::optional<Kind> kind = DataOf(condition.conditionActionType);
    // With no fixed kind the strictest reading wins: for Action, "true" becomes a bool, "3" an
    // int, "3.5" a float and other text a string. For Update, "3" is stored as a float straight
    // away.
    if (kind ? store(*kind) : store(Kind::Bool) || store(Kind::Int) || store(Kind::Float) || store(Kind::String))
        return;
    where.Fail(
        fmt::format("the data of {} cannot be compared with '{}'", EnumName(condition.conditionActionType), operand));
}

}  // namespace

bool Condition::IsActionValid(const Dispatcher& dispatcher, ActionEventType type, const ActionData& data) const {
    if (!ListensTo(dispatcher, type)) return false;
    switch (dataType) {
        case Kind::String: return Compare(data, compareFunction, stringData);
        case Kind::Int: return Compare(data, compareFunction, integerData);
        case Kind::Float: return Compare(data, compareFunction, floatData);
        case Kind::Bool: return Compare(data, compareFunction, boolData);
        default: return true;
    }
}

bool Condition::Equals(const Condition& other) const {
    return dataType == other.dataType && floatData == other.floatData && integerData == other.integerData &&
           boolData == other.boolData && stringData == other.stringData;
}

void Condition::Read(const Value& value) {
    std::string trigger, sign, operand;
    std::istringstream words(value.Text());
    // The operand is the rest of the line, so it may contain spaces: `Collect == red key` gives
    // "red key".
    std::getline(words >> trigger >> sign >> std::ws, operand);

    // The last dot separates the action, so what stands before it may contain dots itself. Without
    // a dot, npos + 1 wraps to 0 and the whole trigger is taken as the action.
    const std::size_t dot = trigger.rfind('.');
    conditionDispatcher =
        RefOn<Dispatcher>(value, value.FindObject(dot == trigger.npos ? "self" : trigger.substr(0, dot)));
    conditionActionType = EnumNamed<ActionEventType>(trigger.substr(dot + 1), value);
    if (!sign.empty()) ReadTest(*this, sign, operand, value);
}

void Condition::Remap(const CloneMap& copies) {
    // The qualification is needed, since this method's own name hides the engine's function.
    engine::Remap(conditionDispatcher, copies);
}

}  // namespace orvex
