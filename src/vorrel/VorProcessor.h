#pragma once
// Calls every registered update object once per frame, in slot order. The
// engine's processor runs the started task queues.
#include "vorrel/interfaces/IUpdateObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class VorProcessor : public IUpdateObject {
public:
    VorProcessor() = default;
    VorProcessor(const VorProcessor&) = delete;
    VorProcessor& operator=(const VorProcessor&) = delete;

    void free();
    // Registers the object in the first empty slot, or appends it; a registered object is left as it is.
    IUpdateObject* add(IUpdateObject* object);
    // Empties the object's slot; with splice the gap is closed.
    IUpdateObject* remove(IUpdateObject* object, bool splice = false);
    bool contains(const IUpdateObject* object) const;
    void clear();
    // The slot count is read once: an object registered during the pass into an
    // empty slot further on runs in this pass, an appended one in the next.
    void update() override;
    // The number of registered objects (empty slots not counted).
    int32_t size() const;

    // Expires when the processor is destroyed, so that a registered object that
    // outlives it does not unregister from freed memory.
    std::weak_ptr<void> lifetime() const { return _life; }

private:
    std::vector<IUpdateObject*> _members;
    std::shared_ptr<void> _life = std::make_shared<int>(0);
};
