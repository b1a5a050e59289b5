#pragma once

#include "games/common/game.hpp"

namespace games {

/// Which of a game's items need a rewarded video, and which of those the player has unlocked.
struct ItemLocks {
    /// The stored key of item n is this followed by n.
    std::string key_prefix;
    /// Items below this are always free.
    int first_locked = 0;
    int item_count = 0;
    bool TavelSVManager::*reward_switch = nullptr;

    /// While they are not, every item is free.
    bool are_active() const;
    bool is_unlocked(int item) const;
    bool is_available(int item) const { return !are_active() || is_unlocked(item); }
    void unlock(int item) const;
    /// The first available item from this one on, or item 0 when there is none.
    int first_available_from(int item) const;
};

struct ItemRowDef {
    /// Item k's button is named "<name><k>", and the lock over it "<name>Lock<k>".
    std::string name = "Item";
    std::vector<Sprite> pictures;
    /// Tints for the pictures, when one picture serves for several colours.
    std::vector<Colour> colours;
    /// Leave out for a row with nothing to unlock.
    ItemLocks locks;
    std::function<void(int item)> on_pick;
    std::function<void(int item)> on_lock;
    /// Of the row's lower edge above the bottom of the screen.
    float height_above_bottom = 0;
    /// A picture elsewhere, such as a counter's, that shows the item in use.
    Ref<Image> chosen_picture;
};

/// A scrolling row of item buttons along the bottom of the screen. The buttons make no lock test:
/// a locked item is locked by the lock button that lies over it.
class ItemRow : public Behaviour {
public:
    /// What the row takes of the screen's height.
    static constexpr float height = 240;

    /// Element k covers item k + `first_locked`.
    std::vector<Ref<Object>> rewardedbuttons;

    explicit ItemRow(ItemRowDef def) : def_(std::move(def)) {}

    /// Marks one item as the one in use, shows it in the chosen picture, and scrolls it into view.
    void highlight(int item);
    /// Shows each lock exactly while its item is not unlocked.
    void afterreward();
    /// Hides every lock.
    void norewardedvideos();
    /// Whichever of the two applies.
    void show_locks() { def_.locks.are_active() ? afterreward() : norewardedvideos(); }
    /// The card of an item's button.
    Image& card(int item) const { return *cards_.at(static_cast<std::size_t>(item)); }

private:
    void on_attach() override;
    void add_button(Object& content, int item);
    Colour colour_of(int item) const;

    ItemRowDef def_;
    Ref<ScrollView> scroll_;
    std::vector<Ref<Object>> highlights_;
    std::vector<Ref<Image>> cards_;
};

ItemRow& add_item_row(Object& canvas, ItemRowDef def);

/// A handler for a row that calls a method through a `Ref`: `with_item(manager, &Manager::select)`.
template <class Target, class Method>
std::function<void(int)> with_item(Target& target, Method method) {
    return [link = Ref<Target>(target), method](int item) { (link.operator->()->*method)(item); };
}

}  // namespace games
