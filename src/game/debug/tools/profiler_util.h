#pragma once

#include "engine/engine.h"

/// Marks spans for the profiler, one at a time, measured while the profiler is on.
namespace tide::ProfilerUtil {

bool beginCalled();
/// Ends a sample that is still open.
void ProfilerBeginSample(std::string_view name);
void ProfilerEndSample();
inline void ProfilerBeginSample(const Component&, std::string_view name) { ProfilerBeginSample(name); }
inline void ProfilerEndSample(const Component&) { ProfilerEndSample(); }

}  // namespace tide::ProfilerUtil
