/*
 * Steps a chain of nested tasks by running the innermost one, and continues an outer task once its
 * inner one has ended.
 */
#include "engine/scene/task.h"

namespace skerry::engine {

bool Task::resume(Handle task) {
    Handle& awaited = task.promise().awaited;
    if (awaited && !resume(awaited)) return false;
    // Cleared before resuming, as the resumed code may set it to its next inner task.
    awaited = nullptr;
    task.resume();
    return task.done();
}

bool Task::step() {
    const bool ended = resume(handle);
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    return ended;
}

Wait Task::waitingFor() const {
    Handle innermost = handle;
    while (innermost.promise().awaited) innermost = innermost.promise().awaited;
    return innermost.promise().wait;
}

}  // namespace skerry::engine
