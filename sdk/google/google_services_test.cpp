#include "sdk/google/play_asset_delivery_paths.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

class GoogleServices : public GoogleChannelTest {
protected:
    void answer(const std::string& method, std::string text) { java().switches.results[method] = text; }
    void snapshot_reply(const char* type, const char* code, const char* text) {
        deliver("OnSnapshotResult", ToQJson(ValueMap{{"type", type}, {"code", code}, {"data", text}}));
    }
};

TEST_F(GoogleServices, PlainOperationsReachTheirJavaMethods) {
    const CrossInfo other{.type = "icon", .package = "com.example"};
    const std::pair<Action, Texts> cases[] = {
        {[] { sdk().OpenReview(); }, {"startAppStore", ""}},
        {[] { sdk().OpenNativeReview(); }, {"showReviewAlert"}},
        {[] { sdk().ShowPrivacy(); }, {"showPrivacyOptions"}},
        {[] { sdk().IsSupportPrivacyBtn(); }, {"isEURegion"}},
        {[] { sdk().OpenWifiSettings(); }, {"openWifiSettings"}},
        {[] { sdk().OpenPhoneSettings(); }, {"openPhoneSettings"}},
        {[] { sdk().PhoneVibrate("short"); }, {"phoneVibrate", "short"}},
        {[] { sdk().IsRequirePushPermission(); }, {"isPushPermission"}},
        {[] { sdk().OpenPush(); }, {"openPush"}},
        {[] { sdk().GetPushRewardMessage("push"); }, {"getRewardMessage", "push"}},
        {[] { sdk().GetCrossRewardMessage("cross"); }, {"getRewardMessage", "cross"}},
        {[&] { sdk().CrossAction(CrossActionType::Click, other, "menu"); },
         {"crossAction", "click", "com.example", "icon", "menu"}},
        {[] { sdk().StartUpdateNewVersion(); }, {"startUpdate"}},
        {[] { sdk().RemovePack("p"); }, {"removePack", "p"}},
        {[] { sdk().CancelPack("p"); }, {"cancelPack", "p"}},
        {[] { sdk().HideBanner(); }, {"hideBannerAd"}},
        {[] { sdk().GetRewardIntersFlag(); }, {"isRewardIntersFlag"}},
        {[] { sdk().GetNativeFlag(); }, {"isNativeFlag"}},
        {[] { sdk().ShowBigNative(); }, {"showNativeAd", "unknown"}},
        {[] { sdk().HideNative(); }, {"hideNativeAd"}},
        {[] { sdk().GetTemplateAdFlag(); }, {"isTemplateFlag"}},
        {[] { sdk().ShowTemplateAd("s"); }, {"showTemplateAd", "s"}},
        {[] { sdk().HideTemplateAd(); }, {"hideTemplateAd"}},
        {[] { sdk().GetPatchAdFlag(); }, {"getPatchFlag"}},
        {[] { sdk().HidePatchAd(); }, {"hidePatchAd"}},
    };
    for (const auto& [operation, call] : cases) {
        operation();
        EXPECT_EQ(last_call(), call);
    }
    sdk().CrossAction(CrossActionType::Show, {.type = "icon"}, "menu");
    EXPECT_EQ(java().count("crossAction"), 1);
}

TEST_F(GoogleServices, ReadsDeviceFacts) {
    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::WIFI);
    answer("getNetworkType", "5g");
    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::_5G);
    answer("getNetworkType", "LTE");
    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::UnKnown);

    answer("getDeviceInfo", "");
    EXPECT_THROW(sdk().GetDeviceInfo(), JsonError);
    for (const char* reply : {R"({"gaid":"first"})", R"({"gaid":"second"})"}) {
        answer("getDeviceInfo", reply);
        EXPECT_EQ(sdk().GetDeviceInfo().GAID, "first");
    }

    EXPECT_FALSE(sdk().IsAvailableNewVersion());
    answer("getUpdateInfo", "1.1");
    EXPECT_TRUE(sdk().IsAvailableNewVersion());
}

TEST_F(GoogleServices, JavaFailuresReachTheCallerOnlyWhereTheyAreNotAbsorbed) {
    java().switches.throwing = true;
    EXPECT_THROW(sdk().IsEURegion(), engine::JavaError);
    EXPECT_THROW(sdk().GetAssetPath("p"), engine::JavaError);
    EXPECT_FALSE(sdk().IsRequirePushPermission());
    EXPECT_THAT(sdk().GetCrossList("icon", 3), IsEmpty());
    sdk().LoadSnapshot(note("loaded"), note("fail"));
    sdk().SaveSnapshot("state", note("saved"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre(HasSubstr("in loadSnapshot"), HasSubstr("in saveSnapshot")));
}

TEST_F(GoogleServices, TheSavedGameSignInIsAnsweredByItsReplyAndThenOnceFromMemory) {
    sdk().StartSnapshot(note("early"), note("fail"));
    snapshot_reply("login", "2001", R"({"player_id":"7","player_name":"Ann"})");
    sdk().StartSnapshot(note("late"), note("fail"));
    sdk().StartSnapshot(note("later"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre(R"(early:{"playerId":"7","playerName":"Ann"})",
                                     R"(late:{"playerId":"7","playerName":"Ann"})"));
}

TEST_F(GoogleServices, AFailedSignInIsRememberedWithItsReason) {
    snapshot_reply("login", "2001", R"({"player_id":"7"})");
    sdk().StartSnapshot(note("player"), note("fail"));
    snapshot_reply("login", "2000", "declined");
    EXPECT_THAT(heard(), ElementsAre(R"(fail:the key "player_name" is missing)", "fail:declined"));
}

TEST_F(GoogleServices, ASignInReplyIsLoggedWithoutItsPlayerOrToken) {
    *OrvelSdk::LOG_MODE = true;
    testing::internal::CaptureStdout();
    const char* player = R"({"player_id":"p-4711","player_name":"Annabel","token":"s3cret"})";
    sdk().StartSnapshot(note("early"), note("fail"));
    snapshot_reply("login", "2001", player);
    sdk().StartSnapshot(note("late"), note("fail"));
    snapshot_reply("login", "2001", R"({"player_id":"p-4711","token":"s3cret"})");
    deliver("OnSnapshotResult", R"({"type":"login","code":"2001","data":"{\"player_id\":\"p-4711\"})");
    sdk().LoginGoogle(note("google"), note("no google"));
    deliver("OnLoginSuc", R"({"userId":"p-4711","username":"Annabel","token":"s3cret"})");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(heard().size(), 4u);

    std::string logged = console;
    for (const std::string& line : log.lines()) logged += line + "\n";
    for (const char* secret : {"p-4711", "Annabel", "s3cret"}) EXPECT_THAT(logged, Not(HasSubstr(secret)));
    EXPECT_THAT(logged, HasSubstr("OnSnapshotResult type:login,code:2001,data:"));
    EXPECT_THAT(logged, HasSubstr("OnLoginSuc"));
}

TEST_F(GoogleServices, EverySignInReplyThatHoldsAnythingIsLoggedAsNotShown) {
    *OrvelSdk::LOG_MODE = true;
    const std::pair<const char*, const char*> cases[] = {
        {"", "[ORVEL_VANTOR] OnLoginSuc "},
        {"Annabel s3cret", "[ORVEL_VANTOR] OnLoginSuc (sign-in reply, not shown)"},
        {R"({"userId":"p-4711","username":null,"token":"s3cret"})",
         "[ORVEL_VANTOR] OnLoginSuc (sign-in reply, not shown)"},
        {R"({"userId":"p-4711","username":"Annabel","token":"s3cret"})",
         "[ORVEL_VANTOR] OnLoginSuc (sign-in reply, not shown)"},
    };
    for (const auto& [reply, line] : cases) {
        const auto before = std::ssize(log.lines());
        testing::internal::CaptureStdout();
        deliver("OnLoginSuc", reply);
        testing::internal::GetCapturedStdout();
        const auto logged = std::ranges::find_if(
            log.lines().begin() + before, log.lines().end(),
            [](const std::string& l) { return l.find("OnLoginSuc") != std::string::npos; });
        ASSERT_NE(logged, log.lines().end()) << reply;
        EXPECT_EQ(*logged, line) << reply;
    }
}

TEST_F(GoogleServices, AHugeReplyPrintsABoundedLog) {
    *OrvelSdk::LOG_MODE = true;
    const std::string huge(1'000'000, 'x');
    sdk().LoadSnapshot(note("loaded"), note("not loaded"));
    testing::internal::CaptureStdout();
    snapshot_reply("load", "8000", huge.c_str());
    deliver("OnPadResult", ToQJson(ValueMap{{"code", 4}, {"data", huge}}));
    deliver("OnAdResult", ToQJson(ValueMap{{"adType", huge}, {"eventType", "show"}}));
    sdk().SaveSnapshot(huge, note("saved"), note("not saved"));
    std::size_t printed = testing::internal::GetCapturedStdout().size();
    for (const std::string& line : log.lines()) printed += line.size();
    EXPECT_LT(printed, 100'000u);
    EXPECT_EQ(heard().front(), "loaded:" + huge) << "only the log is cut";
}

TEST_F(GoogleServices, SavesAndLoadsAGame) {
    sdk().LoadSnapshot(note("loaded"), note("not loaded"));
    sdk().SaveSnapshot("state", note("saved"), note("not saved"));
    sdk().SaveSnapshot("", note("saved nothing"), note("refused"));
    sdk().LoadSnapshot(note("loaded"), note("not loaded"));
    run_seconds(1);
    snapshot_reply("save", "8000", "wrong code");
    EXPECT_THAT(heard(), ElementsAre("refused:SaveSnapshot data is empty", "not loaded:no saved game",
                                     "saved", "loaded:state", "not saved:wrong code"));
}

TEST_F(GoogleServices, TheCrossListToleratesWrongKindsButNotMissingKeys) {
    const std::string texts = R"("game_name":"n","game_package":"p","game_pic":null,"game_text":"t")";
    const std::string good = "{" + texts + R"(,"game_type":"icon","game_install":1,"game_weight":5})";
    const std::string odd = "{" + texts + R"(,"game_type":3,"game_install":2,"game_weight":"5"})";
    answer("getCrossList", "[" + good + "," + odd + "]");
    EXPECT_EQ(ToQJson(sdk().GetCrossList("icon", 2)),
              R"([{"type":"icon","name":"n","package":"p","pic":"","desc":"t","weight":5,"isInstall":true},)"
              R"({"type":"","name":"n","package":"p","pic":"","desc":"t","weight":0,"isInstall":false}])");
    for (const std::string& reply : Texts{"", good, "[" + good + ",{" + texts + "}]", "[" + good}) {
        answer("getCrossList", reply);
        EXPECT_THAT(sdk().GetCrossList("icon", 2), IsEmpty()) << reply;
    }
}

TEST_F(GoogleServices, ADeliveredPackIsCopiedUnderTheTargetFolderOnly) {
    const engine::Path pack = data.path() / "pack";
    const engine::Path target = PlayAssetDeliveryPaths::RuntimePathRoot();
    const engine::Path repeated = pack.relative_path() / "assets/inner";
    write(pack / "assets/aa/catalog.json", "new");
    write(pack / "assets/same", "same");
    write(pack / "assets" / repeated, "inner");
    write(pack / "assets_extra/outside", "outside");
    write(target / "aa/catalog.json", "old");
    write(target / "same", "same");
    const auto long_ago = std::filesystem::last_write_time(target / "same") - std::chrono::hours(1);
    std::filesystem::last_write_time(target / "same", long_ago);

    java().switches.packs["levels"] = pack;
    sdk().RequestAssetDelivery("levels", note("pack"));
    run_seconds(1);
    EXPECT_THAT(heard(), ElementsAre("pack:4:{packName=levels, status=4}"));
    EXPECT_EQ(engine::read_file(PlayAssetDeliveryPaths::RuntimePath() / "catalog.json"), "new");
    EXPECT_EQ(engine::read_file(target / repeated), "inner");
    EXPECT_EQ(std::filesystem::last_write_time(target / "same"), long_ago);
    EXPECT_FALSE(std::filesystem::exists(target.string() + "_extra"));
}

TEST_F(GoogleServices, APackCopiesItsRegularFilesOnlyAndNeverThroughALink) {
    namespace fs = std::filesystem;
    const desktop::TemporaryFolder outside;
    const engine::Path pack = data.path() / "pack", target = PlayAssetDeliveryPaths::RuntimePathRoot();
    write(outside.path() / "secret", "secret");
    write(pack / "assets/aa/catalog.json", "new");
    write(pack / "assets/planted/bundle", "bundle");
    fs::create_symlink(outside.path() / "secret", pack / "assets/aa/secret");
    fs::create_symlink(outside.path(), pack / "assets/folder");
    fs::create_directories(target);
    fs::create_symlink(outside.path(), target / "planted");

    java().switches.packs["levels"] = pack;
    sdk().RequestAssetDelivery("levels", note("pack"));
    run_seconds(1);
    EXPECT_THAT(heard(), ElementsAre("pack:4:{packName=levels, status=4}"));
    EXPECT_EQ(engine::read_file(target / "aa/catalog.json"), "new");
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "aa/secret")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "folder")));
    EXPECT_FALSE(fs::exists(outside.path() / "bundle"));
    EXPECT_TRUE(log.contains("is a link"));
}

TEST_F(GoogleServices, APackThatCannotBeCopiedIsNotReportedAsDelivered) {
    write(data.path() / "pack/assets/aa/catalog.json", "new");
    write(PlayAssetDeliveryPaths::RuntimePath(), "a file where the folder should be");
    java().switches.packs["levels"] = data.path() / "pack";
    sdk().RequestAssetDelivery("levels", note("pack"));
    run_seconds(1);
    deliver("OnPadResult", R"({"code":4,"data":"{status=4}"})");
    deliver("OnPadResult", R"({"code":2,"data":"busy"})");
    deliver("OnPadResult", R"({"code":4,"data":"{ packName = gone }"})");
    EXPECT_THAT(heard(), ElementsAre("pack:2:busy", "pack:4:{ packName = gone }"));
    EXPECT_THAT(last_call(), ElementsAre("getAssetPath", "gone"));
}

}  // namespace
}  // namespace Orvel
