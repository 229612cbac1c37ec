/*
 * Reads scripts line by line and turns each line into a call on the running game: the first word,
 * or the first two after "expect", picks a verb from one shared table, and the verb takes the
 * remaining words as its arguments. Files of verbs fill that table through AddVerbs while their
 * globals are initialised. Whatever a line throws comes out as a Failure with the script's name,
 * the line's number and its text.
 */
#include "driver/Script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/base/Names.h"

namespace driver {
namespace {

// The static is made on the first call, so AddVerbs can run during static initialisation,
// whichever file comes first.
std::vector<Verb>& AllVerbs() {
    static std::vector<Verb> verbs;
    return verbs;
}

Words Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A '#' counts only where a word would start: a#b stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return Words(std::move(words));
}

void RunLine(Session& session, Words words) {
    if (words.IsEmpty()) return;
    std::string name = words.Take();
    if (name == "expect") name += ' ' + words.Take();

    const auto verb = std::ranges::find(AllVerbs(), name, &Verb::name);
    if (verb == AllVerbs().end()) {
        std::vector<std::string> known;
        for (const Verb& other : AllVerbs()) known.push_back(other.name);
        throw Failure(engine::UnknownNameMessage("verb", name, known));
    }
    verb->run(session, words);
    // Only the verb knows how many words it takes, so this comes after it has acted.
    if (!words.IsEmpty()) throw Failure(fmt::format("'{}' is a word too many", words.Take()));
    session.FailOnErrors();
}

}  // namespace

std::string Words::Take() {
    if (IsEmpty()) throw Failure("a word is missing");
    return words[next++];
}

float Words::TakeNumber() {
    const std::string word = Take();
    float number = 0;
    // from_chars stops at the first character that doesn't fit, so the check on its end refuses
    // 12px.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) throw Failure(fmt::format("'{}' is no number", word));
    return number;
}

bool Words::Take(std::string_view word) {
    const bool found = !IsEmpty() && words[next] == word;
    next += found;
    return found;
}

bool AddVerbs(const std::vector<Verb>& verbs) {
    for (const Verb& verb : verbs) {
        // Two files that name a verb alike would each run the other's scripts wrongly, and only one would notice.
        if (std::ranges::count(AllVerbs(), verb.name, &Verb::name)) {
            std::cerr << "the driver has two verbs named '" << verb.name << "'\n";
            std::abort();
        }
        AllVerbs().push_back(verb);
    }
    return true;
}

void RunScript(Session& session, std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(session, Split(line));
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
    }
}

void RunScriptFile(Session& session, const std::string& file) {
    static std::vector<std::string> running;
    if (std::ranges::count(running, file)) throw Failure(file + " includes itself");
    std::ifstream script(file);
    // Linux lets a directory be opened as a file, and it would then read as a script without
    // lines.
    if (!script || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
    running.push_back(file);
    RunScript(session, script, file);
    running.pop_back();
}

}  // namespace driver
