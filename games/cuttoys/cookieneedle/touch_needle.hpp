#pragma once

#include "games/common/item_row.hpp"

namespace games::cookieneedle {

/// Cuts a piece out of the cookie's picture while it is switched on.
class CutOut : public Behaviour {
public:
    explicit CutOut(Object& picture) : picture_(picture) {}

private:
    void on_enable() override;
    void on_disable() override;

    Ref<Object> picture_;
};

/// Moves the needle with the finger, sets up the cookies and follows their carving.
class TouchNeedle : public GatedGame {
public:
    static constexpr int pieces_to_complete = 31;
    static constexpr float next_cookie_delay = 2.5f, retry_delay = 1.5f, gate_delay = 1;
    static inline const ItemLocks locks{"cookie", 4, 9, &TavelSVManager::myboolforcookiereward};
    static inline Ref<TouchNeedle> instance;
    /// The needle is frozen.
    static inline bool iscompleted = false;
    static inline bool iscookiereward = false;

    Ref<Object> Needle;
    Vec3 worldpos{};
    Ref<Object> touchpts;
    /// Its children are the pieces, tagged "mask", each with a polygon collider and a cut-out.
    Ref<Object> maskobj;
    Ref<Object> completecookie;
    int currentshapeint = 0;
    Ref<Object> needlepos;
    int cutcounter = 0;
    Ref<Object> TouchCube;
    Ref<Object> victorypts;
    Ref<Text> Countertext;
    Ref<Object> handobj;
    int counter = 0;
    std::vector<Ref<Object>> shapes;
    int cookienumber = 0;
    int numberofunlocked = 3;
    std::vector<Ref<Object>> unlockedcookies;
    Ref<ItemRow> selectors;

    /// With the number of each cookie as it is set up, and with each piece carved.
    Event<int> cookie_set_up;
    Event<Object&> piece_carved;
    /// With where the needle broke the cookie.
    Event<Vec3> cookie_broken;

    void CookieButtons(int number);
    void cookierewardedbutton(int cookieno);
    void givereward();
    void afterreward();
    void norewardedvideos();
    void AfterFail();
    void AfterFailfornonvid();
    void Completed();
    void Afterfaiuler() { call_after(retry_delay, &TouchNeedle::AfterFail); }
    void DisplayScore() { Countertext->set_number(counter); }
    void printfblogs() {}

    /// The needle's contacts.
    void carve(Object& piece);
    void break_on(Object& shape);

    void on_start() override;
    void on_frame() override;

private:
    void reset_pieces();
    void finish_set_up();
    Vec3 world_point(Vec2 screen_point) const;
    bool hits_cookie(Vec2 screen_point) const { return physics().pick(screen_point).has_value(); }
};

/// On the needle's trigger: reports what the needle touches.
class MaskCollision : public Behaviour {
public:
    Ref<Object> pts, pts2;

    void on_trigger_enter(Object& other) override;
};

}  // namespace games::cookieneedle
