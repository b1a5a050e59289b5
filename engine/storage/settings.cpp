#include "engine/storage/settings.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/settings_listener.hpp"

namespace engine {
namespace {

constexpr float save_delay = 0.5f;
constexpr float retry_delay = 30;

using Stored = std::variant<int, float, std::string>;

bool fits_int(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool fits_float(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

/// Empty for a kind that the settings do not hold, or a number beyond its type's range.
std::optional<Stored> readable(const Json& value) {
    if (value.is_number_integer() && fits_int(value.get<double>())) return value.get<int>();
    if (value.is_number_float() && fits_float(value.get<double>())) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

/// "an array", "a boolean", "null": what a value is, to name in a line of the log.
std::string kind_of(const Json& value) {
    if (value.is_null()) return "null";
    const std::string_view name = value.type_name();
    return (std::string_view("aeiou").find(name.front()) == std::string_view::npos ? "a " : "an ") +
           std::string(name);
}

std::optional<int> whole_number(float value) {
    if (std::trunc(value) != value || !fits_int(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

Settings::Settings(Path file) : file_(std::move(file)) {
    std::error_code ignored;
    // A link or a pipe at the name is there too, and is set aside like a damaged file.
    if (std::filesystem::exists(std::filesystem::symlink_status(file_, ignored)) && !load())
        file_is_protected_ = !set_aside(file_);
    until_save_ = save_delay;
}

Settings::~Settings() {
    save();
}

bool Settings::load() {
    const std::optional<std::string> text = read_file(file_);
    const auto stored = parse_json(text.value_or(""));
    if (!stored || !stored->is_object()) return false;
    bool is_whole = true;
    for (const auto& [key, value] : stored->items()) {
        if (std::optional<Stored> known = readable(value)) {
            values_[key] = std::move(*known);
        } else {
            log_warning("the setting \"{}\" in {} holds {}, which cannot be read", key, file_.string(),
                        kind_of(value));
            is_whole = false;
        }
    }
    // What could not be read is kept in a copy before the file is written again without it.
    if (!is_whole) {
        file_is_protected_ = !keep_copy_aside(file_, *text);
        changed_ = !file_is_protected_;
    }
    return true;
}

template <class T>
T Settings::get(std::string_view key, T absent) const {
    SettingsListener::tell(key);
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : absent;
}

int Settings::get_int(std::string_view key, int absent) const {
    const auto entry = values_.find(key);
    const float* number = entry == values_.end() ? nullptr : std::get_if<float>(&entry->second);
    // A whole number written with a decimal point, such as 2.0, is still that number.
    if (number) absent = whole_number(*number).value_or(absent);
    return get(key, absent);
}

float Settings::get_float(std::string_view key, float absent) const {
    return get(key, absent);
}

std::string Settings::get_string(std::string_view key, std::string absent) const {
    return get(key, std::move(absent));
}

void Settings::set(std::string_view key, Value value) {
    const auto [entry, is_new] = values_.try_emplace(std::string(key));
    changed_ |= is_new || entry->second != value;
    entry->second = std::move(value);
}

void Settings::erase(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Settings::clear() {
    changed_ |= !values_.empty();
    values_.clear();
}

bool Settings::keep_aside(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return false;
    Json object = Json::object();
    std::visit([&](const auto& value) { append_member(object, entry->first, value); }, entry->second);
    return keep_copy_aside(file_, json_text(object));
}

bool Settings::save() {
    if (changed_ && !file_is_protected_) changed_ = !write_file(file_, to_json());
    until_save_ = changed_ ? retry_delay : save_delay;
    return !changed_;
}

std::string Settings::to_json() const {
    Json object = Json::object();
    for (const auto& [key, stored] : values_) {
        std::visit([&](const auto& value) { append_member(object, key, value); }, stored);
    }
    return json_text(object);
}

void Settings::advance(float real_seconds) {
    if (changed_ && (until_save_ -= real_seconds) <= 0) save();
}

}  // namespace engine
