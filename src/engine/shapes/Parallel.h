#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work(i)` for every i below `count`, on all cores and in no order. Each call must write only its own results.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    constexpr std::size_t batch = 128;
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t first; (first = next.fetch_add(batch)) < count;) {
            for (std::size_t i = first; i < std::min(first + batch, count); ++i) work(i);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), count / batch)) {
        helpers.emplace_back(run);
    }
    run();
}

}  // namespace engine
