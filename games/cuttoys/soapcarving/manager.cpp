/*
 * Runs the carving: a soap is placed with two layers on, its pieces are cut loose, and the knife
 * sinks a layer at a time until the last one leads to a fresh bar. The blade's trigger and its
 * sweep in on_late_frame() both report to cut() and knife_at_start(), so the same event may arrive
 * twice; the piece's tag and moveknifedown make the second report do nothing. begin_layer() sets
 * up the count that decides when a layer is done. on_start() already uses the soaps and the item
 * row, so the scene must have set them by then.
 */
#include "games/cuttoys/soapcarving/manager.hpp"

namespace games::soapcarving {
namespace {

constexpr float restart_delay = 0.5f;
/// A loose piece goes after this long.
constexpr float piece_seconds = 3;
constexpr float blade_mass_at_rest = 100, blade_mass_down = 10, blade_mass_up = 25;
constexpr float knife_ease_rate = 5;

}  // namespace

void manager::on_start() {
    instance = this;
    show_vibration_setting();
    counter = 0;
    soapno = 0;
    place(0);
    selectors->highlight(0);
    soapnumber = 0;
    issoapreward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void manager::place(int soap) {
    moveknifedown = false;
    soap_layer = 0;
    // The knife has sunk by one layer_height for each layer done, so a new soap needs it back at
    // its first height.
    knifeparent->set_position(knifeparenttransform.position).set_rotation(knifeparenttransform.rotation);
    generatedSoap = instantiate(soaps.at(static_cast<std::size_t>(soap)), &*MainParent);
    activeSoap = generatedSoap;
    for (int k = 0; k < layer_count; ++k) layer(k).set_active(k < 2);
    begin_layer(0);
    soap_placed.raise(*generatedSoap);
}

void manager::soapgeneration(int a) {
    soapgeneration_withoutad(a);
    myintfunc();
}

void manager::soapgeneration_withoutad(int a) {
    soapno = a;
    countertext->set_number(counter);
    if (generatedSoap) destroy(generatedSoap);
    place(a);
    selectors->highlight(a);
}

void manager::soaprewardedbutton(int snumber) {
    soapnumber = snumber;
    ask_for_reward(issoapreward);
}

void manager::givereward() {
    locks.unlock(soapnumber);
    afterreward();
    soapgeneration_withoutad(soapnumber);
}

void manager::begin_layer(int index) {
    soap_layer = index;
    count_layer_elements = 0;
    Object& pieces = layer(index);
    total_layer_elements = pieces.child_count();
    // Pieces get this tag as their layer begins, so that the layer below, though already visible,
    // cannot be cut early.
    for (Object* piece : pieces.children()) piece->tag = "soap";
    layer_started.raise(index);
}

void manager::show_layer(int index) {
    if (index >= layer_count) return;
    layer(index).set_active(true);
    layer_shown.raise(layer(index));
}

void manager::count_piece(Object& piece) {
    piece.tag = "notag";
    ++count_layer_elements;
}

void manager::cut(Object& piece) {
    if (piece.tag != "soap") return;
    pulse(Haptic::Selection);
    if (auto* body = piece.try_get<Body>()) body->is_kinematic = false;
    if (auto* sound = piece.try_get<AudioSource>()) sound->play();
    count_piece(piece);
    destroy_after(piece, piece_seconds);
    piece_cut.raise(piece);
    if (count_layer_elements < total_layer_elements) return;
    // The next layer waits for knife_at_start(), so the blade comes back before it sinks. After
    // the last layer there is nothing to wait for, and the restart begins at once.
    moveknifedown = true;
    if (soap_layer == layer_count - 1) {
        count_layer_elements = 0;
        startroutine();
    }
}

void manager::knife_at_start() {
    if (!moveknifedown) return;
    moveknifedown = false;
    knifeparent->move_by({0, -layer_height, 0});
    if (soap_layer == layer_count - 1) return;
    // Going from layer 0 to 1 shows layer 2, as the first two are on from the start; from layer 4
    // the index is 6 and show_layer() ignores it. This comes before begin_layer(), which changes
    // soap_layer.
    show_layer(soap_layer + 2);
    begin_layer(soap_layer + 1);
}

void manager::count_fallen(Object& piece) {
    if (piece.tag != "soap") return;
    count_piece(piece);
    if (count_layer_elements < total_layer_elements) return;
    if (soap_layer == layer_count - 1) {
        count_layer_elements = 0;
        startroutine();
        return;
    }
    // Also here the layer under the next one shows, so that no layer is skipped.
    show_layer(soap_layer + 2);
    begin_layer(soap_layer + 1);
    knifeparent->move_by({0, -layer_height, 0});
}

Routine manager::delayrestart() {
    countertext->set_number(++counter);
    soap_finished.raise();
    co_await seconds(restart_delay);
    if (generatedSoap) destroy(generatedSoap);
    // soapno is read after the wait, so a soap picked meanwhile is the one placed.
    place(soapno);
}

void move::on_frame() {
    Object& knife = object();
    const auto& touches = input().touches();
    if (touches.empty()) {
        const Vec3 now = knife.local_position();
        const float share = std::clamp(knife_ease_rate * game_time().delta(), 0.0f, 1.0f);
        // The target takes its y from the knife itself, so just x and z ease. At 60 frames a
        // second the share is 5 / 60, about 0.083; the clamp keeps a frame longer than 0.2 s from
        // overshooting.
        knife.set_local_position(now + (Vec3{rest.x, now.y, rest.z} - now) * share);
        blade->mass = blade_mass_at_rest;
        return;
    }
    touch = touches.front();
    if (touch.phase == TouchPhase::Moved) {
        Vec3 at = knife.local_position();
        at.z = std::clamp(at.z + touch.delta.y * speedModifier, -reach, reach);
        knife.set_local_position(at);
    }
    blade->mass = touch.delta.y <= 0 ? blade_mass_down : blade_mass_up;
}

void triggerscript::on_trigger_enter(Object& other) {
    if (other.tag == "soap") manager::instance->cut(other);
    if (other.tag == "startpoint") manager::instance->knife_at_start();
}

void triggerscript::on_late_frame() {
    manager& game = *manager::instance;
    const Vec3 edge = object().position();
    const float from = std::min(last_z_, edge.z), to = std::max(last_z_, edge.z);
    last_z_ = edge.z;
    if (from <= start_point_z && start_point_z <= to) game.knife_at_start();
    if (!game.activeSoap) return;
    for (Object* piece : game.layer(game.soap_layer).children()) {
        if (piece->tag != "soap") continue;
        const Vec3 at = piece->position();
        const bool across = std::abs(at.x - edge.x) < blade_size.x / 2;
        // The edge rides at mid-height of the current layer, so the next layer lies 0.15 below it
        // and misses the limit of 0.075. As edge was read before knife_at_start() could lower the
        // knife, a layer that has just begun is not cut from the old height.
        const bool beside = at.y > edge.y - layer_height / 2 && at.y < edge.y + blade_size.y;
        if (across && beside && at.z >= from - 0.05f && at.z <= to + 0.05f) game.cut(*piece);
    }
}

}  // namespace games::soapcarving
