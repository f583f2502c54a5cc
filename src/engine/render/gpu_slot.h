#pragma once

#include <memory>

namespace skerry::engine {

/// Where an asset keeps its copy on the graphics card, made when it is first drawn. A copied asset starts without one.
template <class T>
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot& other) {
        if (this != &other) held.reset();
        return *this;
    }

    mutable std::shared_ptr<T> held;
};

}  // namespace skerry::engine
