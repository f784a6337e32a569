#pragma once

#include <cstdint>

namespace game {

// How a stroke marks: paint the active colour, or mark cells empty.
enum class MarkMode : std::int32_t { Paint = 0, MarkEmpty = 1 };

} // namespace game
