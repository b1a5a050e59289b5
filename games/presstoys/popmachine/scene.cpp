/*
 * Builds the whole game under one root: camera, backdrop, the machines on their stage and the row
 * of buttons that picks among them. Each machine comes from one entry of designs, which gives its
 * picture, its rows of pops and its light. Presses go to that machine's popitMachineManager, whose
 * events drive the particles, the shaking and the hint, while every Halo watches the sprite of its
 * own pop. The particles, the speaker and the miss and win sounds are shared by all machines.
 */
#include "games/presstoys/popmachine/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/popmachine/popit_machine_manager.hpp"
#include "games/presstoys/popmachine/popit_machines.hpp"
#include "games/presstoys/popmachine/sounds.hpp"

namespace games::popmachine {
namespace {

const Vec2 picture_size{1000, 1200};
// A pop is drawn as large as the pitch, so neighbours in a row touch. Touching circles in rows
// offset by half a pitch can sit as close as 182 * 0.866, about 158, and 160 stays just above
// that.
constexpr float pop_pitch = 182, staggered_pitch = 160;
/// The sheet of pops holds the unlit and the pressed one, and then each machine's lit one.
constexpr int sheet_columns = 5, sheet_rows = 2, first_lit_cell = 2;

/// Heights count down from the top of its picture.
struct Design {
    // A file name within the popmachine folder.
    const char* picture;
    /// How many pops are in each row.
    std::vector<int> rows;
    // The middle of the top row; the others follow below it.
    float first_row_at;
    float display_at;
    Colour light;
};

// The index is the machine's number, which also picks its lit sprite, its swatch and its lock, so
// the order must match the art. The lit sprites start at cell 2, so eight entries fill the sheet
// of ten exactly.
const Design designs[] = {
    {"console", {3, 4, 3}, 560, 290, rgb(0xFFD530)}, {"bear", {2, 3, 2}, 665, 170, rgb(0x5CF2FF)},
    {"rocket", {2, 3, 2}, 555, 315, rgb(0xFFA53D)},  {"kitten", {3, 4, 3}, 670, 205, rgb(0x7DFFB0)},
    {"robot", {3, 3, 3}, 640, 402, rgb(0xFF7AC4)},   {"frog", {4, 3, 4}, 630, 265, rgb(0xFFF05C)},
    {"owl", {3, 4, 3}, 680, 165, rgb(0x6BE0FF)},     {"berry", {4, 3, 2, 1}, 530, 335, rgb(0xC8FF5C)},
};

// Turns a height counted down from the top into one counted up from the middle: 560 becomes 600 -
// 560 = 40, and 670 becomes -70.
Vec2 on_picture(float right_of_middle, float below_top) {
    return {right_of_middle, picture_size.y / 2 - below_top};
}

/// The light of a pop spills over the casing, and breathes, while the pop is lit.
class Halo : public Behaviour {
public:
    Halo(Image& glow, Sprite lit) : glow_(glow), lit_(std::move(lit)) {}

    // Follows the sprite rather than the events of the round, so a halo also comes on when a new
    // round lights its pop.
    void on_late_frame() override {
        constexpr float response = 0.25f, breath_speed = 5;
        // Swings between 0.46 and 0.86, so the halo of a lit pop never goes out.
        const float breath = 0.66f + 0.2f * std::sin(game_time().now() * breath_speed);
        float& strength = glow_->colour.a;
        strength = move_towards(strength, object().get<Image>().sprite == lit_ ? breath : 0, response);
        // Halo sits on the pop and not on the glow that it switches off, so it keeps running and
        // can switch the glow on again.
        glow_->object().set_active(strength > 0);
    }

private:
    Ref<Image> glow_;
    Sprite lit_;
};

void add_pop(Object& pops, Object& halos, Vec2 place, Colour light, popitMachineManager& manager) {
    // Named by how many pops there are so far, which is why the pop joins allpops only at the end.
    Image& pop = add_image(pops, fmt::format("Pop{}", manager.allpops.size()),
                           {.at = place, .size = Vec2{pop_pitch}}, {.sprite = manager.unpressedSprite});
    // Buttons are disabled after a hit and between rounds. Full opacity keeps the pops from fading
    // then.
    pop.object().add<Button>([&manager, &pop] { manager.buttonpressedfunc(pop); }).disabled_opacity = 1;
    // Starts fully transparent; Halo raises the alpha.
    Image& glow = add_image(halos, "Halo", {.at = place, .size = Vec2{pop_pitch * 2.1f}},
                            {.sprite = sprites::glow(), .colour = light.with_alpha(0), .additive = true});
    pop.object().add<Halo>(glow, manager.lightedSprite);
    manager.allpops.emplace_back(pop);
}

void add_pops(Object& casing, const Design& design, popitMachineManager& manager) {
    // The halos have a parent of their own, added first, so that they lie beneath all the pops and
    // not just beneath their own.
    Object& halos = add_rect(casing, "Halos", {});
    Object& pops = add_rect(casing, "Pops", {});
    // Equal rows form a square grid. Rows that differ by one pop are offset by half a pitch and
    // can sit closer. Only the first two rows are compared, so a design needs at least two, and
    // its other rows should follow the same pattern.
    const float row_pitch = design.rows[0] == design.rows[1] ? pop_pitch : staggered_pitch;
    for (float y = design.first_row_at; const int count : design.rows) {
        // Centres the row: three pops stand at -182, 0 and 182, four at -273, -91, 91 and 273.
        // These are whole numbers, so x meets half_span exactly; a pitch that rounds could lose
        // the last pop.
        const float half_span = static_cast<float>(count - 1) * pop_pitch / 2;
        for (float x = -half_span; x <= half_span; x += pop_pitch)
            add_pop(pops, halos, on_picture(x, y), design.light, manager);
        y += row_pitch;
    }
}

void shake(Object& casing) {
    // Three full swings of at most 3 degrees that shrink as t grows. The factor 1 - t reaches zero
    // at the end, which leaves the casing upright.
    tween(casing, {.seconds = 0.45f, .ease = Ease::Linear}, [&casing](float t) {
        casing.set_local_euler({0, 0, 3 * (1 - t) * std::sin(3 * tau * t)});
    });
}

void add_reactions(Object& casing, const Design& design, popitMachineManager& manager, Particles& sparks,
                   Particles& rings) {
    // The light is copied, but the casing and the particles are held by reference and must live as
    // long as the machine's events.
    manager.hit.subscribe([&, light = design.light](Object& pop) {
        rings.emit_at(pop.position(), 1, light);
        sparks.emit_at(pop.position(), 7, light.lighter(0.4f));
        // A negative punch, so the casing gives way slightly under the press instead of swelling.
        punch_scale(casing, Vec3{-0.015f}, 0.3f);
    });
    manager.missed.subscribe([&](Object& pop) {
        rings.emit_at(pop.position(), 1, palette::coral);
        shake(casing);
    });
    manager.won.subscribe([&, light = design.light] {
        for (const Ref<Image>& pop : manager.allpops) {
            rings.emit_at(pop->object().position(), 1, light);
            sparks.emit_at(pop->object().position(), 5);
        }
        punch_scale(manager.gamecompletedtext->object(), Vec3{0.6f});
    });
}

popitMachineManager& add_machine(Object& stage, int number, Particles& sparks, Particles& rings) {
    const Design& design = designs[number];
    Object& machine = add_rect(stage, fmt::format("Machine{}", number), {});
    // Every machine starts hidden, and popitmachines then shows the chosen one.
    machine.set_active(false);
    kit::pop_in_when_shown(machine, 0.85f);
    Object& casing = add_image(machine, "Casing", {.size = picture_size},
                               {.sprite = load_sprite(fmt::format("popmachine/{}", design.picture))})
                         .object();

    auto& manager = machine.add<popitMachineManager>();
    const Sprite looks = load_sprite("popmachine/pops");
    // The sprites must be set before add_pops, because each pop and each Halo is given them as it
    // is made.
    manager.unpressedSprite = looks.cell(0, sheet_columns, sheet_rows);
    manager.pressedSprite = looks.cell(1, sheet_columns, sheet_rows);
    manager.lightedSprite = looks.cell(first_lit_cell + number, sheet_columns, sheet_rows);
    // Four keys serve eight machines, so machines 0 and 4 sound alike.
    manager.correctpop = hit_sound(number % 4);
    manager.gamecompletedtext =
        add_text(casing, "Wins", {.at = on_picture(0, design.display_at), .size = {140, 100}}, "0",
                 {.size = 78, .colour = design.light.lighter(0.3f), .overflow = Overflow::Shrink});
    add_pops(casing, design, manager);
    add_reactions(casing, design, manager, sparks, rings);
    return manager;
}

/// Holds the machines, as large as fits between the hub's buttons and the row.
Object& add_stage(Object& hud) {
    // What is left of the screen between the bar and the row. The smaller of the two ratios sets
    // the scale, so the picture fits both ways and keeps its shape.
    const Vec2 room = screen().size() - Vec2{0, kit::hub_bar_height + ItemRow::height};
    // The middle of that room is above the middle of the screen by half of what the row is taller
    // than the bar.
    return add_rect(hud, "Stage", {.at = {0, (ItemRow::height - kit::hub_bar_height) / 2}})
        .set_local_scale(std::min(room.x / picture_size.x, room.y / picture_size.y));
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("popmachine/evening"));
    Object& hud = add_hud(root);
    Object& stage = add_stage(hud);
    // Added after the stage, so the particles appear over the machines.
    auto& sparks = add_rect(hud, "Sparks", {}).add<Particles>(twinkles(70));
    auto& rings = add_rect(hud, "Rings", {})
                      .add<Particles>({.sprites = {sprites::ring()},
                                       .life = 0.35f,
                                       .size = 150,
                                       .speed = 0,
                                       .end_size = 2,
                                       .fade_out = 0.9f});

    Object& hint =
        add_hint(hud, {.caption = "Press the lit pops", .shows_hand = false, .caption_height = 305});

    auto& selector = root.add<popitmachines>();
    // One source for all, so that the winning tune outlasts its machine.
    auto& speaker = root.add<AudioSource>();
    const Sound miss = miss_sound(), win = win_sound();
    ItemRowDef row{.name = "Pick",
                   .locks = popitmachines::locks,
                   .on_pick = with_item(selector, &popitmachines::selectMachine),
                   .on_lock = with_item(selector, &popitmachines::popitmachinerewardedbutton)};
    // The machine, its swatch and its lock are matched by index alone, so each pass must add
    // exactly one machine and one picture.
    for (int number = 0; number < std::ssize(designs); ++number) {
        popitMachineManager& manager = add_machine(stage, number, sparks, rings);
        manager.mainSource = speaker;
        manager.wrongpop = miss;
        manager.winclip = win;
        // The first hit on any machine hides the hint; a miss leaves it.
        manager.hit.subscribe(hint, [&hint](Object&) { hint.set_active(false); });
        selector.allpopitmachines.emplace_back(manager.object());
        row.pictures.push_back(load_sprite("popmachine/swatches").cell(number, std::ssize(designs)));
    }
    // The row's violet highlight would be lost on the evening sky.
    add_image(hud, "Shelf", {.anchor = anchor::along_bottom, .size = {0, 2 * ItemRow::height}},
              {.sprite = sprites::rounded(), .colour = rgb(0xFFE9F3, 0.88f), .border = 56});
    // Made after the loop, once the row has all its pictures. popitmachines highlights a button in
    // on_start, so selectors must be set by then.
    selector.selectors = add_item_row(hud, std::move(row));
}

}  // namespace games::popmachine
