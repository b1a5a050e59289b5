#pragma once

#include "games/common/game.hpp"

namespace games::flipbook {

/// An open book whose pages turn under the finger: a fold drawn from images that are moved, turned
/// and clipped. Points are in the book panel's own plane, the spine at x = 0.
class BookScript : public Behaviour {
public:
    enum class FlipMode { RightToLeft, LeftToRight };

    bool isAnimating = false;
    bool isDraggingLeft = false;
    bool isDraggingRight = false;
    Ref<Object> BookPanel;
    Sprite background;
    std::vector<Sprite> bookPages;
    bool interactable = true;
    bool enableShadowEffect = true;
    /// The page on the right; the left shows the one before. Always even.
    int currentPage = 0;
    /// Masks that clip their children: the turning page, and the page that it uncovers.
    Ref<Object> ClippingPlane, NextPageClip;
    Ref<Image> Shadow, ShadowLTR, Left, Right, LeftNext, RightNext;
    /// After every completed turn.
    Event<> OnFlip;

    int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
    Vec2 EndBottomLeft() const { return ebl; }
    Vec2 EndBottomRight() const { return ebr; }
    float Height() const { return BookPanel->get<UiRect>().size().y; }
    /// The corner where it is after the constraints.
    Vec2 corner() const { return c; }
    FlipMode mode() const { return mode_; }
    bool pageDragging() const { return pageDragging_; }

    void OnMouseDragRightPage();
    void OnMouseDragLeftPage();
    void OnMouseRelease();
    void DragRightPageToPoint(Vec2 point);
    void DragLeftPageToPoint(Vec2 point);
    void UpdateBookRTLToPoint(Vec2 followLocation);
    void UpdateBookLTRToPoint(Vec2 followLocation);
    void ReleasePage();
    void TweenForward();
    void TweenBack();
    void Flip();
    void UpdateSprites();
    Vec2 transformPoint(Vec2 global) const;
    Vec2 Calc_C_Position(Vec2 followLocation) const;
    float Calc_T0_T1_Angle(Vec2 corner, Vec2 bookCorner, Vec2& t1) const;
    float normalizeT1X(float t1, Vec2 corner, Vec2 spineBottom) const;

    void on_start() override;
    void on_frame() override;

private:
    Routine TweenTo(Vec2 to, float duration, bool completes);
    void finish_back();
    const Sprite& page_or_background(int page) const;
    /// Puts an image under another object, keeping its place in the world.
    static void put_under(Image& image, Object& parent, bool first = false);
    /// Places an image at a point of the panel's plane, turned by so many degrees within it.
    void place(Image& image, Vec2 point, float degrees) const;
    void layout_fold(Vec2 followLocation, bool is_right_to_left);

    float radius1 = 0, radius2 = 0;
    Vec2 sb{}, st{}, c{}, ebr{}, ebl{}, f{};
    bool pageDragging_ = false;
    bool oldPageDragging = false;
    FlipMode mode_ = FlipMode::RightToLeft;
};

}  // namespace games::flipbook
