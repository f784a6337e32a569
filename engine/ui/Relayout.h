#pragma once

namespace engine {

class GameObject;

// Laying a screen out again at a new size. A screen's builder is its layout: built once for the
// old size and once for the new one (detached, nothing awoken), the two trees show what the
// size changes. Those differences, and only those, are carried into the live screen, matched by
// object name, so that whatever the game has changed since the screen was built (texts, shown
// or hidden objects, sizes of the board, open windows) stays as it is.
//
// Carried are positions, scales, rotations, layout rectangles, the shown flag (a part that only
// one shape has is built for every shape and hidden where it does not belong) and what
// components take in Component::AdoptLayout.
//
// What a builder must keep for this: the same tree of names at every size (place objects by
// the size, never create different ones), and geometry that the game sets later either left to
// the game or read from the size again every frame. Components whose fields hold geometry from
// the layout take it over in Component::AdoptLayout.
namespace Relayout {

void AdoptChanges(const GameObject& before, const GameObject& after, GameObject& live);

} // namespace Relayout

} // namespace engine
