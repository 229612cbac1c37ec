#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Generations {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Generations& TheGenerations() {
    // Never freed, because static handles may be read while the program exits.
    static Generations& generations = *new Generations;
    return generations;
}

}  // namespace

Referent::Referent() {
    auto& [all, unused] = TheGenerations();
    if (unused.empty()) unused.push_back(&all.emplace_back());
    generation = unused.back();
    unused.pop_back();
}

Referent::~Referent() {
    ++*generation;
    TheGenerations().unused.push_back(generation);
}

void ThrowEmptyRef() {
    throw std::logic_error("used an empty Ref");
}

}  // namespace engine
