#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// What changes on one item of the shop.
struct ShopEntry {
    Ref<Object> owned_mark, locked_marks, tick;
    Ref<Text> price;
};

/// The shop. All that it knows is in the settings.
class TabularView : public Behaviour {
public:
    /// Each group of caps or themes ends with an item that costs videos in place of stars.
    static constexpr int caps_per_group = 2, themes_per_group = 3;
    static inline Ref<TabularView> instance;
    static inline bool bgunlocked = false, capunlocked = false;

    Ref<Text> title;
    /// These four by tab: bottles, caps, themes.
    std::vector<Sprite> SelectedSprite, NormalSprite;
    std::vector<Ref<Image>> OfferButtons;
    std::vector<Ref<Object>> Panels;
    Ref<Object> notenoughpanel, storePanel, mainmenupanel;
    std::vector<ShopEntry> bgsobjects, tubesobjects, capsobjects;
    /// Bottles by item, the others by group.
    std::vector<int> bgsprices, bgsvideos, tubesprices, capsprices, capsvideos;

    /// An item was bought or earned.
    Event<> unlocked;

    static bool costs_videos(int item, int group_size) { return item % group_size == group_size - 1; }

    void ChangeTab(int j);
    void disableAnim();
    void tubeSelect(int tubeno);
    void capSelect(int capno);
    void bgSelect(int selectno);
    void capSelectreward(int selectno);
    void bgSelectreward(int selectno);
    void UnlockedCap();
    void UnlockedBG();
    void notenoughback() { notenoughpanel->set_active(false); }
    void gotoHome();

private:
    void on_enable() override;
    void show_entries();
    void show_prices();
    /// `kind` is the word in a list's keys: "tube", "cap" or "bg".
    void choose(std::string_view kind, int item);
    void unlock(std::string_view kind, int item);
    void choose_or_buy(std::string_view kind, int item, int price);
    void count_video(std::string_view kind, int item, int group_size, const std::vector<int>& videos_needed);

    /// The items whose videos are awaited.
    int whichbg = 0, whichcap = 0;
};

}  // namespace games::tubesort
