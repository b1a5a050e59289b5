#include "engine/storage/settings.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/storage/json.hpp"
#include "engine/storage/settings_listener.hpp"

namespace engine {
namespace {

constexpr float save_delay = 0.5f;
constexpr float retry_delay = 30;

bool fits_int(const Json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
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
    const auto stored = parse_json(read_file(file_).value_or(""));
    if (!stored || !stored->is_object()) return false;
    for (const auto& [key, value] : stored->items()) {
        if (value.is_number_integer() && fits_int(value)) values_[key] = value.get<int>();
        if (value.is_number_float()) values_[key] = value.get<float>();
        if (value.is_string()) values_[key] = value.get<std::string>();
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

bool Settings::save() {
    if (changed_ && !file_is_protected_) changed_ = !write_file(file_, to_json());
    until_save_ = changed_ ? retry_delay : save_delay;
    return !changed_;
}

std::string Settings::to_json() const {
    Json object = Json::object();
    // The keys are already unique and in order, so each is appended without a look-up.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.reserve(values_.size());
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { members.emplace_back(entry.first, value); }, entry.second);
    }
    return json_text(object);
}

void Settings::advance(float real_seconds) {
    if (changed_ && (until_save_ -= real_seconds) <= 0) save();
}

}  // namespace engine
