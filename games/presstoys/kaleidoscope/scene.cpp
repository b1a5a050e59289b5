/*
 * Builds the kaleidoscope: a turning, swaying drum with two picture layers, a camera whose image
 * effect folds the view into mirrored wedges, and touch effects on the HUD. Tilts and taps reach
 * the drum through the picture changer, whose fade event plays the tumbling sound. The glints
 * listen to touches on their own, so they answer even when the changer ignores a tap.
 */
#include "games/presstoys/kaleidoscope/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/sounds.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/kaleidoscope/change_rotate_image.hpp"
#include "games/presstoys/kaleidoscope/mirror.hpp"
#include "games/presstoys/kaleidoscope/sounds.hpp"

namespace games::kaleidoscope {
namespace {

constexpr const char* pictures[] = {"jewels", "garden", "reef", "orchard", "peacock", "frost"};
/// The mirrors look only at a disc in the middle of the view, which the picture must always cover.
constexpr float scene_width = 10, picture_side = 11;

// Lengths are in half widths of the screen. Every fold is a reflection, so the pattern has no seam.
constexpr std::string_view mirrors_code = R"(
uniform float _Divisor;
uniform float _Offset;
uniform float _Roll;
const float third_mirror = 0.92;
const float zoom_out = 1.15;

vec2 heading(float angle) { return vec2(cos(angle), sin(angle)); }

vec3 filter_image(vec2 uv) {
    vec2 p = (uv * 2.0 - 1.0) * vec2(1.0, 1.0 / u_aspect);
    float radius = length(p);
    float angle = mod(atan(p.y, p.x + 1e-6) + _Roll, _Divisor);
#ifdef SYMMETRY_ON
    float wedge = _Divisor * 0.5;
    angle = min(angle, _Divisor - angle);
#else
    float wedge = _Divisor;
#endif
    p = heading(angle) * radius;

    // A mirror across the wedge sends the pattern on to the edges of the screen.
    vec2 side = heading(min(wedge, 3.14159)).yx * vec2(-1.0, 1.0);
    for (int i = 0; i < 3; ++i) {
        p.x = third_mirror - abs(third_mirror - p.x);
        for (int j = 0; j < 2; ++j) {
            p -= 2.0 * max(dot(p, side), 0.0) * side;
            p.y = abs(p.y);
        }
    }
    vec2 turn = heading(_Offset);
    p = mat2(turn.x, turn.y, -turn.y, turn.x) * (p - vec2(0.55, 0.2)) * zoom_out;
    vec3 colour = texture(u_image, 0.5 + 0.5 * p * vec2(1.0, u_aspect)).rgb;

    // Light from the far end of the tube, and deeper colours with each reflection outwards.
    colour += (1.0 - colour) * colour * 0.7 * smoothstep(0.8, 0.0, radius);
    return mix(colour, colour * colour * vec3(0.92, 0.82, 1.0), 0.8 * smoothstep(0.7, 2.2, radius));
})";

/// Every touch glints and rings, also while the picture is not ready to change.
class Glints : public Behaviour {
public:
    void on_frame() override {
        // Each finger that lands gets its own burst, except on a button or other control.
        for (const Touch& touch : input().touches()) {
            if (touch.phase != TouchPhase::Began || ui().is_finger_over_ui(touch.finger)) continue;
            object().get<Particles>().emit_at(Vec3(touch.position, 0), 12);
            audio().play(tinkle_);
        }
    }

private:
    Sound tinkle_ = tinkle_sound();
};

void add_mirrors(Object& root) {
    constexpr Colour lamp = rgb(0xC9B4FF);  // shows through half way into a fade
    // Both ends of the backdrop have one colour, so the gap in a fade has an even tint. With the
    // layers at half opacity each, 0.5 * 0.5 = a quarter of it comes through.
    Camera& camera = add_camera(root, {.orthographic = true, .backdrop_top = lamp, .backdrop_bottom = lamp});
    camera.size = size_for_width(scene_width);
    auto& mirror = camera.object().add<Mirror>();
    mirror.ChangeSpeedoffset = 2;
    mirror.ChangeSpeedRotation = 3;
    // Eight wedges of 45 degrees, each folded in half by the symmetry, so 22.5 degrees of pattern
    // is repeated sixteen times.
    mirror._repeat = 8;
    mirror._symmetry = true;
    mirror._shader = mirrors_code;
}

ChangeRotateImage& add_pictures(Object& root) {
    Object& drum = root.add_child("Drum");
    // The sway shifts the centre by at most 0.51, the length of this vector. The picture reaches
    // 5.5 from its own centre at any angle, so a disc of radius 4.98 round the middle stays
    // covered.
    drum.add<SpeedMove>().ChangeSpeed = {0.45f, 0.25f, 0};
    auto& turner = drum.add<RotateScreen>();
    turner.ScreenTransform = drum;

    auto& changer = root.add<ChangeRotateImage>();
    for (const char* name : pictures)
        changer.Images.push_back(load_sprite(fmt::format("kaleidoscope/{}", name)));
    changer.rotateimage = turner;
    // The changer starts with the front layer as the one on show, so the front gets picture 0 and
    // the back stays hidden, without a picture, until the first fade fills it.
    changer.front =
        add_sprite(drum, "Front", {.sprite = changer.Images[0], .size = Vec2{picture_side}, .order = 1});
    changer.back = add_sprite(drum, "Back", {.size = Vec2{picture_side}});
    changer.back->object().set_active(false);
    // Held level, the drum turns at 12 degrees a second. A sideways tilt of -0.6 g gives 12 - 0.6
    // * 70 = -30, and the turn reverses at about -0.17 g.
    changer.startspeed = 12;
    changer.velocitaLerp = 70;
    changer.changingspeed = 6;
    return changer;
}

}  // namespace

void build(Object& root) {
    add_mirrors(root);
    // Tied to the start of a fade and not to the tap, so ignored taps make no tumble. The sound is
    // synthesised once and kept by the handler.
    add_pictures(root).fade_began.subscribe([tumble = tumble_sound()] { audio().play(tumble); });
    root.add<AudioSource>({.sound = sounds::calm_music(8, 0), .loops = true, .plays_on_enable = true});

    Object& hud = add_hud(root);
    Object& glints = add_rect(hud, "Glints", {});
    glints.add<Particles>(twinkles(90));
    glints.add<Glints>();
    add_hint(hud,
             {.caption = "Tap for a new pattern, tilt to turn", .at = {0.68f, 0.3f}, .caption_height = 180});
}

}  // namespace games::kaleidoscope
