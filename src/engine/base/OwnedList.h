#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// An ordered list that owns its items and reads as a list of plain pointers.
template <class T>
class OwnedList {
public:
    const std::vector<T*>& Items() const { return order; }
    auto begin() const { return order.begin(); }
    auto end() const { return order.end(); }

    T& Add(std::unique_ptr<T> item) {
        order.push_back(item.get());
        return *owned.emplace_back(std::move(item));
    }

    std::unique_ptr<T> Take(const T& item) {
        std::erase(order, &item);
        const auto place = std::ranges::find(owned, &item, &std::unique_ptr<T>::get);
        std::unique_ptr<T> taken = std::move(*place);
        owned.erase(place);
        return taken;
    }

    /// Every item that `leaves` picks, in one pass and in their order.
    template <class Picks>
    std::vector<std::unique_ptr<T>> TakeEach(Picks leaves) {
        std::erase_if(order, leaves);
        std::vector<std::unique_ptr<T>> taken;
        std::erase_if(owned, [&](std::unique_ptr<T>& item) {
            if (!leaves(item.get())) return false;
            taken.push_back(std::move(item));
            return true;
        });
        return taken;
    }

    /// Leaves it empty.
    std::vector<std::unique_ptr<T>> TakeAll() {
        order.clear();
        return std::exchange(owned, {});
    }

    int IndexOf(const T& item) const { return static_cast<int>(std::ranges::find(order, &item) - order.begin()); }

    /// An index beyond either end means that end.
    void Move(T& item, int index) {
        std::erase(order, &item);
        order.insert(order.begin() + std::clamp(index, 0, static_cast<int>(order.size())), &item);
    }

private:
    std::vector<std::unique_ptr<T>> owned;
    std::vector<T*> order;
};

}  // namespace engine
