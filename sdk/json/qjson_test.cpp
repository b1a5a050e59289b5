#include "sdk/records/ravel_api_response.hpp"
#include "sdk/records/reply_handlers.hpp"
#include "sdk/records/server_replies.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

TEST(QJsonTest, FreeFormValuesKeepTheirOrderAndKinds) {
    const std::string json = R"({"z":7,"a":0.5,"n":null,"b":{"c":[true,"x"]},"big":9007199254740993})";
    const QJsonObject object = QJsonObject::FromJson(json).value();
    EXPECT_EQ(object.ToJson(), json);
    EXPECT_EQ(object.at("b").text(), R"({"c":[true,"x"]})");
    EXPECT_EQ(ToQInt(object.at("z")), 7);
    EXPECT_EQ(ToQInt("7"), 7);
    EXPECT_EQ(ToQJson(0.1f), "0.1");
    for (const char* key : {"a", "n", "b", "big"}) EXPECT_THROW(ToQInt(object.at(key)), JsonError) << key;
    EXPECT_THROW(ToQBool("true"), JsonError);
}

TEST(QJsonTest, RecordsTravelByTheirFieldNames) {
    const auto reply = QJson::FromJson<HttpPostRsp>(R"({"errResult":{"errno":5,"extra":1},"success":null})");
    EXPECT_EQ(ToQJson(reply), R"({"success":false,"succesResult":null,"errResult":{"errMsg":"","errno":5}})");

    const InitSdkRsp nested = QJson::FromJson<InitSdkRsp>(R"({"ret":"OK","result":{"ret":"ok"}})").value();
    EXPECT_FALSE(nested.IsOK());
    EXPECT_TRUE(nested.result->IsOK());
}

TEST(QJsonTest, BlankIsNothingAndMalformedIsAnError) {
    for (const char* text : {"", " \n", "null"}) EXPECT_FALSE(QJson::FromJson<CrossInfo>(text)) << text;
    const std::string abyss = R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& text : Texts{"{", "[]", "3", R"({"weight":"many"})", R"({"name":[]})", abyss}) {
        EXPECT_THROW(QJson::FromJson<CrossInfo>(text), JsonError) << text.substr(0, 20);
    }
}

TEST(QJsonTest, AReplyOfManyKeysIsReadAndWrittenInLinearTime) {
    constexpr int count = 100'000;
    std::string json = "{";
    for (int i = 0; i < count; ++i) json += fmt::format(R"("k{}":{},)", i, i);
    json += R"("k7":-7})";
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject object = QJsonObject::FromJson(json).value();
    const std::string written = object.ToJson();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(object.size(), std::size_t{count});
    EXPECT_EQ(ToQInt(object.at("k7")), -7);
    EXPECT_TRUE(written.starts_with(R"({"k0":0,"k1":1,)"));
    EXPECT_TRUE(written.ends_with(R"("k99999":99999})"));
}

TEST(QJsonTest, AnApiBodyIsReadOnlyForStatus200) {
    const RavelApiResponse ok{{R"({"uid":"u"})", {}, 200}};
    const RavelApiResponse created{{"not JSON", {}, 201}};
    EXPECT_EQ(ok.ToResponse<ShareTaskDetailInfo>().Body->uid, "u");
    EXPECT_FALSE(created.ToResponse<ShareTaskDetailInfo>().Body);
}

using ReplyHandlers = SdkTest;

TEST_F(ReplyHandlers, EachRunsOnceUnderItsOwnId) {
    const auto first = CallBackHandler::Create<GetCacheSizeResultHandler>(note("first"));
    CallBackHandler::Create<GetCacheSizeResultHandler>(note("second"));
    EXPECT_EQ(first->GetCallBackID(), 2);

    const GetCacheSizeResultHandler::ResultData size{64};
    for (const int id : {2, 2, 3, 1}) CallBackHandler::Run(id, size);
    first->Execute(size);

    SessionCallBackResult<ArchiveKeyInfo> session(1, note("session"));
    session.Parser(R"({"key":"k"})");
    session.Execute();
    EXPECT_THAT(heard(), ElementsAre("second:64", "first:64", R"(session:{"key":"k","version":0})"));
}

}  // namespace
}  // namespace Orvel
