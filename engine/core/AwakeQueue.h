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

    // While open, new components are never awoken: a layout built only to read its geometry
    // registers nothing and starts nothing.
    class Scratch {
    public:
        Scratch();
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
    };

private:
    void Flush();
    std::vector<Component*> pending;
    int openBatches = 0;
    int openScratches = 0;
};

} // namespace engine
