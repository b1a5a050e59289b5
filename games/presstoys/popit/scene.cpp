#include "games/presstoys/popit/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/popit/board.hpp"
#include "games/presstoys/popit/popup3d.hpp"
#include "games/presstoys/popit/sounds.hpp"

namespace games::popit {
namespace {

constexpr float scene_width = 10;
/// The camera looks along z, and the table leans back so that the boards show their thickness.
constexpr float table_lean = 20;
/// Of the world, between the hub's bar and the row of shapes: what a board needs at least, and what a
/// 9:16 screen gives, where the boards look their best as they are. A taller screen lengthens them.
constexpr float least_free_height = 9.9f, roomy_free_height = 13.9f;
constexpr float table_depth = 0.52f, table_centre = 0.35f;
constexpr int colour_pixels = 400, thumbnail_pixels = 144;

struct Setting {
    int gamenumber;
    std::vector<Design> designs;
    float pop_hz;
    const char* cloth;
    /// What lies about on the table.
    MeshData trinket;
    std::vector<Colour> trinket_colours;
};

/// How the boards fit the screen's shape.
struct Fit {
    /// Of the world, across the screen: the rink's width.
    float view_width;
    /// By which the boards may grow, along the table.
    float added_length;
    /// The edges of the free part of the screen, above and below the table's centre.
    float top, bottom;
};

Fit fit_to_screen() {
    const float free_pixels = screen().height() - kit::hub_bar_height - ItemRow::height;
    const float free_height = scene_width * free_pixels / screen().width();
    Fit fit{
        .view_width = scene_width * std::max(1.0f, least_free_height / free_height),
        .added_length = std::max(0.0f, free_height - roomy_free_height) / std::cos(to_radians(table_lean))};
    const float world_per_pixel = fit.view_width / screen().width(),
                half_height = size_for_width(fit.view_width);
    fit.top = half_height - kit::hub_bar_height * world_per_pixel - table_centre;
    fit.bottom = -half_height + ItemRow::height * world_per_pixel - table_centre;
    return fit;
}

/// What all the boards of a game share.
struct Supplies {
    Sound pop;
    MeshPtr raised = make_mesh(bubble_mesh(false));
    MeshPtr pushed = make_mesh(bubble_mesh(true));
    MaterialPtr silicone = materials::silicone();
};

void add_bubble(Object& parent, Vec2 place, float radius, Colour colour, const Supplies& supplies) {
    Object& bubble = parent.add_child(fmt::format("Bubble{}", parent.child_count()), Vec3(place, 0))
                         .set_local_scale(radius);
    bubble.tag = "pop3d";
    bubble.add<MeshRenderer>(supplies.raised, supplies.silicone, colour);
    bubble.add<Collider>({.shape = shape::Sphere{1.1f}});
    bubble.add<AudioSource>({.sound = supplies.pop, .pitch = 1 + place.y * 0.035f});
    bubble.add_child("Popped").add<MeshRenderer>(supplies.pushed, supplies.silicone, colour);
}

/// Makes a board's meshes when it is first shown, so that the game opens at once.
class BoardMaker : public Behaviour {
public:
    BoardMaker(Design design, Supplies supplies, float added_length)
        : design_(std::move(design)), supplies_(std::move(supplies)), added_length_(added_length) {}

private:
    void on_create() override {
        const Board board(design_, added_length_);
        const auto colours =
            std::make_shared<Texture>(board.colours(colour_pixels), TextureDef{.repeats = true});
        add_model(object(), "Plate", board.plate(),
                  make_material({.roughness = 0.5f, .softness = 1, .texture = colours}));
        add_model(object(), "Ornaments", board.ornaments(), materials::gloss());

        auto& popper = object().get<popup3d>();
        popper.pops = object().add_child("Bubbles");
        for (const Vec2 place : board.bubbles()) {
            add_bubble(*popper.pops, place, board.bubble_radius(), board.colour_at(colours->bitmap(), place),
                       supplies_);
        }
        popper.Totalpop = popper.pops->child_count();
    }

    Design design_;
    Supplies supplies_;
    float added_length_;
};

/// The bubble snaps through, and the board gives a little under the finger.
void answer_pop(Object& shape, Object& bubble) {
    punch_scale(bubble.child(0), {0.06f, 0.06f, 0.5f}, 0.3f);
    const Vec3 dip{bubble.local_position().y * 0.4f, -bubble.local_position().x * 0.4f, 0};
    tween(shape, {.seconds = 0.45f, .ease = Ease::OutElastic},
          [&shape, dip](float t) { shape.set_local_euler(dip * (1 - t)); });
}

/// Half way, with the board edge on, it jumps round to show its front again.
Object& add_flipper(Object& table) {
    constexpr float lift = -4.6f;
    Object& flipper = table.add_child("Flipper");
    Clip flip(1);
    flip.rotation(flipper, {{0, {}},
                            {0.5f, {0, 90, 0}, Ease::InQuad},
                            {0.501f, {0, -90, 0}, Ease::Step},
                            {0.9f, {}, Ease::OutQuad}})
        .position(flipper, {{0, {}}, {0.45f, {0, -1, lift}, Ease::OutSine}, {0.9f, {}, Ease::InSine}});
    flipper.add<Animator>(std::move(flip)).play("Default", 1);
    return flipper;
}

void add_trinkets(Object& table, const Setting& setting, const Fit& fit) {
    const MeshPtr mesh = make_mesh(setting.trinket);
    const MaterialPtr gloss = materials::gloss();
    const Plane top{-table.forward(), table.to_world({0, 0, table_depth})};
    const float lean = std::cos(to_radians(table_lean));
    // x, y and size, beside a board as a 9:16 screen shows it; they keep out of the way of a longer
    // board, and those that would lie under the hub's buttons are left out.
    for (std::size_t i = 0;
         Vec3 spot : {Vec3{3.1f, 6.1f, 0.66f}, Vec3{-3.3f, -6, 0.72f}, Vec3{-1.7f, -6.55f, 0.45f},
                      Vec3{-2.9f, 8.3f, 0.5f}, Vec3{1.2f, -8.6f, 0.6f}}) {
        spot.y += std::copysign(fit.added_length / 2, spot.y);
        if (spot.y * lean + spot.z > fit.top || spot.y * lean - spot.z < fit.bottom) continue;
        Object& trinket =
            table.add_child("Trinket", {spot.x, spot.y, table_depth - mesh->bounds().max.z * spot.z});
        trinket.set_local_scale(spot.z).set_local_euler({0, 0, spot.x * 9});
        trinket.add<MeshRenderer>(mesh, gloss, setting.trinket_colours[i++ % setting.trinket_colours.size()]);
        trinket.add<ContactShadow>(spot.z * 1.5f, top);
    }
}

void add_controls(Object& root, ShapeSelector& selector, const Setting& setting) {
    Object& hud = add_hud(root);
    ItemRowDef row{.name = "Shape",
                   .locks = selector.locks,
                   .on_pick = with_item(selector, &ShapeSelector::SelectPopfrombutton),
                   .on_lock = with_item(selector, &ShapeSelector::poprewardedbutton)};
    for (const Design& design : setting.designs) {
        row.pictures.push_back({std::make_shared<Texture>(
            IVec2{thumbnail_pixels}, [design] { return Board(design).thumbnail(thumbnail_pixels); })});
    }
    selector.Buttons = add_item_row(hud, std::move(row));

    kit::add_icon_button(
        hud, "FlipButton", top_centre, kit::Icon::Flip,
        [&selector, whoosh = flip_sound()] {
            for (const Ref<Object>& shape : selector.pops) {
                if (shape->is_active()) shape->get<popup3d>().Flipit();
            }
            audio().play(whoosh);
        },
        palette::coral);

    Object& confetti = add_confetti(hud);
    selector.completed.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

void build_game(Object& root, ShapeSelector& selector, const Setting& setting) {
    const Fit fit = fit_to_screen();
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite(fmt::format("popit/{}", setting.cloth)));
    SpriteRenderer& rink = add_sprite(root, "Rink", {.size = Vec2{fit.view_width}, .colour = palette::clear});

    Object& table = root.add_child("Table", {0, table_centre, 0}).set_local_euler({table_lean, 0, 0});
    add_light(
        root,
        {.towards = table.rotation() * Vec3{-0.42f, 0.36f, -0.82f}, .up = -table.forward(), .reach = 10});
    add_shadow_catcher(table, {12, 30}, {0, 0, table_depth}, -axis::forward);
    add_trinkets(table, setting, fit);

    Object& flipper = add_flipper(table);
    const Supplies supplies{pop_sound(setting.pop_hz)};
    for (const Design& design : setting.designs) {
        Object& shape = flipper.add_child(fmt::format("Board{}", selector.pops.size()));
        shape.set_active(false);
        kit::pop_in_when_shown(shape, 0.85f);
        shape.add<BoardMaker>(design, supplies, fit.added_length);
        auto& popper = shape.add<popup3d>();
        popper.rink = rink;
        popper.gamenumber = setting.gamenumber;
        popper.bubble_popped.subscribe([&shape](Object& bubble) { answer_pop(shape, bubble); });
        selector.pops.emplace_back(shape);
    }
    add_controls(root, selector, setting);
}

MeshData wrapped_sweet() {
    MeshData twist =
        solids::lathe(smooth_path<Vec2>({{0.05f, 0.5f}, {0.16f, 0.85f}, {0.5f, 1.4f}, {0, 1.42f}}, 4), 20)
            .scale({1, 1, 0.5f})
            .turn(Vec3{0, 0, 90});
    return solids::sphere(0.7f).scale({1.2f, 1, 0.9f}).append(twist).append(twist.scale({-1, 1, 1}));
}

MeshData daisy() {
    MeshData flower = solids::sphere(0.36f, 16).scale({1, 1, 0.7f}).move({0, 0, -0.1f}).paint(palette::sun);
    for (float angle = 0; angle < 360; angle += 45)
        flower.append(
            solids::sphere(0.27f, 12).scale({1.6f, 1, 0.5f}).move({0.66f, 0, 0}).turn(Vec3{0, 0, angle}));
    return flower;
}

}  // namespace

void build(Object& root) {
    build_game(root, root.add<NextPopit>(),
               {1,
                classic_designs(),
                330,
                "pastel",
                solids::sphere(1),
                {rgb(0x1FC8CC), rgb(0xFF4590), rgb(0xFFB930)}});
}

void build_treats(Object& root) {
    build_game(root, root.add<NextPopittwo>(),
               {2,
                treat_designs(),
                420,
                "gingham",
                wrapped_sweet(),
                {palette::mint, palette::coral, palette::violet}});
}

void build_animals(Object& root) {
    build_game(root, root.add<NextPopitthree>(),
               {3, animal_designs(), 260, "meadow", daisy(), {palette::white}});
}

}  // namespace games::popit
