/*
 * Fills a book with its pages and updates the display after each turn. on_create builds the page
 * list first, then subscribes FlipPage to the book's flip event. FlipPage reads the current page
 * and sets the number, the sound and the two side markers from it.
 */
#include "games/cuttoys/flipbook/book_manager.hpp"

namespace games::flipbook {
namespace {

void set_height(Object& marker, float y) {
    const Vec3 at = marker.local_position();
    marker.set_local_position({at.x, y, at.z});
}

void show_when(Object& marker, bool shown) {
    // Leaves the marker alone when its state is already right.
    if (marker.is_active() != shown) marker.set_active(shown);
}

}  // namespace

void BookManager::on_create() {
    input().multi_touch = false;
    CreateBook();
    book->OnFlip.subscribe(*this, [this] { FlipPage(); });
    // Sets the number and markers for the starting page, before any flip has happened.
    FlipPage();
}

void BookManager::CreateBook() {
    std::vector<Sprite> pages{bookCover};
    // With the two covers this makes 1 + 25 × 4 + 1 = 102 sprites.
    for (int i = 0; i < 25; ++i) pages.insert(pages.end(), {firstpage, secondpage, thirdpage, fourthpage});
    pages.push_back(endCover);
    book->bookPages = std::move(pages);
}

void BookManager::FlipPage() {
    const int p = book->currentPage, n = book->TotalPageCount();
    // A turn moves two pages, so page 6 shows as 3.
    mytext->set_number(p / 2);
    if (p != 0) Play(rng().pick(audioClips), 1, 0.1f, 1, 0, false);
    show_when(*leftPosition, p != 0 && p != 2);
    show_when(*rightPosition, p != n && p + 2 != n);
    const float k = std::clamp(static_cast<float>(p) / static_cast<float>(n), 0.0f, 1.0f);
    const float up = upPosition->local_position().y, down = downPosition->local_position().y;
    // The markers move in opposite directions: at page 0 the left is at the top height and the
    // right at the bottom, and at the last page they have changed places.
    set_height(*leftPosition, up + (down - up) * k);
    set_height(*rightPosition, down + (up - down) * k);
}

void BookManager::Play(const Sound& clip, float pitch, float randomPitch, float volume, int channel,
                       bool waitForComplete) {
    AudioSource& source = *audioSources.at(static_cast<std::size_t>(channel));
    if (waitForComplete && source.is_playing()) return;
    // A pitch of 1 with a spread of 0.1 plays between 0.9 and 1.1, so repeated flips differ.
    source.pitch = pitch + rng().between(-randomPitch, randomPitch);
    source.volume = volume;
    source.sound = clip;
    source.play();
}

}  // namespace games::flipbook
