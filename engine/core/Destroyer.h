#pragma once

#include <vector>

namespace engine {

class GameObject;

// Objects given to Destroy are freed here at the end of the frame.
class Destroyer {
public:
    static Destroyer& Instance();
    void Queue(GameObject* object);
    void FreeQueued();

private:
    std::vector<GameObject*> queued;
};

} // namespace engine
