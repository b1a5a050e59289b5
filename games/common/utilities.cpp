/*
 * Provides small stateless calculations for numbers, colours and an orthographic view, along with
 * a pausable wait. The camera functions share one convention: the camera's size is half the
 * visible height, and the screen's aspect turns it into half the width. The wait keeps its state
 * in its fields and moves it forward only when it is asked.
 */
#include "games/common/utilities.hpp"

#include <charconv>

namespace games::Utilities {
namespace Mixed {

float GetCurrentStateDuration(Animator& animator, int /*layer*/) {
    // Advancing by zero lets a state change that was just requested take effect before its length
    // is read.
    animator.advance(0);
    return animator.speed == 0 ? 0 : animator.state_seconds() / std::abs(animator.speed);
}

// Odd numbers go up, negative ones too: 3 gives 4 and -3 gives -2.
int ToEven(int n) {
    return n + (n & 1);
}

int ToOdd(int n) {
    return n | 1;
}

float Mod(float x, float m) {
    // The inner fmod keeps the sign of x, so m is added and the sum reduced again: for m = 5, -1
    // becomes 4, and 7 becomes 2, then 7, then 2.
    return std::fmod(std::fmod(x, m) + m, m);
}

float Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // An empty source range gives toMin instead of dividing by zero. A reversed one works: 2.5 in
    // 10 to 0 gives t = 0.75.
    const float t = fromMin == fromMax ? 0 : std::clamp((value - fromMin) / (fromMax - fromMin), 0.0f, 1.0f);
    return toMin + (toMax - toMin) * t;
}

Colour ColorHEX(std::string_view text) {
    constexpr std::size_t digits = 6;
    if (text.size() != digits) return {0, 0, 0, 1};
    const auto channel = [text](std::size_t at) {
        int value = 0;
        const char* first = text.data() + at;
        const auto [end, failure] = std::from_chars(first, first + 2, value, 16);
        // Parsing "1G" succeeds after one digit, so the end position has to be checked as well.
        if (failure != std::errc{} || end != first + 2)
            throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", text));
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), 1};
}

TexturePtr MakeTex(int width, int height, Colour colour) {
    return std::make_shared<Texture>(Bitmap({width, height}, Pixel::from(colour)));
}

float HalfWidthCamera(const Camera& camera) {
    return camera.size * screen().aspect();
}

void SetCameraOrthographicSizeByWidth(Camera& camera, float width) {
    // The inverse of HalfWidthCamera: a width of 5 at an aspect of 0.5 gives size 5, whose half
    // width is 2.5.
    camera.size = width / screen().aspect() / 2;
}

float CameraViewportWidth(const Camera& camera, float w) {
    const float half = HalfWidthCamera(camera);
    return std::lerp(-half, half, std::clamp(w, 0.0f, 1.0f));
}

float CameraViewportHeight(const Camera& camera, float h) {
    return std::lerp(-camera.size, camera.size, std::clamp(h, 0.0f, 1.0f));
}

Vec3 ClampPositionToCameraLimits(const Camera& camera, Vec3 position, float wOffset, float hOffset) {
    // Offsets shrink the area here, whereas CheckScreenBoundaries widens it by them. They must not
    // exceed the half extents, since std::clamp needs its lower bound no greater than its upper.
    const float x = HalfWidthCamera(camera) - wOffset, y = camera.size - hOffset;
    return {std::clamp(position.x, -x, x), std::clamp(position.y, -y, y), 0};
}

bool CheckScreenBoundaries(const Camera& camera, Vec3 position, float wOffset, float hOffset) {
    const float x = HalfWidthCamera(camera) + wOffset, y = camera.size + hOffset;
    return -x <= position.x && position.x <= x && -y <= position.y && position.y <= y;
}

Vec3 WorldPositionToCanvas(Vec3 position, Vec2 canvasSize, const Camera& camera) {
    const Vec2 viewport = Vec2(camera.world_to_screen(position)) / Vec2{screen().width(), screen().height()};
    return {viewport.x * canvasSize.x, viewport.y * canvasSize.y, 0};
}

// The action is taken by value so that the coroutine owns it while suspended.
Routine DelayedCallRealTime(Action action, float seconds) {
    co_await real_seconds(seconds);
    if (action) action();
}

}  // namespace Mixed

Wait::Wait(float wait_seconds, std::function<bool()> is_paused)
    : seconds(wait_seconds), isPaused(std::move(is_paused)), initialTime(game_time().now()) {}

bool Wait::paused() {
    if (!isPaused()) return false;
    // Moving the elapsed time out of `seconds` and restarting the clock leaves the end where it
    // was: a 3 s wait begun at 10 and checked while paused at 11 becomes 2 s from 11, still ending
    // at 13.
    seconds -= std::max(0.0f, deltaTime());
    initialTime = game_time().now();
    return isPaused();
}

bool Wait::keepWaiting() {
    // paused() must run first, because it may change both values that the comparison reads.
    return paused() || deltaTime() < seconds;
}

}  // namespace games::Utilities
