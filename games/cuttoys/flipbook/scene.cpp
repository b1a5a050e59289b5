#include "games/cuttoys/flipbook/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/flipbook/book_manager.hpp"
#include "games/cuttoys/flipbook/sounds.hpp"

namespace games::flipbook {
namespace {

constexpr float book_width = 1000, page_width = (book_width - 1) / 2.0f;
/// Pages grow taller on taller screens; their art is drawn for the tallest, with what matters in its
/// middle, and shows cropped on shorter ones.
constexpr float least_page_height = 700, most_page_height = 1000;
/// Kept for the hub's buttons, the hint's caption and the book's cover round the pages.
constexpr float room_round_book = 640;
/// The hard cover stands out this far round the pages.
constexpr float cover_margin = 18;
constexpr int rustle_kinds = 3;
/// The book sits a little below the screen's middle, under the counter.
constexpr float book_lift = 20;

Vec2 book_size() {
    return {book_width, std::clamp(screen().height() - room_round_book, least_page_height, most_page_height)};
}

Sprite art(const char* name) {
    return load_sprite(fmt::format("flipbook/{}", name));
}

/// Darkens the uncovered page along the fold while a page turns. It lies on that page, which cuts it
/// to its own edges, and follows the foot of the fold, where the mask of the uncovered page turns.
class FoldShade : public Behaviour {
public:
    explicit FoldShade(BookScript& book) : book_(book) {}

    void on_late_frame() override {
        const bool is_turning = book_->pageDragging() || book_->isAnimating;
        object().get<Image>().colour.a = is_turning ? 1 : 0;
        if (!is_turning) return;
        Image& uncovered =
            book_->mode() == BookScript::FlipMode::RightToLeft ? *book_->RightNext : *book_->LeftNext;
        object().set_parent(&uncovered.object());
        object().set_position(book_->NextPageClip->position());
        object().set_rotation(book_->NextPageClip->rotation());
    }

private:
    Ref<BookScript> book_;
};

Image& add_page(Object& panel, const char* name, Vec2 at) {
    return add_image(panel, name, {.at = at, .size = {page_width, book_size().y}, .pivot = {0, 0}},
                     {.fit = Fit::Cover});
}

Object& add_mask(Object& panel, const char* name) {
    Object& mask = add_rect(panel, name, {.size = book_size()});
    mask.add<ClipChildren>();
    return mask;
}

void add_pages(Object& book_root, BookScript& book) {
    Object& panel = add_rect(book_root, "BookPanel", {.size = book_size()});
    book.BookPanel = panel;
    book.background = art("endpaper");
    const float bottom = -book_size().y / 2;
    book.LeftNext = add_page(panel, "LeftNext", {-page_width, bottom});
    book.RightNext = add_page(panel, "RightNext", {0, bottom});
    book.ClippingPlane = add_mask(panel, "ClippingPlane");
    book.NextPageClip = add_mask(panel, "NextPageClip");
    add_image(book.RightNext->object(), "FoldShade",
              {.size = {150, book_size().y * 1.6f}, .pivot = {0.5f, 0.12f}},
              {.sprite = art("fold"), .colour = palette::white.with_alpha(0)})
        .object()
        .add<FoldShade>(book);
    book.Left = add_page(panel, "Left", {0, bottom});
    book.Right = add_page(panel, "Right", {0, bottom});
    // Each page keeps its fold shadow on itself.
    for (Image* page : {&*book.Left, &*book.Right, &*book.LeftNext, &*book.RightNext})
        page->object().add<ClipChildren>();
    book.Shadow =
        add_image(panel, "Shadow", {.size = Vec2{100}, .pivot = {1, 0.35f}}, {.sprite = art("shadow")});
    book.ShadowLTR = add_image(panel, "ShadowLTR", {.size = Vec2{100}, .pivot = {0, 0.35f}},
                               {.sprite = art("shadow_ltr")});
    book.Shadow->object().set_active(false);
    book.ShadowLTR->object().set_active(false);
}

void add_handles(Object& book_root, BookScript& book) {
    for (const bool is_right : {false, true}) {
        const float side = is_right ? 1.0f : -1.0f;
        auto& handle =
            add_rect(book_root, is_right ? "RightHandle" : "LeftHandle",
                     {.at = {side * page_width * 0.7f, 0}, .size = {page_width * 0.6f, book_size().y}})
                .add<TouchArea>();
        handle.pressed.subscribe(book, [&book, is_right](const PointerEvent&) {
            is_right ? book.OnMouseDragRightPage() : book.OnMouseDragLeftPage();
        });
        handle.released.subscribe(book, [&book](const PointerEvent&) { book.OnMouseRelease(); });
    }
}

/// Ribbons that stick out of the book's sides: the left one sinks and the right one rises as the
/// reader goes on.
void add_markers(Object& book_root, BookManager& manager) {
    const float top = book_size().y / 2 - 70, low = -book_size().y / 2 + 70;
    manager.upPosition = add_rect(book_root, "Up", {.at = {0, top}});
    manager.downPosition = add_rect(book_root, "Down", {.at = {0, low}});
    for (const bool is_right : {false, true}) {
        const float side = is_right ? 1.0f : -1.0f;
        Object& marker =
            add_image(book_root, is_right ? "RightMarker" : "LeftMarker",
                      {.at = {side * (book_size().x / 2 + cover_margin + 2), top}, .size = {36, 64}},
                      {.sprite = sprites::rounded(),
                       .colour = is_right ? palette::coral : palette::sun,
                       .bottom_shade = rgb(0xE8D8FF),
                       .border = 16})
                .object();
        marker.set_sibling_index(0);
        (is_right ? manager.rightPosition : manager.leftPosition) = marker;
    }
}

/// What lies about the desk round the book. Flat things slip under its edges at every shape of
/// screen; things that stand up only come out where there is room for them.
struct Prop {
    const char* name;
    Vec2 size;
    /// From the middle of the book's top or bottom edge, outwards.
    Vec2 from_edge;
    bool above;
    float turn;
    /// The room that it needs between the book and the screen's edge or the hub's buttons.
    float needs;
};

constexpr std::array props{
    Prop{"drawing", {420, 330}, {-170, 330}, true, 7, 520},
    Prop{"pencils", {460, 230}, {-230, 75}, true, -6, 0},
    Prop{"mug", {230, 230}, {360, 120}, true, 0, 240},
    Prop{"moonlamp", {280, 280}, {250, 390}, true, 0, 530},
    Prop{"books", {380, 320}, {-240, 440}, false, 0, 620},
    Prop{"glasses", {330, 165}, {-250, 95}, false, 8, 0},
    Prop{"crayons", {300, 170}, {30, 90}, false, -4, 0},
    Prop{"teddy", {340, 385}, {300, 225}, false, 0, 420},
    Prop{"daisies", {270, 270}, {330, 570}, false, 0, 710},
};

void add_props(Object& book_root) {
    const float half_height = book_size().y / 2 + cover_margin;
    const float below_book = screen().height() / 2 + book_lift - half_height;
    const float room_above = screen().height() - 2 * half_height - below_book - kit::hub_bar_height;
    for (const Prop& prop : props) {
        if ((prop.above ? room_above : below_book) < prop.needs) continue;
        const float side = prop.above ? 1.0f : -1.0f;
        add_image(book_root, prop.name,
                  {.at = {prop.from_edge.x, side * (half_height + prop.from_edge.y)}, .size = prop.size},
                  {.sprite = art(prop.name)})
            .object()
            .set_local_rotation(glm::angleAxis(glm::radians(prop.turn), axis::forward));
    }
}

void add_cover(Object& book_root) {
    // The book lies on the desk: a wide soft shadow sinks it in.
    constexpr float shadow_spread = 70, shadow_drop = 26;
    add_image(
        book_root, "BookShadow",
        {.at = {0, -shadow_drop}, .size = book_size() + Vec2{2 * (cover_margin + shadow_spread)}},
        {.sprite = sprites::rounded_shadow(), .colour = rgb(0x4A3A8C, 0.45f), .border = 30 + shadow_spread});
    kit::add_card(book_root, "Cover", {.size = book_size() + Vec2{2 * cover_margin}}, rgb(0x3F47B8), 30);
    // Page edges peeking out below the open pages.
    add_image(book_root, "Edges", {.at = {0, -book_size().y / 2 - 6}, .size = {book_size().x - 10, 24}},
              {.sprite = sprites::rounded(), .colour = rgb(0xF2E6D6), .border = 10});
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true, .backdrop_top = rgb(0xBFC8FF), .backdrop_bottom = rgb(0xFFD9C9)});
    Object& hud = add_hud(root);
    add_image(hud, "Desk", Layout::fill(), {.sprite = art("desk"), .fit = Fit::Cover});
    Object& book_root = add_rect(hud, "Book", {.at = {0, -book_lift}, .size = book_size()});
    auto& book = book_root.add<BookScript>();
    auto& manager = root.add<BookManager>();

    add_props(book_root);
    add_cover(book_root);
    add_pages(book_root, book);
    add_image(book_root, "Spine", {.size = {140, book_size().y}}, {.sprite = art("spine")});
    add_handles(book_root, book);
    add_markers(book_root, manager);

    manager.book = book;
    manager.bookCover = art("cover");
    manager.firstpage = art("page1");
    manager.secondpage = art("page2");
    manager.thirdpage = art("page3");
    manager.fourthpage = art("page4");
    manager.endCover = art("endcover");
    manager.audioSources.emplace_back(root.add_child("Pages").add<AudioSource>());
    for (int kind = 0; kind < rustle_kinds; ++kind) manager.audioClips.push_back(rustle_sound(kind));
    manager.mytext = add_counter(hud, "Counter", art("cover"));
    Object& hint = add_hint(hud, {.caption = "Drag a page across to turn it",
                                  .at = {0.85f, 0.45f},
                                  .to = Vec2{0.2f, 0.5f},
                                  .caption_height = 170});
    for (const char* handle : {"RightHandle", "LeftHandle"}) {
        book_root.find(handle)->get<TouchArea>().pressed.subscribe(
            hint, [&hint](const PointerEvent&) { hint.set_active(false); });
    }
}

}  // namespace games::flipbook
