/*
 * Assembles the bubble wrap toy: camera, manager, one hidden screen for each entry in the sheet
 * table, then the counter, the sheet buttons and the effects. A sheet's place in the table is its
 * number everywhere: in the manager's two lists, in the row of buttons and in the swatch picture.
 * The layout is worked out in scene units from the view's size, and bubbles are then spread to
 * fill the sheet.
 */
#include "games/presstoys/bubblewrap/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/bubblewrap/popup_manager.hpp"
#include "games/presstoys/bubblewrap/sounds.hpp"

namespace games::bubblewrap {
namespace {

constexpr float scene_width = 10, sheet_width = 9.3f;
// Turns the heights of the interface, which are in logical pixels, into scene units.
constexpr float units_per_pixel = scene_width / Screen::logical_width;
enum Order { paper_order, film_order, bubble_order, sheen_order };

/// Each sheet of film lies over its own wrapping paper.
struct Sheet {
    const char* paper;
    int columns;
    bool is_staggered;
    Colour table;
};

// The order matters: the swatch cells and the lock numbers follow it, so a sheet added in the
// middle shifts those after it.
constexpr Sheet sheets[] = {
    {"sky", 6, true, rgb(0xFFE9D6)},   {"candy", 5, false, rgb(0xDFF3FF)}, {"citrus", 7, true, rgb(0xE3F7E4)},
    {"night", 8, true, rgb(0xE6DDFB)}, {"parcel", 4, true, rgb(0xFFE2E4)},
};

Sprite paper_of(const Sheet& sheet) {
    return load_sprite(fmt::format("bubblewrap/{}", sheet.paper));
}

/// The part of the scene between the hub's buttons and the row of sheets.
Rect sheet_area() {
    // Half the height of the view. The origin is at the centre, so the bottom edge lies at -half
    // and the top edge at half.
    const float half = size_for_width(scene_width);
    return {{-sheet_width / 2, ItemRow::height * units_per_pixel - half + 0.1f},
            {sheet_width / 2, half - kit::hub_bar_height * units_per_pixel - 0.2f}};
}

// Fills the sheet with a centred grid. Six columns in a width of 8.85 give a pitch of 1.475; the
// rows take what fits and are then stretched apart to use up the height.
void add_bubbles(Object& parent, const Sheet& sheet, const PopupManager& manager, const Sound& crack) {
    const Vec2 room = sheet_area().size() - 0.45f;
    const float pitch = room.x / static_cast<float>(sheet.columns);
    // Staggered rows sit closer. Half a pitch across and 0.875 down still leaves diagonal
    // neighbours about 1.008 pitches apart, so their colliders, half a pitch in radius, don't
    // overlap.
    const float row_pitch = pitch * (sheet.is_staggered ? 0.875f : 1);
    // At a height of 12 and a pitch of 1.475, staggered, 10.525 / 1.291 gives 8 whole gaps and so
    // 9 rows. The placing below divides by rows - 1, so it counts on at least two.
    const int rows = floor_to_int((room.y - pitch) / row_pitch) + 1;
    for (int row = 0; row < rows; ++row) {
        // Odd rows hold one bubble less. As each row is centred on its own count, that alone
        // shifts them by half a pitch: 6 bubbles start at -2.5 pitches, 5 at -2.
        const int count = sheet.columns - (sheet.is_staggered ? row % 2 : 0);
        for (int column = 0; column < count; ++column) {
            const Vec2 place = (Vec2{column, row} - Vec2{count - 1, rows - 1} / 2.0f) *
                               Vec2{pitch, (room.y - pitch) / static_cast<float>(rows - 1)};
            Object& bubble =
                add_sprite(parent, fmt::format("Bubble{}", parent.child_count()),
                           {.sprite = manager.unpoped, .size = Vec2{pitch * 1.1f}, .order = bubble_order},
                           {place.x, -place.y, 0})
                    .object();
            bubble.tag = "pop";
            bubble.set_local_euler({0, 0, decoration_rng().between(-7, 7)});
            bubble.add<Collider>({.shape = shape::Sphere{pitch / 2}});
            // Bigger bubbles sound lower: 4 columns play at about 0.82 of the pitch, 6 at 1 and 8
            // at about 1.15.
            bubble.add<AudioSource>(
                {.sound = crack, .pitch = std::sqrt(static_cast<float>(sheet.columns) / 6)});
        }
    }
}

void add_sheet(Object& root, const Sheet& sheet, PopupManager& manager, const Sound& crack,
               const Sound& rustle) {
    const Rect area = sheet_area();
    Object& screen_object =
        root.add_child(fmt::format("Sheet{}", manager.popsshapes.size()), Vec3(area.centre(), 0));
    // Hidden before the rustle is added, because that source plays whenever it is enabled. The
    // manager later shows one screen at a time.
    screen_object.set_active(false);
    screen_object.add<AudioSource>({.sound = rustle, .plays_on_enable = true});
    screen_object.add<SortingGroup>();
    add_sprite(screen_object, "Table", {.size = {40, 60}, .order = paper_order - 2, .colour = sheet.table});

    Object& wrap = screen_object.add_child("Wrap");
    kit::pop_in_when_shown(wrap, 0.94f);
    const Sprite paper = paper_of(sheet);
    // The share of the picture's height that fits the sheet without stretching. A sheet of 9.3 by
    // 12 with a picture of 1000 by 2000 pixels shows the middle 0.645 of it.
    const float shown_height = area.size().y / area.size().x * paper.pixel_size().x / paper.pixel_size().y;
    add_sprite(wrap, "Shadow",
               {.sprite = sprites::rounded_shadow(),
                .size = area.size() + 0.55f,
                .order = paper_order - 1,
                .colour = rgb(0x5A4A9C, 0.45f),
                .border = 0.6f},
               {0.08f, -0.14f, 0});
    // Rounds the corners of the paper, which is drawn only inside this mask. The film is not
    // masked and reaches slightly past the sheet.
    wrap.add_child("Edge").add<SpriteMask>(
        {.sprite = sprites::rounded(), .size = area.size() - 0.12f, .border = 0.3f});
    add_sprite(wrap, "Paper",
               {.sprite = paper.part(Rect::around(Vec2{0.5f}, {1, shown_height})),
                .size = area.size(),
                .order = paper_order,
                .masking = Masking::InsideMask});
    add_sprite(wrap, "Film",
               {.sprite = load_sprite("bubblewrap/film").sliced(Vec2{60}),
                .size = area.size() + 0.1f,
                .order = film_order,
                .border = 0.6f});

    Object& bubbles = wrap.add_child("Bubbles");
    add_bubbles(bubbles, sheet, manager, crack);
    // Both lists grow together, so one number finds a screen and its bubbles.
    manager.popsshapes.emplace_back(screen_object);
    manager.popsscreen.emplace_back(bubbles);
}

void add_effects(Object& root, Object& hud, PopupManager& manager) {
    auto& puffs = root.add_child("Puffs").add<Particles>({.sprites = {sprites::ring()},
                                                          .colours = {palette::white.with_alpha(0.8f)},
                                                          .life = 0.28f,
                                                          .size = 1,
                                                          .speed = 0,
                                                          .end_size = 2.3f,
                                                          .fade_out = 0.9f,
                                                          .order = sheen_order});
    manager.bubble_popped.subscribe(puffs, [&puffs](Object& bubble) {
        // One emitter serves all the sheets, so its size is set from the popped bubble just before
        // it emits.
        puffs.size = bubble.get<SpriteRenderer>().size.x * 0.6f;
        puffs.emit_at(bubble.position(), 1);
        punch_scale(bubble, Vec3{-0.14f}, 0.3f);
    });
    Object& confetti = add_confetti(hud);
    manager.sheet_finished.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

void add_sheet_buttons(Object& hud, PopupManager& manager) {
    ItemRowDef row{.name = "Wrap",
                   .locks = PopupManager::locks,
                   .on_pick = with_item(manager, &PopupManager::selectwrappeer),
                   .on_lock = with_item(manager, &PopupManager::wrapperrewardedbutton)};
    for (int i = 0; i < std::ssize(sheets); ++i)
        row.pictures.push_back(load_sprite("bubblewrap/swatches").cell(i, std::ssize(sheets)));
    manager.screen_buttons = add_item_row(hud, std::move(row));
}

}  // namespace

// The manager's fields have to be filled before its on_enable and on_start run, as those use the
// counter, the rink, the screens and the buttons.
void build(Object& root) {
    add_camera(root,
               {.orthographic = true, .backdrop_top = palette::blush, .backdrop_bottom = palette::blush});
    auto& manager = root.add<PopupManager>();
    root.add<poptouch>();

    const Sprite looks = load_sprite("bubblewrap/bubbles");
    // Set before the sheets are built: each bubble starts with this sprite, and the manager
    // compares against it to tell whole from popped.
    manager.unpoped = looks.cell(0, 3);
    manager.poped = {looks.cell(1, 3), looks.cell(2, 3)};
    // Invisible; the manager only measures its width to fit the camera.
    manager.rink = add_sprite(root, "Rink", {.size = Vec2{scene_width}, .colour = palette::clear});
    const Sound crack = crack_sound(), rustle = rustle_sound();
    for (const Sheet& sheet : sheets) add_sheet(root, sheet, manager, crack, rustle);

    Object& hud = add_hud(root);
    manager.counter =
        add_counter(hud, "Counter", load_sprite("bubblewrap/swatches").cell(0, std::ssize(sheets)));
    add_sheet_buttons(hud, manager);
    add_effects(root, hud, manager);
}

}  // namespace games::bubblewrap
