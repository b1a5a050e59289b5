/*
 * Parses short texts and compares what `json_text` writes back, so that reading, member order and
 * writing are checked together.
 */
#include "engine/storage/json.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, ReadsEveryKindInOrderAndARepeatedKeyKeepsItsFirstPlace) {
    // 18446744073709551615 is the largest unsigned 64-bit number; a signed or floating type would
    // not give it back.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b":1,"a":[true,null,{"z":"x","y":-2}],"c":2.5})",
         R"({"b":1,"a":[true,null,{"z":"x","y":-2}],"c":2.5})"},
        {R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
        {R"([[],{},18446744073709551615])", R"([[],{},18446744073709551615])"},
        {R"( "text" )", R"("text")"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<Json> value = parse_json(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(json_text(*value), expected);
    }
    // In turn: nothing, a cut-off object, text after the value, a missing colon and a trailing
    // comma.
    for (const char* damaged : {"", "{", R"({"a":1}x)", R"({"a" 1})", "[1,]"}) {
        EXPECT_EQ(parse_json(damaged), std::nullopt) << damaged;
    }
}

}  // namespace
}  // namespace engine
