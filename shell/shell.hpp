#pragma once

#include "engine/engine.hpp"

namespace shell {
using namespace engine;
}
