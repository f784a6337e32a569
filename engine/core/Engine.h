#pragma once

namespace engine {

class Renderer;

// The frame loop. RunFrame is the whole of one frame and never waits; the platform's loop
// (the desktop's own, a browser's animation callback, the test driver) calls it once a frame.
//
// One frame, in this order:
//   1. the fixed steps due: each runs every FixedUpdate, then resumes the sequences waiting
//      for a fixed step;
//   2. the input queued since the last frame: state, then pointer events routed to objects;
//   3. Start of every component that is active and has not started;
//   4. Update of every started, active component;
//   5. the sequences waiting for seconds or for the next frame;
//   6. destruction of the objects given to Destroy, then a pending screen change;
//   7. drawing (the screen, then the objects kept alive) when asked to draw.
// The renderer, when given, also maps pointer pixels to reference units.
class Engine {
public:
    static void RunFrame(float deltaTime, Renderer* renderer, bool draw = true);
    static void Draw(Renderer& renderer);
    static void ApplicationPause(bool paused);
    static void ResetClocks();

private:
    static void RunFixedSteps(float deltaTime);
    static void DeliverInput(Renderer* renderer);
    static void StartPending();
    static void UpdateAll();
};

} // namespace engine
