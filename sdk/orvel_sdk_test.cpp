#include "sdk/config/ravel_channels.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

/// A channel that reports what reaches it.
struct Probe final : BaseSdk {
    void OnCreate() override { facade_at_creation = &OrvelSdk::Instance(); }
    void InitSdk(Action, Action) override {}
    void Track(const std::string& name, const KVItems& items, EventLevel level) override {
        seen.push_back(name + ToQJson(items) + name_of(level));
    }
    void TrackUserProperty(const KVItems& items) override { seen.push_back(ToQJson(items)); }
    void ShowCustomAdPos(const std::string&, float pivot_x, float pivot_y, float, float) override {
        seen.push_back(fmt::format("{} {}", pivot_x, pivot_y));
    }
    void GetWeChatClubData(const GameClubRequest&, Callback<GameClubAnswer> success, TextCallback) override {
        success(club);
    }
    void Gift(const std::string& code) override { SdkListener->InvokeOnGiftResult(true, 3, code); }
    ChannelName GetChannelName() override { return ChannelName::HuaWei_Sea; }
    std::optional<std::string> GetSDKUserID() override { return std::nullopt; }
    std::optional<std::string> GetSdkUID() override { return ""; }

    OrvelSdk* facade_at_creation = nullptr;
    GameClubAnswer club;
    Texts seen;
};

class Facade : public SdkTest {
protected:
    Probe& start_with_probe() {
        ClassRegistry::Register({"Orvel.VoskSdk", [this] {
                                     auto probe = std::make_unique<Probe>();
                                     probe_ = probe.get();
                                     return probe;
                                 }});
        configure(AppChannel::Vosk);
        sdk();
        return *probe_;
    }

private:
    Probe* probe_ = nullptr;
};

TEST_F(Facade, TheDesktopDefaultRewardsAtOnceAndShowsNoAdvertisements) {
    sdk().InitSdk(note("init"), note("fail"));
    sdk().LoginGoogle(note("login"), note("fail"));
    sdk().ShowVideo("Serevo", note("reward"), note("fail"));
    sdk().RequestRemoteConfig(note("config"));
    EXPECT_THAT(heard(), ElementsAre("init", "login:38137934v9:qomradel", "reward", "config:"));
    EXPECT_TRUE(sdk().GetVideoFlag());
    EXPECT_FALSE(sdk().GetIntersFlag());
    run_seconds(9);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(java().calls(), IsEmpty());
}

TEST_F(Facade, SurvivesSceneLoadsAndIsMadeAnewOnceDestroyed) {
    const Probe& probe = start_with_probe();
    const engine::Ref<OrvelSdk> first = sdk();
    EXPECT_EQ(probe.facade_at_creation, first.get());

    sdk().StartDelayedCallback(1, note("due"));
    engine::world().add_scene("next", [] {});
    engine::world().load_scene("next");
    run_seconds(1);
    EXPECT_THAT(heard(), ElementsAre("due"));

    engine::destroy(first->object());
    run_frames(1);
    EXPECT_FALSE(OrvelSdk::HasInstance());
    EXPECT_EQ(sdk().GetChannelName(), ChannelName::HuaWei_Sea);
}

TEST_F(Facade, NothingCarriesOverToTheNextRun) {
    use_config_asset(google_channel_config);
    EXPECT_EQ(sdk().GetVersionCode(), "1.0.0.230830_g2_release");
    *OrvelSdk::LOG_MODE = true;
    *OrvelSdk::UserPropertyIsEnable = false;
    restart();
    EXPECT_FALSE(OrvelSdk::HasInstance());
    EXPECT_EQ(sdk().Channel(), AppChannel::Test);
    EXPECT_FALSE(*OrvelSdk::LOG_MODE);
    EXPECT_TRUE(*OrvelSdk::UserPropertyIsEnable);
}

TEST_F(Facade, TheMarkerFileSwitchesDebugLinesOn) {
    sdk().HideBanner();
    EXPECT_FALSE(log.contains("[ORVEL_VANTOR] "));

    write(data.path() / "orvelsdk_debug.bin", "");
    restart();
    sdk().Track("game", "id", 4);
    EXPECT_TRUE(log.contains(
        R"([ORVEL_VANTOR] [BaseSdk] Track  未实现！ eventName：game items：{"id":4} level：Level_0)"));

    runtime.reset();
    runtime.emplace(engine::RuntimeDef{.assets = engine::locate_assets(), .data = data.path() / "a/b/c/d"});
    sdk();
    EXPECT_TRUE(*OrvelSdk::LOG_MODE);
}

TEST_F(Facade, AChannelWithoutABindingFallsBackToTheDefaults) {
    configure(AppChannel{0});
    sdk().Login(note("login"), note("fail"));
    EXPECT_THAT(log.take_errors(), ElementsAre(HasSubstr("Channel:0 采用默认实现：DemoSdk")));
    EXPECT_EQ(sdk().GetVersionCode(), "1.0.0.230830_unknown_release");

    sdk().ShowVideo("Serevo", note("reward"), note("no video"));
    sdk().ShowInterstitial("Serevo", note("show"), note("close"));
    sdk().Share(note("shared"), note("share"));
    sdk().ShareApp("title", "image", note("shared"));
    OrvelHttpModel::VideoRankItem{}.NavigateToVideoView(note("went"), note("stayed"), note("complete"));
    sdk().MPush_ReqItems("plan", 1, {}, {});
    EXPECT_THAT(heard(), ElementsAre("login", "no video", "show", "close", "share:-1:不支持分享", "stayed",
                                     "complete"));

    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::UnKnown);
    phone->network = engine::Reachability::None;
    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::NO);
    sdk().Exit();
    EXPECT_TRUE(phone->record().quit_requested);
}

TEST_F(Facade, AMissingOrUnreadableAssetLeavesItWithoutAChannel) {
    write(data.path() / "cut.json", R"({"CHANNEL": "Te)");
    write(data.path() / "unknown.json", R"({"CHANNEL": "Nowhere"})");
    for (const char* asset : {"missing.json", "cut.json", "unknown.json"}) {
        restart();
        use_config_asset(data.path() / asset);
        EXPECT_FALSE(sdk().GetVideoFlag()) << asset;
        EXPECT_THAT(log.take_errors(), ElementsAre(HasSubstr("no configuration asset")));
    }
}

TEST_F(Facade, WithoutAChannelItGivesItsFixedAnswers) {
    start_without_channel();
    sdk().InitSdk(note("init"), note("init"));
    sdk().ShowVideo("Serevo", note("reward"), note("no video"));
    sdk().ShowInters("Serevo", note("close"));
    EXPECT_THAT(heard(), IsEmpty());

    sdk().RequestRemoteConfig(note("config"));
    sdk().UploadShareTask("", "", "", note("done"), note("task"));
    sdk().GetWeChatClubDataJoinTime(note("done"), note("club"));
    sdk().OpenCustomerService(note("done"), note("service"));
    EXPECT_THAT(heard(), ElementsAre("config:", "task:not support", "club:no support", "service"));

    OrvelSdk::OnVideoRewardSuccessEvent.subscribe(sdk(), note("event"));
    sdk().OnRewardVideoCallBack(false);
    sdk().OnRewardVideoCallBack(true);
    sdk().OnExtraCallBack(CallBackCode::IntersOnClose, "");
    EXPECT_THAT(heard(), ElementsAre("no video", "reward", "event", "close"));

    EXPECT_TRUE(sdk().StopRecord());
    EXPECT_EQ(sdk().GetChannelName(), ChannelName::Unknown);
    EXPECT_EQ(sdk().GetNetworkType(), NetworkType::UnKnown);
    EXPECT_EQ(sdk().GetDeviceInfo().GAID, phone->unique_id());
    EXPECT_NE(sdk().CreateWeChatClubButton(0, 0, 1, 1), nullptr);
}

TEST_F(Facade, BuildsEventParameters) {
    const Probe& probe = start_with_probe();
    sdk().Track("a", "field");
    sdk().DotEvent("b", "field");
    sdk().DoEventMultipleWithLevel("c", EventLevel::Level_3,
                                   ValueList{"level", 3, "", 5, Value(), 6, 7, Value(), "odd"});
    EXPECT_THROW(sdk().DoEventMultiple("d", ValueList{"same", 1, "same", 2}), std::invalid_argument);
    sdk().TrackUserProperty("age", Value());
    *OrvelSdk::UserPropertyIsEnable = false;
    sdk().TrackUserProperty("age", 3);
    EXPECT_THAT(probe.seen, ElementsAre(R"(a{"field":1}Level_0)", R"(b{"field":""}Level_0)",
                                        R"(c{"level":3,"7":null}Level_3)", R"({"age":null})"));
}

TEST_F(Facade, ConvertsPivotsWithTheVerticalAxisDownward) {
    const Probe& probe = start_with_probe();
    for (const PivotType pivot : {PivotType::UpperCenter, PivotType::MiddleLeft, PivotType::BottomRight}) {
        sdk().ShowCustomAdPos("", pivot, 0, 0);
    }
    EXPECT_THROW(sdk().ShowCustomAdPos("", PivotType{9}, 0, 0), std::invalid_argument);
    EXPECT_THAT(probe.seen, ElementsAre("0.5 0", "0 0.5", "1 1"));
}

TEST_F(Facade, WorksOnWhatTheChannelAnswers) {
    Probe& probe = start_with_probe();
    sdk().GetWeChatClubDataPostLikeNumber(note("likes"), note("fail"));
    probe.club = {{1, 10}, {4, 20}, {4, 30}};
    sdk().GetWeChatClubDataPostLikeNumber(note("likes"), note("fail"));
    sdk().GetWeChatClubDataPostPublishNumber(note("posts"), note("fail"));
    EXPECT_THAT(heard(), ElementsAre("fail:返回数据为null", "likes:20", "fail:找不到匹配数据"));

    EXPECT_EQ(sdk().GetSDKUserID(), phone->unique_id());
    EXPECT_EQ(sdk().GetSdkUID(), "");
    EXPECT_TRUE(sdk().IsSeaApp());
    sdk().Gift("hat");
    EXPECT_TRUE(log.contains("兑换成功,count=3，productName=hat"));
}

TEST_F(Facade, ReadsPackagedAssets) {
    const engine::Path assets = data.path() / "assets";
    for (const char* name : {"x.bundle", "catalog.json", "y.bundle", "z.BUNDLE"})
        write(assets / "aa/Android" / name, "");
    write(assets / "sdk/OrvelVantorTool/RavelChannels.json", R"({"OppoASCChannelID": 12})");
    std::filesystem::create_directory_symlink(engine::locate_assets() / "fonts", assets / "fonts");
    EXPECT_EQ(RavelChannels::GetChannelID(), -1);

    runtime.reset();
    runtime.emplace(engine::RuntimeDef{.assets = assets, .data = data.path()});
    start_without_channel(AppChannel::Oppo_ASC);
    EXPECT_THAT(sdk().GetAAAndroidBundleFiles(), ElementsAre("x.bundle", "y.bundle"));
    EXPECT_THAT(sdk().GetAndroidAssetsFiles("aa/../.."), IsEmpty());
    EXPECT_EQ(RavelChannels::GetChannelID(), 12);
}

}  // namespace
}  // namespace Orvel
