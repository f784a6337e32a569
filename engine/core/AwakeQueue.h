#pragma once

#include <vector>

namespace engine {

class Component;

// Awake runs when a component is created; while a batch is open (a screen or a copy being
// built) it waits until the whole batch exists, so that the fields a layout fills are set.
class AwakeQueue {
public:
    static AwakeQueue& Instance();

    void Add(Component* component);

    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    void Flush();
    std::vector<Component*> pending;
    int openBatches = 0;
};

} // namespace engine
