#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvel {

/// A small dictionary that keeps its keys in the order they were first added.
template <class T>
class OrderedMap {
public:
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Add(entry.first, entry.second);
    }

    /// Throws when the key is present.
    void Add(std::string key, T value) {
        if (find(key)) throw std::invalid_argument("the key \"" + key + "\" was already added");
        entries_.emplace_back(std::move(key), std::move(value));
    }
    T& operator[](std::string_view key) {
        for (value_type& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return entries_.emplace_back(key, T{}).second;
    }

    const T* find(std::string_view key) const {
        for (const value_type& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    /// Throws when the key is absent.
    const T& at(std::string_view key) const {
        const T* value = find(key);
        if (!value) throw std::out_of_range("the key \"" + std::string(key) + "\" is missing");
        return *value;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
};

}  // namespace Orvel
