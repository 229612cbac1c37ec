/*
 * Maps the game's types to the class and member names of the save file, and declares the functions
 * that convert between the two. A Stored gives a type's name and, for a record, the tuple of
 * fields that ForEachField walks, so the encoder and the decoder share one list. The concepts
 * Record and Enumeration choose the overloads on both sides. DecodeTable splits a graph into
 * entries, DecodeValue decodes an entry once its type is known, and EncodeTable goes the other
 * way.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/save/SaveTable.h"
#include "core/save/nrbf/Graph.h"

/// How the game's values look in the save file's object graph. Saves on players' devices depend on every name here.
namespace orvex::save_format {

// In the generic names below, the number after the backquote is how many type arguments the class
// takes. The encoder appends them in brackets.
constexpr std::string_view tableClass = "System.Collections.Hashtable";
constexpr std::string_view listClass = "System.Collections.Generic.List`1";
constexpr std::string_view dictionaryClass = "System.Collections.Generic.Dictionary`2";

// Both template arguments are deduced, so the field id of MissionData gives a Field<MissionData,
// int>.
template <class Record, class T>
struct Field {
    std::string_view name;
    T Record::*member;
};

/// The stored name of a type and, for a record, its fields in their stored order.
template <class T>
struct Stored;

// Integers and texts need a name because they occur as type arguments. Flags and floats have none,
// so a list of them doesn't compile until one is added.
template <>
struct Stored<int> {
    static constexpr std::string_view name = "System.Int32";
};

template <>
struct Stored<std::string> {
    static constexpr std::string_view name = "System.String";
};

template <>
struct Stored<BodyPart> {
    static constexpr std::string_view name = "Orvex.BodyPart";
};

template <>
struct Stored<LevelType> {
    static constexpr std::string_view name = "Orvex.LevelType";
};

template <>
struct Stored<CurrencyType> {
    // The plus sign marks a type that is nested in another.
    static constexpr std::string_view name = "Orvex.InGameCurrency+CurrencyType";
};

template <>
struct Stored<FragmentData> {
    static constexpr std::string_view name = "Orvex.FragmentData";
    // This order becomes that of the members in a newly written class. Reading needs each of the
    // names: a field added here is absent from earlier saves, so MemberOf throws and
    // SaveTable::Claim drops the whole value.
    static constexpr std::tuple fields{Field{"id", &FragmentData::id}, Field{"levelId", &FragmentData::levelId},
                                       Field{"used", &FragmentData::used}};
};

template <>
struct Stored<MissionData> {
    static constexpr std::string_view name = "Orvex.MissionData";
    static constexpr std::tuple fields{Field{"id", &MissionData::id}, Field{"actionCount", &MissionData::actionCount},
                                       Field{"claimed", &MissionData::claimed}};
};

template <>
struct Stored<CharacterPart> {
    static constexpr std::string_view name = "Orvex.CharacterPart";
    static constexpr std::tuple fields{Field{"type", &CharacterPart::type}, Field{"id", &CharacterPart::id}};
};

template <>
struct Stored<CharacterPartData> {
    static constexpr std::string_view name = "Orvex.CharacterPartData";
    static constexpr std::tuple fields{Field{"part", &CharacterPartData::part},
                                       Field{"isSeen", &CharacterPartData::isSeen}};
};

template <>
struct Stored<LevelStarsData> {
    static constexpr std::string_view name = "Orvex.LevelStarsData";
    static constexpr std::tuple fields{Field{"levelId", &LevelStarsData::levelId},
                                       Field{"stars", &LevelStarsData::stars},
                                       Field{"levelType", &LevelStarsData::levelType}};
};

template <>
struct Stored<DailyChallengeData> {
    static constexpr std::string_view name = "Orvex.DailyChallengeData";
    static constexpr std::tuple fields{
        Field{"id", &DailyChallengeData::id}, Field{"completedItems", &DailyChallengeData::completedItems},
        Field{"claimed", &DailyChallengeData::claimed}, Field{"rewardId", &DailyChallengeData::rewardId}};
};

template <>
struct Stored<ArcadeGameData> {
    static constexpr std::string_view name = "Orvex.ArcadeGameData";
    static constexpr std::tuple fields{Field{"gameId", &ArcadeGameData::gameId},
                                       Field{"lastCompletedDifficulty", &ArcadeGameData::lastCompletedDifficulty},
                                       Field{"lastRedeemedPack", &ArcadeGameData::lastRedeemedPack}};
};

template <>
struct Stored<CharacterState> {
    static constexpr std::string_view name = "Orvex.CharacterState";
    static constexpr std::tuple fields{
        Field{"headId", &CharacterState::headId}, Field{"upperBodyId", &CharacterState::upperBodyId},
        Field{"lowerBodyId", &CharacterState::lowerBodyId}, Field{"primaryColorId", &CharacterState::primaryColorId},
        Field{"secondaryColorId", &CharacterState::secondaryColorId}};
};

// Enumerations, integers and texts have a Stored without fields and don't match. A type with no
// Stored at all is simply not a Record, and causes no error here.
template <class T>
concept Record = requires {
    Stored<T>::fields;
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Calls `visit(name, value)` for each field.
template <class T>
void ForEachField(T& record, auto visit) {
    // The record is const in the encoder, while Stored is defined for the plain type. The comma
    // fold keeps the tuple's order, so MissionData visits id, actionCount, then claimed.
    std::apply([&](auto... field) { (visit(field.name, record.*field.member), ...); },
               Stored<std::remove_const_t<T>>::fields);
}

struct Entry {
    nrbf::Value key;
    nrbf::Value value;
};

/// Makes a table of the values, and of entries that are in the graph already, the graph's root.
void EncodeTable(nrbf::Graph& graph, const std::map<std::string, SaveValue, std::less<>>& values,
                 const std::vector<Entry>& kept);

/// These throw nrbf::FormatError at a wrong type, and at a value that is out of all proportion to its file.
std::vector<Entry> DecodeTable(const nrbf::Graph& graph, std::size_t fileSize);
// The alternative that the value holds on entry decides the type to decode, and it is overwritten
// in place. After an exception it may be partly filled.
void DecodeValue(const nrbf::Graph& graph, std::size_t fileSize, const nrbf::Value& saved, SaveValue& value);

/// The text that the value is, or null.
const std::string* FindText(const nrbf::Graph& graph, const nrbf::Value& value);

}  // namespace orvex::save_format
