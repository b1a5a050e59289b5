#include "sdk/json/qjson.hpp"

#include "engine/storage/json.hpp"

namespace Orvel {
namespace {

using engine::Json;

// Trees are walked recursively, so a hostile reply must not choose the depth.
constexpr int max_depth = 64;

Value from_node(const Json& node) {
    if (node.is_object()) {
        ValueMap map;
        for (const auto& member : node.items()) map[member.key()] = from_node(member.value());
        return Value(std::move(map));
    }
    if (node.is_array()) {
        ValueList list;
        for (const Json& element : node) list.push_back(from_node(element));
        return Value(std::move(list));
    }
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX) return node.get<double>();
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number_float()) return node.get<double>();
    return {};
}

Json to_node(const Value& value) {
    if (value.is_map()) {
        Json node = Json::object();
        for (const auto& [key, entry] : value.map()) engine::append_member(node, key, to_node(entry));
        return node;
    }
    if (value.is_list()) {
        Json node = Json::array();
        for (const Value& element : value.list()) node.push_back(to_node(element));
        return node;
    }
    if (const auto* text = value.get_if<std::string>()) return *text;
    if (const auto* flag = value.get_if<bool>()) return *flag;
    if (const auto* integer = value.get_if<std::int64_t>()) return *integer;
    // Through its text, so that the float 0.1 is not written as 0.10000000149.
    if (value.is_number()) return ToQDouble(value);
    return nullptr;
}

}  // namespace

Value QJson::Parse(std::string_view json) {
    if (json.find_first_not_of(" \t\r\n") == json.npos) return {};
    const std::optional<Json> node = engine::parse_json(json, max_depth);
    if (!node) throw JsonError("the text is not JSON, or is nested too deeply");
    return from_node(*node);
}

std::string QJson::Write(const Value& value) {
    return engine::json_text(to_node(value));
}

std::string QJsonObject::ToJson() const {
    return QJson::ToJson(*this);
}

std::optional<QJsonObject> QJsonObject::FromJson(std::string_view json) {
    return QJson::FromJson<QJsonObject>(json);
}

}  // namespace Orvel
