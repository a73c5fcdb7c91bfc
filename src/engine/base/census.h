#pragma once

/// What is alive at this moment, for finding what piles up over a long session. Main thread, between frames.
namespace tide::Census {

/// Objects that have been handed out as handles and are not yet destroyed.
int LiveObjects();
/// Listeners held by all events, leaving out those whose owner is gone.
int LiveListeners();

}  // namespace tide::Census
