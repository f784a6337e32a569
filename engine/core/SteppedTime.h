#pragma once

namespace engine {

// `seconds` cut down to whole steps, with the next frame asked for at the next step; with no
// steps, `seconds` as they are. For motion that is costly to draw: between steps, frames that
// show nothing new are not drawn.
float SteppedTime(float seconds, float stepsPerSecond);

} // namespace engine
