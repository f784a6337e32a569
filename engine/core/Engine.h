#pragma once

namespace engine {

class Renderer;

// The frame loop. RunFrame is the whole of one frame and never waits; the platform's loop
// (the desktop's own, a browser's animation callback, the test driver) calls it once a frame.
//
// One frame, in this order:
//   0. a new screen size lays the screen out again (Scene::ApplyPendingRelayout);
//   1. the fixed steps due: each runs every FixedUpdate, then resumes the sequences waiting
//      for a fixed step;
//   2. the input queued since the last frame: state, then pointer events routed to objects;
//   3. Start of every component that is active and has not started;
//   4. Update of every started, active component;
//   5. the sequences waiting for seconds or for the next frame;
//   6. LateUpdate of every started, active component, once what the frame changes is done;
//   7. destruction of the objects given to Destroy, then a pending screen change;
//   8. drawing (the screen, then the objects kept alive) when asked to draw; a frame that
//      would draw what is on screen already is not drawn again. A screen built in step 7 is
//      first drawn in the next frame, once its components have started: what their Start
//      hides or sets up is never seen half made, and never costs a drawing.
// The renderer, when given, also maps pointer pixels to reference units.
//
// Between frames the platform's loop asks whether to run the next frame at once (Busy) or
// how long it may wait for input first (SecondsUntilDue).
class Engine {
public:
    static void RunFrame(float deltaTime, Renderer* renderer, bool draw = true);
    // Draws the screen now, changed or not (pictures of the screen).
    static void Draw(Renderer& renderer);
    static void ApplicationPause(bool paused);
    // The run ends (the window closed, quit was asked, the frames or the script ran out):
    // every active component hears it once, before anything is torn down.
    static void ApplicationQuit();
    static void ResetClocks();
    // Back to the state before the first frame: no screen and no kept-alive objects, no
    // sequences, no input or pressed object, clocks at zero, no sounds on record, no quit asked
    // and no pictures cached. Registered screens and the folders set stay: they are setup.
    static void Reset();

    // The last frame drew a change (an animation may go on) other than a turn's step, or a
    // sequence waits for the next frame or fixed step: the next frame is wanted at the frame
    // rate.
    static bool Busy();
    // The last frame built a new screen and drew nothing: its first picture is wanted now,
    // without waiting for the frame rate.
    static bool ScreenAwaitsFirstDraw();
    // Game seconds until a waiting sequence or a requested frame is due; infinity for none.
    static double SecondsUntilDue();
    // For a component whose picture changes at a time of its own without anything else
    // moving (a clock's next second): a frame is run then, even when nothing else happens.
    static void RequestFrameIn(float seconds);
    // For a picture turned in steps: the frame of its next step is asked for, and a frame that
    // turned it a step and changed nothing else shows nothing new before then, so the loop
    // waits for it as after a frame that changed nothing.
    static void RequestStepIn(float seconds);

private:
    static void RunFixedSteps(float deltaTime);
    static void DeliverInput(Renderer* renderer);
    static void StartPending();
    static void UpdateAll();
    static void LateUpdateAll();
    static bool DrawFrame(Renderer& renderer, bool force);
};

} // namespace engine
