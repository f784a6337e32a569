#pragma once

#include "engine/core/Sequence.h"

namespace engine {
class Image;
}

namespace game {

// The backdrop's alpha of full darkness.
inline constexpr float kBackdropAlpha = 0.6f;

// Darkens the image from clear black to kBackdropAlpha over one second of fixed steps. The
// last alpha is that of the first step at which a full second was reached.
engine::Sequence BackdropFade(engine::Image& backdrop);

} // namespace game
