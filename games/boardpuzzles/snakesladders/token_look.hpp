#pragma once

#include "games/boardpuzzles/snakesladders/pieces.hpp"

namespace games::snakesladders {

/// How a token is seen: it hops from square to square, and rides a ladder or a snake along its length,
/// although the rules have already put it at the end.
class TokenLook : public Behaviour {
public:
    TokenLook(Follow_The_Path& walker, Object& art, Object& shadow, float hop_height)
        : walker_(walker), art_(art), shadow_(shadow), hop_height_(hop_height) {}

    /// From where the token was seen to the end of a jump.
    void ride(std::vector<Vec3> path);

    void on_late_frame() override;

private:
    float hop() const;

    Ref<Follow_The_Path> walker_;
    Ref<Object> art_, shadow_;
    float hop_height_;
    std::vector<Vec3> path_;
    float travelled_ = 0;
};

}  // namespace games::snakesladders
