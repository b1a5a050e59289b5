/*
 * Runs the pairs game: deals the deck, turns cards on a press and compares them two at a time. A
 * press goes from Picture to the manager's pictureshow, which remembers the first card and starts
 * CheckPairing on the second. While secondCardShow is set, canrotate refuses further presses, so
 * one routine at a time judges a pair. After the ninth pair the same routine deals again through
 * startagain, which reuses the first card and replaces the rest.
 */
#include "games/boardpuzzles/memory/memory_card_manager.hpp"

#include <fmt/ranges.h>

#include "games/common/view.hpp"

namespace games::memory {
namespace {

constexpr float mismatch_seconds = 1, pair_seconds = 1.5f;
constexpr float win_image_delay = 2, loading_delay = 1, new_deal_delay = 3;

// Gives 0 0 1 1 up to 8 8: eighteen entries, which must equal rows times columns, 6 by 3.
std::vector<int> full_deck() {
    std::vector<int> deck;
    for (int picture = 0; picture < MemoryCardManager::pairs; ++picture) deck.insert(deck.end(), 2, picture);
    return deck;
}

}  // namespace

void Picture::SetCard(int id, const Sprite& picture) {
    _id = id;
    image = picture;
    face->sprite = picture;
}

// The animator has to be enabled first, as reset_deal leaves it off. If several bools are set,
// flip wins over backflip and backflip over complete; with none set the card plays Down.
void Picture::turn(bool flip, bool backflip, bool complete) {
    Animator& animator = *cardanimator;
    animator.set_enabled(true);
    animator.set_bool("flip", flip);
    animator.set_bool("backflip", backflip);
    animator.set_bool("complete", complete);
    animator.play(flip ? "Flip" : backflip ? "Backflip" : complete ? "Complete" : "Down");
}

void Picture::notShow() {
    back = true;
    turn(false, true, false);
}

void Picture::on_press() {
    // A card that is face up, whether waiting or already paired, has back cleared and ignores the
    // press. That also keeps one card from being both halves of a pair.
    if (!back || !controller->canrotate()) return;
    back = false;
    turn(true, false, false);
    controller->pictureshow(*this);
    controller->flip->play_once();
}

void Picture::on_late_frame() {
    // The back faces the camera while the card's forward axis points away from it.
    const bool shows_back = turner->forward().z > 0;
    cardBack->set_active(shows_back);
    cardFace->set_active(!shows_back);
}

void MemoryCardManager::on_start() {
    instance = this;
    fit_camera_to_width(sr->bounds().size().x);
    reset_deal();
    lay_out();
}

std::vector<int> MemoryCardManager::ShufflePictures(std::vector<int> pictures) {
    const int count = std::ssize(pictures);
    // Each place swaps with one picked from itself onwards, so places already filled are not
    // disturbed. The list came by value, so the caller's own stays as it was.
    for (int i = 0; i < count; ++i) std::swap(pictures[i], pictures[rng().integer(i, count)]);
    return pictures;
}

void MemoryCardManager::pictureshow(Picture& card) {
    if (!firstCardShow) {
        firstCardShow = card;
    } else {
        secondCardShow = card;
        start(CheckPairing());
    }
    // Counts cards turned, not tries, so one attempt at a pair adds two.
    counterText->set_number(++counter);
}

Routine MemoryCardManager::CheckPairing() {
    const Ref<Picture> first = firstCardShow, second = secondCardShow;
    if (first->id() == second->id()) {
        win->play_once(birdssounds.at(first->id()));
        first->turn(false, false, true);
        second->turn(false, false, true);
        if (++donePairs == pairs) {
            co_await seconds(win_image_delay);
            winimage->set_active(false);
            winimage->set_active(true);
            co_await seconds(loading_delay);
            callloading();
            myintfunc();
            co_await seconds(new_deal_delay);
            startagain();
        } else {
            co_await seconds(pair_seconds);
        }
    } else {
        co_await seconds(mismatch_seconds);
        first->notShow();
        second->notShow();
    }
    // Reopens the board to presses. It comes after the waits, and after any new deal, so no card
    // can be turned while a pair is still being shown.
    firstCardShow = secondCardShow = nullptr;
}

void MemoryCardManager::startagain() {
    loading->set_active(false);
    // The first card survives the deal and must be made pressable by hand; the fresh copies get
    // this from their own on_start.
    firstPicture->back = true;
    reset_deal();
    for (const auto& row : cardsarray) {
        for (const Ref<Picture>& card : row) {
            if (card != firstPicture) destroy(Ref<Object>(card->object()));
        }
    }
    lay_out();
}

void MemoryCardManager::Restart() {
    // A CheckPairing still waiting would otherwise wake up and use cards that are destroyed below,
    // or deal a second time. Once stopped it never reaches its last line, so the two shown cards
    // are cleared here.
    stop_routines();
    firstCardShow = secondCardShow = nullptr;
    startagain();
}

void MemoryCardManager::reset_deal() {
    counter = 0;
    no_of_Rows = 6;
    no_of_Columns = 3;
    counterText->set_number(0);
    Picture& model = *firstPicture;
    // Back to the face-down pose, and held there until the card is next turned.
    model.cardanimator->rebind();
    model.cardanimator->advance(0);
    model.cardanimator->set_enabled(false);
    // Set after the animator is off, so the animator does not overwrite the rotation.
    model.object().set_rotation(startrotation->rotation());
    winimage->set_active(false);
    donePairs = 0;
}

void MemoryCardManager::lay_out() {
    // The first card marks the top left corner. Its own offset is zero, so it stays put and
    // repeated deals do not drift.
    const Vec3 base = firstPicture->object().position();
    const std::vector<int> deck = ShufflePictures(full_deck());
    log_info("dealt {}", fmt::join(deck, " "));
    for (int i = 0; i < no_of_Rows; ++i) {
        for (int j = 0; j < no_of_Columns; ++j) {
            Picture& card =
                i == 0 && j == 0 ? *firstPicture : instantiate(card_copy, mainparent.get()).get<Picture>();
            card.object().name = fmt::format("Card{}{}", i, j);
            cardsarray[i][j] = card;
            // The deck is read row by row: row 2, column 1 takes entry 7 and lies 3.5 to the right
            // of the first card and 5.3 below it.
            const int number = deck[no_of_Columns * i + j];
            card.SetCard(number, myPictures.at(number));
            card.object().set_position(
                base + Vec3{x_sideoffSet * static_cast<float>(j), -y_sideoffSet * static_cast<float>(i), 0});
        }
    }
}

}  // namespace games::memory
