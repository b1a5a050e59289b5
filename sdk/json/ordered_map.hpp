#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvel {

/// A dictionary that keeps its keys in the order they were first added. Keys are also hashed, so
/// that a reply of many keys is read in linear time.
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
        append(std::move(key), std::move(value));
    }
    T& operator[](std::string_view key) {
        const auto place = places_.find(key);
        return place != places_.end() ? entries_[place->second].second : append(std::string(key), T{});
    }

    const T* find(std::string_view key) const {
        const auto place = places_.find(key);
        return place != places_.end() ? &entries_[place->second].second : nullptr;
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
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    T& append(std::string key, T value) {
        places_.emplace(key, entries_.size());
        return entries_.emplace_back(std::move(key), std::move(value)).second;
    }

    std::vector<value_type> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> places_;  // in entries_
};

}  // namespace Orvel
