#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work(i)` for every i below `count`, on all cores and in no order, `batch` calls at a time: many short calls
/// go in batches, while a few long ones take a batch of 1 and a core each. Each call must write only its own results.
/// The first exception that a call throws is thrown again once every core has stopped; the calls not yet begun are
/// dropped.
template <class Work>
void ParallelFor(std::size_t count, const Work& work, std::size_t batch = 128) {
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            for (std::size_t first; (first = next.fetch_add(batch)) < count;) {
                for (std::size_t i = first; i < std::min(first + batch, count); ++i) work(i);
            }
        } catch (...) {
            next = count;
            const std::scoped_lock lock(failing);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), count / batch)) {
            helpers.emplace_back(run);
        }
        run();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
