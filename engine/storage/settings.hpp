#pragma once

#include <map>
#include <variant>

#include "engine/storage/files.hpp"

namespace engine {

/// The stored key-value settings. A key of another type than the one asked for reads as absent, but
/// for a whole number stored as a float, which reads as that int. A stored value that cannot be
/// held is logged and dropped, and the file as it was is kept in a copy beside it.
class Settings : public Service<Settings> {
public:
    explicit Settings(Path file);
    ~Settings();

    int get_int(std::string_view key, int absent = 0) const;
    float get_float(std::string_view key, float absent = 0) const;
    std::string get_string(std::string_view key, std::string absent = "") const;
    bool has(std::string_view key) const { return values_.contains(key); }

    void set_int(std::string_view key, int value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_string(std::string_view key, std::string value) { set(key, std::move(value)); }
    void erase(std::string_view key);
    void clear();

    /// For a stored value that its reader cannot use: keeps it, alone, in a copy beside the file,
    /// as is done for a value that the settings cannot hold, before it is written over.
    bool keep_aside(std::string_view key) const;

    /// Writes any changes now. They are also written by themselves within a second.
    bool save();
    std::string to_json() const;
    void advance(float real_seconds);

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T get(std::string_view key, T absent) const;
    void set(std::string_view key, Value value);
    bool load();

    Path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool file_is_protected_ = false;  // unreadable, and could not be set aside
    float until_save_ = 0;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace engine
