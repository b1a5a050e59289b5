#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "games/common/game.hpp"

/// Small helpers for grid games: random picks, matrices, tagged look-ups, camera arithmetic, and the
/// bases of single-instance behaviours and shared data.
namespace games::Utilities {

enum class Directions { None = -1, Right = 0, Down = 1, Left = 2, Up = 3 };
enum class Directions8 {
    None = -1,
    Right = 0,
    RightDown = 1,
    Down = 2,
    LeftDown = 3,
    Left = 4,
    LeftUp = 5,
    Up = 6,
    RightUp = 7
};

/// A two-dimensional array indexed [first, second]; row-major order runs along the second index.
template <class T>
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int size() const { return rows_ * columns_; }
    T& operator()(int first, int second) { return cells_.at(index(first, second)); }
    const T& operator()(int first, int second) const { return cells_.at(index(first, second)); }
    /// The cell at a place in row-major order.
    T& at(int position) { return cells_.at(static_cast<std::size_t>(position)); }

private:
    std::size_t index(int first, int second) const {
        if (first < 0 || second < 0 || first >= rows_ || second >= columns_)
            throw std::out_of_range("matrix index");
        return static_cast<std::size_t>(first * columns_ + second);
    }

    int rows_ = 0, columns_ = 0;
    std::vector<T> cells_;
};

namespace Mixed {

/// Throws when there is nothing to choose from.
template <class T>
const T& Choose(std::span<const T> chances) {
    if (chances.empty()) throw std::out_of_range("nothing to choose from");
    return chances[static_cast<std::size_t>(rng().below(static_cast<int>(chances.size())))];
}
template <class T>
const T& Choose(const std::vector<T>& chances) {
    return Choose(std::span<const T>(chances));
}

/// Fisher-Yates over the row-major order, in place.
template <class T>
Matrix<T>& ShuffleMatrix(Matrix<T>& matrix) {
    for (int i = matrix.size() - 1; i > 0; --i) std::swap(matrix.at(i), matrix.at(rng().below(i + 1)));
    return matrix;
}

/// Every cell, in row-major order.
template <class T>
std::vector<T> GetList(const Matrix<T>& matrix) {
    std::vector<T> cells;
    for (int first = 0; first < matrix.rows(); ++first)
        for (int second = 0; second < matrix.columns(); ++second) cells.push_back(matrix(first, second));
    return cells;
}

/// A copy in random order: each place swaps with any place of the whole list. None gives none.
template <class T>
std::optional<std::vector<T>> RandomizeOrder(const std::vector<T>* list) {
    if (!list) return std::nullopt;
    std::vector<T> order = *list;
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rng().below(count))]);
    return order;
}

template <class T>
void Populate(std::span<T> array, const T& value) {
    std::ranges::fill(array, value);
}
template <class T>
void Populate(Matrix<T>& matrix, const T& value) {
    for (int i = 0; i < matrix.size(); ++i) matrix.at(i) = value;
}
/// The first index runs over y .. y + yLength - 1, the second over x .. x + xLength - 1.
template <class T>
void PopulateArea(Matrix<T>& matrix, const T& value, int x, int y, int xLength, int yLength) {
    for (int row = y; row < y + yLength; ++row)
        for (int column = x; column < x + xLength; ++column) matrix(row, column) = value;
}

/// The component of the first direct child with the tag; none when that child has none.
template <class T>
T* FindComponentInChildWithTag(const Object& parent, std::string_view tag) {
    for (Object* child : parent.children())
        if (child->tag == tag) return child->try_get<T>();
    return nullptr;
}

/// The tagged ones among the components of the object and all below it; inactive ones only when
/// `forceActive`. None when there were no such components at all.
template <class T>
std::optional<std::vector<T*>> FindComponentsInChildrenWithTag(const Object* parent, std::string_view tag,
                                                               bool forceActive) {
    if (!parent) throw std::invalid_argument("FindComponentsInChildrenWithTag: parent is missing");
    if (tag.empty()) throw std::invalid_argument("FindComponentsInChildrenWithTag: tag is missing");
    std::vector<T*> found = parent->find_below<T>();
    if (!forceActive) std::erase_if(found, [](T* each) { return !each->object().is_active_in_scene(); });
    if (found.empty()) return std::nullopt;
    std::erase_if(found, [tag](T* each) { return each->object().tag != tag; });
    return found;
}

/// How long the state that the animator has just been sent to takes, or 0. It has one layer.
float GetCurrentStateDuration(Animator& animator, int layer);

int ToEven(int n);
int ToOdd(int n);
/// Always in [0, m) for a positive m.
float Mod(float x, float m);
float Map(float value, float fromMin, float fromMax, float toMin, float toMax);
/// "RRGGBB" as an opaque colour; any other length gives black. Throws on a digit that is not hexadecimal.
Colour ColorHEX(std::string_view text);
TexturePtr MakeTex(int width, int height, Colour colour);

// The camera helpers measure from the world origin, not from the camera.
float HalfWidthCamera(const Camera& camera);
void SetCameraOrthographicSizeByWidth(Camera& camera, float width);
float CameraViewportWidth(const Camera& camera, float w);
float CameraViewportHeight(const Camera& camera, float h);
Vec3 ClampPositionToCameraLimits(const Camera& camera, Vec3 position, float wOffset, float hOffset);
bool CheckScreenBoundaries(const Camera& camera, Vec3 position, float wOffset, float hOffset);
Vec3 WorldPositionToCanvas(Vec3 position, Vec2 canvasSize, const Camera& camera);

/// Waits `seconds` of real time, then calls the action if there is one. Start it on a behaviour.
Routine DelayedCallRealTime(Action action, float seconds);

}  // namespace Mixed

/// A wait whose end a pause holds back without lengthening it: it ends at the first check, made while
/// not paused, at which the game clock has reached its start plus `seconds`.
class Wait {
public:
    Wait(float wait_seconds, std::function<bool()> is_paused);

    /// Asked once a frame by the routine that waits on it.
    bool keepWaiting();
    bool paused();
    float deltaTime() const { return game_time().now() - initialTime; }

    float seconds;
    std::function<bool()> isPaused;
    float initialTime;
};

/// A routine's wait on a `Wait`, such as `co_await until_done(wait)`.
struct WaitDone {
    Wait* wait;
    bool operator()() const { return !wait->keepWaiting(); }
};

/// A behaviour of which one instance is live at a time: the first one wins, and a later one removes
/// only its own component. Once the winner's object is gone, the next one to be made takes over.
template <class T>
class Singletonscript : public Behaviour {
public:
    static T* instance() { return _ins.get(); }
    bool is_instance() const { return _ins.get() == this; }

protected:
    void on_create() override {
        if (holds_live_instance() && _ins.get() != this) {
            set_enabled(false);
            remove_component(Ref<Component>(this));
            return;
        }
        _ins = static_cast<T*>(this);
    }

private:
    /// A game that is being closed is switched off before it goes, and no longer counts.
    static bool holds_live_instance() { return _ins && _ins->object().is_active_in_scene(); }

    static inline Ref<T> _ins;
};

/// Data shared by a whole game, of which one object of each type is loaded at a time. It is found
/// among the loaded ones: the newest, since a game being closed may still hold its own.
template <class T>
class ScriptableObjects {
public:
    static T* instance() {
        if (!_instance) _instance = loaded().empty() ? nullptr : loaded().back();
        return _instance;
    }

    ScriptableObjects(const ScriptableObjects&) = delete;
    ScriptableObjects& operator=(const ScriptableObjects&) = delete;

protected:
    ScriptableObjects() {
        loaded().push_back(static_cast<T*>(this));
        _instance = nullptr;
    }
    ~ScriptableObjects() {
        std::erase(loaded(), static_cast<T*>(this));
        if (_instance == this) _instance = nullptr;
    }

private:
    static std::vector<T*>& loaded() {
        static std::vector<T*> all;
        return all;
    }
    static inline T* _instance = nullptr;
};

}  // namespace games::Utilities
