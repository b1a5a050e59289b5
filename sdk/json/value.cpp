#include "sdk/json/value.hpp"

#include <charconv>

#include "sdk/core/sdk_log.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

template <class Number>
Number parse_number(const Value& value) {
    constexpr const char* blanks = " \t\r\n";
    std::string text = value.text();
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, text.find_first_not_of(blanks));

    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) throw JsonError("not a number of the expected type");
    return number;
}

}  // namespace

Value::Value(ValueList list) : held_(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : held_(std::make_shared<const ValueMap>(std::move(map))) {}

const ValueList& Value::list() const {
    if (!is_list()) throw JsonError("not a JSON array");
    return **get_if<SharedList>();
}

const ValueMap& Value::map() const {
    if (!is_map()) throw JsonError("not a JSON object");
    return **get_if<SharedMap>();
}

std::string Value::text() const {
    if (const auto* text = get_if<std::string>()) return *text;
    if (const auto* flag = get_if<bool>()) return flag_text(*flag);
    if (const auto* number = get_if<float>()) return fmt::format("{}", *number);
    if (const auto* number = get_if<double>()) return fmt::format("{}", *number);
    return is_none() ? "" : QJson::Write(*this);
}

std::int64_t ToQLong(const Value& value) {
    return parse_number<std::int64_t>(value);
}

int ToQInt(const Value& value) {
    return parse_number<int>(value);
}

float ToQFloat(const Value& value) {
    return parse_number<float>(value);
}

double ToQDouble(const Value& value) {
    return parse_number<double>(value);
}

bool ToQBool(const Value& value) {
    const bool* flag = value.get_if<bool>();
    if (!flag) throw JsonError("not a boolean");
    return *flag;
}

}  // namespace Orvel
