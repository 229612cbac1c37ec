#pragma once

#include <istream>
#include <string>
#include <vector>

#include "driver/Session.h"

namespace driver {

/// The words of a line after its verb. "Double quotes" keep several together.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words(std::move(words)) {}

    bool IsEmpty() const { return next == words.size(); }
    std::string Take();
    float TakeNumber();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

struct Verb {
    /// One word, or two: "expect shown".
    std::string name;
    void (*run)(Session& session, Words& words);
};

/// Each file of verbs adds its own: `const bool added = AddVerbs({...});`
bool AddVerbs(const std::vector<Verb>& verbs);

/// One verb a line; `#` starts a comment. Throws `Failure`, naming the line.
void RunScript(Session& session, std::istream& script, const std::string& name);
void RunScriptFile(Session& session, const std::string& file);

}  // namespace driver
