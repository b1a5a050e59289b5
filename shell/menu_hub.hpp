#pragma once

#include <array>

#include "shell/shell.hpp"

namespace shell {

inline constexpr int game_count = 65;

/// The menu hub: it launches and leaves the games, and keeps the switches that they all read.
class TavelSVManager : public Behaviour {
public:
    static constexpr std::size_t weekly_quote_count = 10;
    static inline Ref<TavelSVManager> instance;
    /// True while the app is muted.
    static inline bool Issound = false;

    // --- Launching and leaving (menu_hub_games.cpp) ---

    /// Game N is at index N - 1.
    std::array<Template, game_count> MyGames;
    /// Analytics names; game N is at index N.
    std::array<std::string, game_count + 1> GameName;
    /// Removes the running dice game's dice, which are not below its root.
    Action destroydices;
    Ref<Object> GameOnPlay;
    int GameonScreen = 0;
    int Gametounlockint = 0;
    /// The video for `Gametounlockint` is the last one that was asked for.
    bool is_unlock_pending = false;
    Ref<Object> MainMenuPanel, GameButtonsPanel, QuitPanel, StartPanel, IconsTray;
    Ref<Object> MainDLight, ButtonSound, RandomButton, vibration_button;

    void LauchGame(int GameNumber);
    void WatchToUnlcok();
    void GiveUnlockReward();
    void LauchGameNow(int GameNumber);
    void GameEnteryToFirebase(int indexno);
    void BackFunction();
    void RandomGameFn();
    void RandomGameFnout();
    void on_frame() override;

    // --- Start-up, remote configuration and locks (menu_hub_start.cpp) ---

    /// Lock badges; game N is at index N - 1.
    std::array<Ref<Object>, game_count> Rwsymbol;
    /// The locked games, as indices.
    std::vector<int> firsttoeightunlock, defaultlockedvalues;
    /// The default order of the icons.
    std::vector<int> defaultvalues;
    bool giveRewardedonGames = true;

    /// A game's items are locked while its own switch and `myboolforallrewarded` are both on.
    bool myboolforcookiereward = true;
    bool myboolforpopitonereward = true;
    bool myboolforpopittworeward = true;
    bool myboolforpopitthreereward = true;
    bool myboolforslimereward = true;
    bool myboolforsquishyreward = true;
    bool myboolforinfinityloopreward = true;
    bool myboolforcashguncolorreward = true;
    bool myboolforcashguncashreward = true;
    bool myboolforpopitmachinereward = true;
    bool myboolforflowerpetalsreward = true;
    bool myboolforpaintsplashreward = true;
    bool myboolforwashitreward = true;
    bool myboolforsoapreward = true;
    bool myboolfordrawingreward = true;
    bool myboolforwrapperreward = true;
    bool myboolformeshslicereward = true;
    bool myboolforcanhitreward = true;
    bool myboolforallinterstitials = true;
    bool myboolforallrewarded = true;

    void on_start() override;
    void Startbtn();
    void Rewardedboolcheckfromfbrc();
    void ifRemotenotconfigured();
    void CheckRewardedSymbolActivation();

    // --- Interstitial pacing, sound and vibration (menu_hub_switches.cpp) ---

    /// Exits since the last interstitial of the menu.
    int firstintcount = 0;
    int myIntafterclick = 3;
    int myintpersession = 15;
    Ref<Image> ImageSound, tray_sound_image, vibration;
    Sprite Activesndsprite, disablesndsprite, vibon, viboff;

    void ShowFbcontrolInt();
    void ShowInterstital();
    void SoundFunction();
    void changevibrationstatus();

    // --- Rating, quotes, onboarding, links and exit (menu_hub_panels.cpp) ---

    Ref<Object> ReviewPanel;
    Ref<Image> filledimage;
    Ref<Button> rateusbutton;

    void RateUsLogic(int a);
    void rateusbuttonclicked();
    void RateMyGametoo();
    void DeactivateRateus();
    void RateMyGame();

    Ref<Object> QuotesPanel, weeklyquotespanel, quoteofthedaypanel;
    Ref<Text> QuoteText;
    std::array<Ref<Text>, weekly_quote_count> weeklyQuoteText;
    Ref<Image> daybtn, weekbtn;
    Sprite daybtnon, daybtnoff, weekbtnon, weekbtnoff;
    std::string rcquote;
    std::array<std::string, weekly_quote_count> rcquotes;

    void OpenQuotes();
    void CloseQuotes() { QuotesPanel->set_active(false); }
    void Daybutton() { show_quotes_tab(false); }
    void weekbutton() { show_quotes_tab(true); }

    Ref<Object> NamePanel, ReasonPanel, inputOther, stressscreennext;
    Ref<Button> namescreennext;
    Ref<InputField> nameinput;
    Ref<Toggle> togglenotime, toggleRelationship, toggleConflict, togglelovedones, toggleothers;

    void OnNameField_changed();
    void NameNext();
    void OtherToggle() { inputOther->set_active(toggleothers->is_on()); }
    void checktoggle();
    void ReasonpNext();

    void GameExit();
    void YesExit() { device().quit(); }
    void ExitNo();
    void TrayButton() { IconsTray->set_active(!IconsTray->is_active()); }
    void ShareGameFn();
    void OurMoreGames();
    void ReadPrivacy();
    void CpExit();
    void OpenUrl(const std::string& url) { device().open_url(url); }

private:
    /// Values of the stored "Sound".
    static constexpr int stored_muted = 2, stored_sounding = 3;

    void on_create() override { instance = this; }

    bool is_locked(int GameNumber) const;
    void close_running_game();
    void show_menu(bool shown);
    void launch_random_game();
    void take_back_key();
    void take_remote_config(const std::string& json);
    void read_game_config(const std::string& json);
    void request_interstitial();
    void set_muted(bool muted);
    void offer_rating();
    void show_quotes_tab(bool weekly);

    int PreviousRandomGameint = 0;
    int randombtnintcount = 0;
    int rateus = 0;
    float starttime = 0;
    std::optional<std::vector<int>> shufflesarray;
    bool checkrc = false;
};

/// The stored key that is 1 once a locked game has been unlocked.
inline std::string game_unlock_key(int GameNumber) {
    return fmt::format("Unlocked{}", GameNumber);
}

}  // namespace shell
