#include "engine/storage/json.hpp"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

using Members = Json::object_t::Container;

/// Builds a value from parser events. An object's members are appended in order, with a hash of
/// its keys for the repeated ones, so that a text of many keys reads in linear time.
class Builder {
public:
    explicit Builder(std::size_t max_depth) : max_depth_(max_depth) {}
    Json take() { return std::move(root_); }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> places;  // of each key among the members
        std::string key;                                      // of the member that comes next
    };

    // Only the innermost open value grows, so the pointers to those around it stay good.
    Json* place(Json value) {
        if (open_.empty()) return &(root_ = std::move(value));
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            auto& items = parent.value->get_ref<Json::array_t&>();
            return &items.emplace_back(std::move(value));
        }
        auto& members = static_cast<Members&>(parent.value->get_ref<Json::object_t&>());
        const auto [place, is_new] = parent.places.try_emplace(parent.key, members.size());
        // A repeated key keeps its first place and takes the last value, as the plain parser does.
        if (!is_new) return &(members[place->second].second = std::move(value));
        return &members.emplace_back(std::move(parent.key), std::move(value)).second;
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json value) {
        open_.push_back({.value = place(std::move(value)), .places = {}, .key = {}});
        return open_.size() <= max_depth_;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    const std::size_t max_depth_;
    Json root_;
    std::vector<Open> open_;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text, int max_depth) {
    Builder builder(static_cast<std::size_t>(std::max(max_depth, 0)));
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.take();
}

std::optional<Json> parse_json(std::string_view text) {
    return parse_json(text, std::numeric_limits<int>::max());
}

void append_member(Json& object, std::string key, Json value) {
    static_cast<Members&>(object.get_ref<Json::object_t&>()).emplace_back(std::move(key), std::move(value));
}

std::string json_text(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
