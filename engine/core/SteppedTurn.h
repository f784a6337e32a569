#pragma once

namespace engine {

// How far, in degrees, something turning at `degreesPerSecond` has turned after `seconds`, for
// a picture that looks the same again after `period` degrees: within one period of no turn.
// With `stepsPerSecond` the turn moves in whole steps, as many to a period as come nearest that
// rate, and the next frame is asked for at the next step: between steps, frames that show
// nothing new are not drawn, and the same few turns come round again exactly.
float SteppedTurn(float seconds, float degreesPerSecond, float period, float stepsPerSecond);

} // namespace engine
