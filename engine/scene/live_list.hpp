#pragma once

#include <vector>

namespace engine {

/// The components of one kind that are live, in the order they were switched on. A component adds
/// itself in `on_enable` and removes itself in `on_disable`.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& all() { return items_; }
    static T* latest() { return items_.empty() ? nullptr : items_.back(); }
    static void add(T* item) { items_.push_back(item); }
    static void remove(T* item) { std::erase(items_, item); }

private:
    static inline std::vector<T*> items_;
};

}  // namespace engine
