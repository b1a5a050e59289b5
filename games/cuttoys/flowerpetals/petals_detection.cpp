/*
 * Runs the petal-plucking game. A tap picks a petal and hands it to physics by freeing its
 * kinematic body; the catcher's trigger later passes it to catch_petal, which counts it. The
 * twelfth catch ends the flower and starts two timers in a row, respawn and finishedfalse, during
 * which finished blocks taps. Choosing a colour skips the timers and replaces the flower at once.
 */
#include "games/cuttoys/flowerpetals/petals_detection.hpp"

namespace games::flowerpetals {

namespace {
constexpr Vec3 flower_place{-0.75f, 0.3f, 0};
// Between the flower's centre, drawn at 5, and the basket's front at 8, so a loose petal drops
// into the basket.
constexpr int falling_order = 6;
}  // namespace

void petalsdetection::on_start() {
    count = 0;
    selectednumber = 0;
    counttext->set_number(counter);
    grow_flower();
    colour_flower();
    colornumber = 0;
    isflowerspetalsreward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void petalsdetection::on_frame() {
    if (finished) return;
    device().is_android() ? MobileControl() : PcControl();
}

void petalsdetection::MobileControl() {
    if (input().touches().empty()) return;
    const Touch& first = input().touches().front();
    if (first.phase == TouchPhase::Began) tap_at(first.position);
}

void petalsdetection::PcControl() {
    if (input().pointer_pressed()) tap_at(input().pointer());
}

void petalsdetection::tap_at(Vec2 screen_point) {
    Object* petal = pick_tagged(screen_point, "petal");
    if (!petal) return;
    sound->play();
    petal->get<SpriteRenderer>().order = falling_order;
    auto& body = petal->get<Body>();
    body.uses_gravity = true;
    body.is_kinematic = false;
}

void petalsdetection::catch_petal(Object& petal) {
    ++count;
    destroy(petal);
    if (count != petal_count) return;
    ++counter;
    counttext->set_number(counter);
    finished = true;
    destroy(obj);
    count = 0;
    allpetalsobj->set_active(false);
    callafterdelay();
}

void petalsdetection::respawn() {
    // Taps return one second after the new flower appears and two after the last catch; the flower
    // takes 0.75 s of that to open.
    call_after(1, &petalsdetection::finishedfalse);
    grow_flower();
    colour_flower();
}

void petalsdetection::finishedfalse() {
    finished = false;
    allpetalsobj->set_active(true);
}

void petalsdetection::againstart() {
    destroy(obj);
    grow_flower();
}

void petalsdetection::colorselection(int a) {
    selectednumber = a;
    // The new flower has its full set of petals, so catches from the old one must not count
    // towards it.
    count = 0;
    againstart();
    colour_flower();
}

void petalsdetection::colorrewardedbutton(int flowercolornumber) {
    colornumber = flowercolornumber;
    ask_for_reward(isflowerspetalsreward);
}

void petalsdetection::givereward() {
    locks.unlock(colornumber);
    afterreward();
    colorselection_withoutad(colornumber);
}

void petalsdetection::grow_flower() {
    obj = instantiate(prefabs, flower_place, no_rotation, parentobj.get());
}

void petalsdetection::colour_flower() {
    // Child 0 must be the object that holds the petals, and selectednumber a valid index, or at()
    // throws.
    for (Object* petal : obj->child(0).children())
        petal->get<SpriteRenderer>().colour = allcolors.at(static_cast<std::size_t>(selectednumber));
    selectors->highlight(selectednumber);
}

void destroypetals::on_trigger_enter(Object& other) {
    if (other.tag == "petal") petalsdetection::instance->catch_petal(other);
}

}  // namespace games::flowerpetals
