#pragma once

#include "games/common/item_row.hpp"

namespace games::cashgun {

/// Fires and aims the gun that it sits on, and keeps its colour and its bills.
class cashMachineScript : public GatedGame {
public:
    static inline const ItemLocks colour_locks{"cashguncolor", 4, 10,
                                               &TavelSVManager::myboolforcashguncolorreward};
    static inline const ItemLocks cash_locks{"cashguncash", 4, 10,
                                             &TavelSVManager::myboolforcashguncashreward};
    static inline Ref<cashMachineScript> instance;
    static inline bool iscashguncolorreward = false;
    static inline bool iscashguncashreward = false;

    float speedModifier = 1;
    /// Both objects are shown while the gun fires.
    Ref<Object> cash;
    Ref<AudioSource> moneysource;
    MaterialPtr currency_mat;
    std::vector<Sprite> cur_mats;
    std::vector<Colour> gun_colors;
    MaterialPtr gun_materail;
    /// Its width fills the screen.
    Ref<SpriteRenderer> sr;
    Ref<ItemRow> colour_buttons, cash_buttons;
    Event<> repainted;

    void select_color(int a);
    void select_color_withoutad(int a);
    void currency(int a);
    void currency_withoutad(int a);

    void colorrewardedbutton(int n);
    void cashrewardedbutton(int n);
    void giverewardcolor();
    void giverewardcash();
    void afterrewardcolor() { colour_buttons->afterreward(); }
    void norewardedvideoscolor() { colour_buttons->norewardedvideos(); }
    void afterrewardcash() { cash_buttons->afterreward(); }
    void norewardedvideoscash() { cash_buttons->norewardedvideos(); }

    void on_start() override;
    void on_frame() override;

private:
    void show_design(int number);
    void set_firing(bool is_firing);
    void aim(Vec2 movement);

    float RotX = 0, RotY = 0;
    int cashguncolornumber = 0;
    int cashguncashnumber = 0;
};

/// Counts a load down, and plays the reload on the animator of its object.
class animationControlScript : public Behaviour {
public:
    static inline Ref<animationControlScript> instance;

    bool animation_playing = false;
    /// Seconds of firing since the last reload, and in a whole load.
    float timer = 0;
    float maxvalueofcurrency = 1;
    Ref<Image> progressImage;
    Ref<Object> canvas_items;

    /// Starts a reload.
    void resetcurrency();
    /// Ends it.
    void animation_event() { stop_timer = animation_playing = false; }

    void on_start() override;
    void on_frame() override;

private:
    bool stop_timer = false;
};

}  // namespace games::cashgun
