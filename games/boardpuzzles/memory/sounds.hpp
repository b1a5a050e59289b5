#pragma once

#include "games/common/game.hpp"

namespace games::memory {

/// A card flicked over and laid down.
Sound flip_sound();
/// Heavier: a thick card on a wooden stage.
Sound stage_flip_sound();

/// Robin, blue tit, owl, cuckoo, duck, parrot, canary, dove, woodpecker.
std::vector<Sound> bird_songs();
/// Piano, guitar, drum, trumpet, violin, xylophone, bell, harp, flute.
std::vector<Sound> instrument_sounds();

}  // namespace games::memory
