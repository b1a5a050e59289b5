/*
 * Builds a scrolling strip of picture cards and shows which one is chosen and which are locked. A
 * tap does no more than call the owner's `on_pick` or `on_lock`; the row changes when the owner
 * calls back, with `highlight` for a choice or `afterreward` once an unlock is stored. `ItemLocks`
 * reads and writes the stored unlocks, and the row turns them into covers over the cards.
 */
#include "games/common/item_row.hpp"

namespace games {
namespace {

constexpr float card_side = 164, card_radius = 44, card_gap = 26, side_margin = 36;

}  // namespace

bool ItemLocks::are_active() const {
    const TavelSVManager& hub = *TavelSVManager::instance;
    // `reward_switch` points to a member of the hub, so each row can name its own flag. Left null,
    // it means that the locks are off.
    return reward_switch && hub.*reward_switch && hub.myboolforallrewarded;
}

bool ItemLocks::is_unlocked(int item) const {
    return item < first_locked || settings().get_int(key_prefix + std::to_string(item)) == 1;
}

void ItemLocks::unlock(int item) const {
    settings().set_int(key_prefix + std::to_string(item), 1);
}

// If 3 and 4 are unavailable and 5 is not, a search from 3 gives 5. When it runs off the end the
// answer is 0.
int ItemLocks::first_available_from(int item) const {
    while (item < item_count && !is_available(item)) ++item;
    return item < item_count ? item : 0;
}

void ItemRow::on_attach() {
    const auto count = static_cast<int>(def_.pictures.size());
    // Counts one gap fewer than cards: five take 5 * 190 - 26 = 924.
    const float width = static_cast<float>(count) * (card_side + card_gap) - card_gap;
    Object& content = add_rect(object(), "Buttons", {.anchor = anchor::left, .pivot = {0, 0.5f}});
    for (int item = 0; item < count; ++item) add_button(content, item);

    // Centres a row that fits and keeps 36 at the side of one that must scroll. On a width of
    // 1080, five cards get 78 and eight, 1494 wide, get 36.
    const float margin = std::max((Screen::logical_width - width) / 2, side_margin);
    content.add<Grid>({.cell = Vec2{card_side}, .spacing = {card_gap, 0}, .padding = {margin, 0}}).arrange();
    scroll_ = object().add<ScrollView>(content.get<UiRect>(), ScrollView::Direction::Horizontal);
}

void ItemRow::add_button(Object& content, int item) {
    const auto index = static_cast<std::size_t>(item);
    Object& button = add_rect(content, fmt::format("{}{}", def_.name, item), {});
    kit::make_button(button, [this, item] { def_.on_pick(item); });

    Object& card = kit::add_card(button, "Card", Layout::fill(), palette::white, card_radius);
    Object& ring =
        add_image(card, "Highlight", Layout::fill(-10),
                  {.sprite = sprites::rounded(), .colour = palette::violet, .border = card_radius + 10})
            .object();
    ring.set_sibling_index(1);  // between the shadow and the face
    ring.set_active(false);
    highlights_.emplace_back(ring);
    cards_.emplace_back(card.find("Face")->get<Image>());
    add_image(card, "Picture", Layout::fill(14),
              {.sprite = def_.pictures[index], .colour = colour_of(item), .fit = Fit::Inside});
    // Covers are made in item order with none left out from `first_locked` on, and `afterreward`
    // relies on that to match them to their items.
    if (!def_.on_lock || item < def_.locks.first_locked) return;

    Object& lock =
        add_image(
            button, fmt::format("{}Lock{}", def_.name, item), Layout::fill(),
            {.sprite = sprites::rounded(), .colour = palette::white.with_alpha(0.3f), .border = card_radius})
            .object();
    kit::add_badge(lock, "Badge", {.anchor = anchor::top_right, .at = {-20, -20}, .size = Vec2{68}},
                   kit::Icon::Lock, palette::orange);
    // The cover lies over the whole button with a handler of its own, so while it shows, a tap
    // asks for the unlock and doesn't pick the item.
    kit::make_button(lock, [this, item] { def_.on_lock(item); });
    rewardedbuttons.emplace_back(lock);
}

Colour ItemRow::colour_of(int item) const {
    return def_.colours.empty() ? palette::white : def_.colours.at(static_cast<std::size_t>(item));
}

void ItemRow::highlight(int item) {
    show_only(highlights_, item);
    // An index out of range, such as -1, has cleared every ring by now and must not reach the
    // lookups below.
    if (item < 0 || item >= std::ssize(cards_)) return;
    scroll_->reveal(card(item).object());
    if (def_.chosen_picture) {
        def_.chosen_picture->sprite = def_.pictures[static_cast<std::size_t>(item)];
        def_.chosen_picture->colour = colour_of(item);
    }
}

void ItemRow::afterreward() {
    // The first cover belongs to `first_locked`: if that is 3, the covers 0, 1 and 2 stand for
    // items 3, 4 and 5.
    for (int item = def_.locks.first_locked; const Ref<Object>& lock : rewardedbuttons)
        lock->set_active(!def_.locks.is_unlocked(item++));
}

void ItemRow::norewardedvideos() {
    // Only hides the covers and stores nothing, so a later `afterreward` brings back those of
    // items still locked.
    for (const Ref<Object>& lock : rewardedbuttons) lock->set_active(false);
}

ItemRow& add_item_row(Object& canvas, ItemRowDef def) {
    const Layout strip{.anchor = anchor::along_bottom,
                       .at = {0, def.height_above_bottom},
                       .size = {0, ItemRow::height},
                       .pivot = {0.5f, 0}};
    return add_rect(canvas, def.name + "Row", strip).add<ItemRow>(std::move(def));
}

}  // namespace games
