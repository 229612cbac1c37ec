/*
 * Checks that save files keep their values, types and sharing through a load and a save, and that
 * the reader refuses claims that the bytes don't support. Read turns bytes into a graph of objects
 * that refer to each other by index, and DecodeTable picks the key and value pairs out of it. The
 * helpers put these into text: Describe to compare two files exactly, Listed to match the samples'
 * listings. ReadByMono adds the view of a separate program, and the last tests build streams by
 * hand.
 */
#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/save/SaveFormat.h"
#include "core/save/SaveTable.h"
#include "support/FakeServices.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/game/SaveText.h"
#include "support/game/Saves.h"

namespace orvex {
namespace {

using namespace nrbf;
using namespace std::string_literals;
using support::SampleSave;

std::string Describe(const Graph& graph, const Type& type) {
    // Names the library instead of giving its index, as the same library may have another index in
    // another file.
    const std::string library = type.kind == Type::Kind::Class ? graph.libraries[type.library] : "";
    return fmt::format("{} {} {} {}", int(type.kind), int(type.primitive), type.name, library);
}

std::string Describe(const Graph& graph, const Class& type) {
    std::string text = fmt::format("{} {}", type.name, type.library ? graph.libraries[*type.library] : "");
    for (const Member& member : type.members) text += fmt::format(" {}:{}", member.name, Describe(graph, member.type));
    return text;
}

/// Everything that a value leads to, and which of it is shared, whatever the ids and the order in the file.
std::string Describe(const Graph& graph, const Value& value, std::map<std::size_t, std::size_t>& seen) {
    if (const auto* null = std::get_if<Null>(&value)) return fmt::format("null*{}", null->count);
    if (const auto* primitive = std::get_if<Primitive>(&value))
        return fmt::format("{}:{}", int(primitive->type), primitive->bytes);
    // An object gets the number of its first visit, and a later visit prints only that number.
    // This shows sharing and also ends cycles: an object that holds itself prints as its class and
    // then (#0).
    const auto [entry, isNew] = seen.emplace(std::get<Reference>(value).object, seen.size());
    if (!isNew) return fmt::format("#{}", entry->second);

    const Object& object = graph.objects[entry->first];
    if (const auto* text = std::get_if<std::string>(&object.form)) return *text;
    const auto* array = std::get_if<Array>(&object.form);
    std::string text = array ? fmt::format("{}[{}]", Describe(graph, array->itemType), fmt::join(array->lengths, ","))
                             : Describe(graph, graph.classes[std::get<Instance>(object.form).classIndex]);
    for (const Value& inner : object.values) text += "(" + Describe(graph, inner, seen) + ")";
    return text;
}

std::map<std::string, std::string> DescribeEntries(const std::string& bytes) {
    const Graph graph = Read(bytes);
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : save_format::DecodeTable(graph, bytes.size())) {
        // A new numbering for each entry keeps its text from depending on the entries before it.
        std::map<std::size_t, std::size_t> seen;
        entries[*save_format::FindText(graph, key)] = Describe(graph, value, seen);
    }
    return entries;
}

/// A value as the samples' listings write it: `Name(member: value, ...)`, `[items]`, `"text"`, numbers and null.
std::string Listed(const Graph& graph, const Value& value) {
    if (const auto* null = std::get_if<Null>(&value)) {
        return fmt::format("{}", fmt::join(std::vector<std::string>(null->count, "null"), ", "));
    }
    if (const auto* primitive = std::get_if<Primitive>(&value)) {
        // Copies the raw bytes into a number of the wanted type. The size is capped by both sides,
        // so a short value leaves the other bytes at zero and nothing past its end is read.
        const auto as = [&]<class T>(T number) {
            std::memcpy(&number, primitive->bytes.data(), std::min(sizeof number, primitive->bytes.size()));
            return fmt::format("{}", number);
        };
        switch (primitive->type) {
            case PrimitiveType::Boolean: return primitive->bytes[0] ? "true" : "false";
            case PrimitiveType::Byte: return as(std::uint8_t());
            case PrimitiveType::Int32: return as(std::int32_t());
            case PrimitiveType::Int64: return as(std::int64_t());
            case PrimitiveType::Single: return as(float());
            case PrimitiveType::Double: return as(double());
            default: return "?";
        }
    }
    // References are followed without noting those already seen, so the data must hold no cycles.
    const Object& object = graph[std::get<Reference>(value)];
    if (const auto* text = std::get_if<std::string>(&object.form)) return '"' + *text + '"';
    std::vector<std::string> parts;
    if (std::holds_alternative<Array>(object.form)) {
        for (const Value& item : object.values) parts.push_back(Listed(graph, item));
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    const Class& type = graph.classes[std::get<Instance>(object.form).classIndex];
    // The first value refers to the array and the second holds the number of items in use. The
    // name goes on with the item type, so only its beginning is compared.
    if (type.name.starts_with("System.Collections.Generic.List`1")) {
        // A list reads as the items that it holds, not the spare room in its array.
        const std::size_t size = std::stoul(Listed(graph, object.values[1]));
        for (const Value& item : graph[std::get<Reference>(object.values[0])].values) {
            // A run of nulls is one value but fills several places, so it is counted out one by
            // one: with a size of 3, an item followed by a run of 7 nulls gives the item and two
            // nulls.
            const int runs = std::holds_alternative<Null>(item) ? std::get<Null>(item).count : 1;
            for (int i = 0; i < runs && parts.size() < size; ++i)
                parts.push_back(runs > 1 ? "null" : Listed(graph, item));
        }
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    for (std::size_t i = 0; i < type.members.size(); ++i)
        parts.push_back(type.members[i].name + ": " + Listed(graph, object.values[i]));
    return fmt::format("{}({})", type.name.substr(type.name.rfind('.') + 1), fmt::join(parts, ", "));
}

// Runs one load and one save in a folder of its own and returns a copy of the file, since the
// folder goes when the function ends. Model keeps the loaded table afterwards, which a test below
// relies on.
std::string LoadAndSave(const std::string& bytes) {
    support::FakeServices services;
    services.folder.contents[Persistence::savePath] = bytes;
    support::StartModel();
    Persistence::Save();
    return services.folder.contents[Persistence::savePath];
}

// Gives the four bytes in the machine's own order, which must be little-endian to match the
// format. The length is passed on because Int(1) contains zeros, at which a plain C string would
// end.
std::string Int(std::int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Stream(const std::string& records) {
    // The s suffix keeps the leading zero byte; without it the literal would count as an empty
    // string.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B";
}

/// What the standard library's own formatter finds in the file, as ReadSave.cs lists it: a line for each key. The build
/// names mono and the compiled program, or leaves them empty where mono is missing.
std::map<std::string, std::string> ReadByMono(const std::string& bytes) {
    if (std::string_view(MONO).empty() || std::string_view(READ_SAVE).empty()) {
        // A missing Mono fails the test instead of skipping it, so the check can't drop out
        // unnoticed.
        ADD_FAILURE() << "Mono is missing: install the packages in packages.txt, then configure again";
        return {};
    }
    const support::TempFolder folder;
    folder.Write("save.dat", bytes);
    const std::string command = fmt::format("'{}' '{}' '{}'", MONO, READ_SAVE, (folder.Path() / "save.dat").string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    char buffer[4096];
    // Reads to the end before pclose, which closes the pipe and would cut off a program that is
    // still writing.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0) << command << " printed:\n" << output;

    std::map<std::string, std::string> lines;
    std::istringstream listing(output);
    for (std::string line; std::getline(listing, line);) lines[line.substr(0, line.find(" = "))] = line;
    return lines;
}

// Each line of a sample's listing holds once the game has loaded and saved the sample, and every entry that the
// listing lacks is one that the game added, as the game holds it. "none" is a new player's first save.
TEST(SaveTable, AnotherReaderFindsWhatTheGameWrote) {
    for (const std::string sample : {"played", "old", "foreign", "none"}) {
        support::FakeServices services;
        if (sample != "none") services.folder.contents[Persistence::savePath] = SampleSave(sample + ".dat");
        support::StartModel();
        Persistence::Save();
        const std::string& saved = services.folder.contents[Persistence::savePath];
        std::map<std::string, std::string> read = ReadByMono(saved);
        EXPECT_EQ(read.size(), DescribeEntries(saved).size()) << sample;

        std::istringstream listing(sample == "none" ? "" : SampleSave(sample + ".txt"));
        for (std::string line; std::getline(listing, line);) {
            const std::string key = line.substr(0, line.find(' '));
            // A key that the reader missed yields an empty line here and so a mismatch. Erasing
            // each compared line leaves only the game's additions for the loop below.
            EXPECT_EQ(read[key], line) << sample;
            read.erase(key);
        }
        for (const auto& [key, line] : read) {
            const SaveValue* held = Model::Find(key);
            ASSERT_TRUE(held) << sample << ": " << line;
            EXPECT_EQ(line, key + " = " + support::ToText(*held)) << sample;
        }
    }
}

TEST(SaveTable, UnknownEntriesSurviveWithTheirTypesNullsAndSharedReferences) {
    const std::string sample = SampleSave("foreign.dat");
    const std::string saved = LoadAndSave(sample);
    const auto before = DescribeEntries(sample);
    const auto after = DescribeEntries(saved);
    EXPECT_EQ(after.size(), before.size());
    for (const char* key : {"futureBytes", "futureRecords", "futureText"}) EXPECT_EQ(after.at(key), before.at(key));
    // The first save may arrange the file differently from the sample, but a second one must
    // repeat the first byte for byte.
    EXPECT_EQ(LoadAndSave(saved), saved);
}

TEST(SaveTable, WhatTheGameDoesNotKnowReadsAsItsListingAlsoAfterASave) {
    const std::string sample = SampleSave("foreign.dat");
    for (const std::string& bytes : {sample, LoadAndSave(sample)}) {
        const Graph graph = Read(bytes);
        std::map<std::string, std::string> entries;
        for (const auto& [key, value] : save_format::DecodeTable(graph, bytes.size()))
            entries[*save_format::FindText(graph, key)] = Listed(graph, value);

        int unknown = 0;
        std::istringstream listing(SampleSave("foreign.txt"));
        for (std::string line; std::getline(listing, line);) {
            const std::string key = line.substr(0, line.find(' '));
            // Uses the table still loaded from LoadAndSave, which ran before the first pass
            // because the loop's list is built up front.
            if (Model::Find(key)) continue;
            ++unknown;
            ASSERT_TRUE(entries.contains(key)) << key;
            EXPECT_EQ(key + " = " + entries[key], line);
        }
        // Exactly three entries must have been compared; otherwise the test would pass even if all
        // were skipped.
        EXPECT_EQ(unknown, 3);
    }
}

TEST(SaveTable, ItsClassesAreThoseThatAnotherSerializerWrote) {
    // A set of texts leaves out the order, the indices and repeated classes, which may differ
    // between two writers.
    const auto classesIn = [](const std::string& bytes) {
        const Graph graph = Read(bytes);
        std::set<std::string> classes;
        for (const Class& type : graph.classes) classes.insert(Describe(graph, type));
        return classes;
    };
    const std::string sample = SampleSave("played.dat");
    EXPECT_EQ(classesIn(LoadAndSave(sample)), classesIn(sample));
}

TEST(SaveTable, AListThatIsHugeOnlyThroughSharingIsRefused) {
    SaveTable table;
    table.Set("list", std::vector<FragmentData>{{std::string(50'000, 'x')}});
    Graph graph = Read(table.Serialize());
    Object& list = graph.objects[std::get<Reference>(save_format::DecodeTable(graph, 100)[0].value).object];
    Object& items = graph.objects[std::get<Reference>(list.values[0]).object];
    constexpr int copies = 10'000;
    // The list's size, the array's length and the number of values must agree, or the reader could
    // refuse the file for another reason. 10,000 references to one item with a string of 50,000
    // characters come to 500 million characters from a small file.
    list.values[1] = Primitive{PrimitiveType::Int32, Int(copies)};
    std::get<Array>(items.form).lengths = {copies};
    // Value(...) makes a copy first, because assign must not be given an element of the vector
    // that it overwrites.
    items.values.assign(copies, Value(items.values[0]));

    const support::LogCapture log;
    SaveTable(Write(graph)).Claim("list", std::vector<FragmentData>());
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("too large")));
}

// The budget is a millisecond; the test only catches a gross slip, and prints the figure.
TEST(SaveTable, APlayersTableSerializesWithinAFewMilliseconds) {
    support::FakeServices services;
    services.folder.contents[Persistence::savePath] = SampleSave("played.dat");
    support::StartModel();
    SaveTable table;
    std::istringstream listing(SampleSave("played.txt"));
    for (std::string line; std::getline(listing, line);) {
        const std::string key = line.substr(0, line.find(' '));
        table.Set(key, *Model::Find(key));
    }

    constexpr int runs = 500;
    std::vector<double> microseconds;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        bytes = table.Serialize().size();
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(microseconds);
    // Taking the middle run keeps a few slow ones on a busy machine from failing the test. The
    // limit of 10,000 microseconds is ten times the budget.
    const double median = microseconds[runs / 2];
    fmt::print("serialize_played_us median {:.1f}, slowest {:.1f}, {} bytes\n", median, microseconds.back(), bytes);
    testing::Test::RecordProperty("serialize_played_us", fmt::format("{:.1f}", median));
    EXPECT_LT(median, 10'000);
}

TEST(Nrbf, RecordsThatTheGameNeverMakesAreWrittenBackByteForByte) {
    // The pieces are joined with + because a hex escape takes in all hex digits that follow:
    // "\x031.5" would begin with the single character 0x31. A piece with a zero byte needs the s
    // suffix.
    const std::string streams[] = {
        // Primitives of odd sizes: a three-byte character, a decimal, a short and a time span.
        "\x10" + Int(1) + Int(4) + "\x08\x03☃" + "\x08\x05\x03" + "1.5" + "\x08\x07" + "ab" + "\x08\x0C" + "12345678",
        // A 2 x 2 array of bytes whose indices begin at 5 and -1.
        "\x07" + Int(1) + "\x05" + Int(2) + Int(2) + Int(2) + Int(5) + Int(-1) + "\x00\x02"s + "abcd",
        // A jagged array.
        "\x07" + Int(1) + "\x01" + Int(1) + Int(1) + "\x07\x08\x09" + Int(2) + "\x0F" + Int(2) + Int(0) + "\x08",
        // A class that doesn't declare its members' types, and holds itself.
        "\x0C" + Int(2) + "\x01L\x03" + Int(1) + "\x01T" + Int(1) + "\x01m" + Int(2) + "\x09" + Int(1),
        "\x02" + Int(1) + "\x01T" + Int(1) + "\x01m\x0A",
        // Two thousand million nulls.
        "\x11" + Int(1) + Int(2'000'000'000) + "\x0E" + Int(2'000'000'000),
    };
    for (const std::string& records : streams) EXPECT_EQ(Write(Read(Stream(records))), Stream(records));
}

TEST(Nrbf, DeepNestingDoesNotUseUpTheStack) {
    std::string records;
    // Each array's only item is the next array, 99,999 levels deep, so a reader or writer that
    // called itself for each level could run out of stack.
    for (int id = 1; id < 100'000; ++id) records += "\x10" + Int(id) + Int(1);
    const std::string bytes = Stream(records + "\x0A");
    // On a failure EXPECT_EQ would print both strings, about 900,000 bytes each.
    EXPECT_TRUE(Write(Read(bytes)) == bytes);
}

TEST(Nrbf, ClaimsThatTheBytesDoNotBearOutAreRefused) {
    constexpr int huge = std::numeric_limits<int>::max();
    // In the fourth stream the two lengths multiply to 1 in 32-bit arithmetic, which would match
    // the one item that follows, so the product needs a wider type. In the sixth the reference is
    // to object 7, while only object 1 exists.
    const std::string streams[] = {
        "\x0F" + Int(1) + Int(huge) + "\x09",
        "\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07",
        "\x04" + Int(1) + "\x01T" + Int(huge),
        "\x07" + Int(1) + "\x02" + Int(2) + Int(huge) + Int(huge) + "\x02\x0A",
        "\x10" + Int(1) + Int(2) + "\x0D\x03",
        "\x10" + Int(1) + Int(1) + "\x09" + Int(7),
        "\x01" + Int(1) + Int(1),
    };
    // Only FormatError will do: a reader that first reserved the claimed space could throw
    // std::bad_alloc instead.
    for (const std::string& records : streams) EXPECT_THROW(Read(Stream(records)), FormatError);
}

}  // namespace
}  // namespace orvex
