#pragma once

#include "engine/engine.h"

/// Marks the spans that a profiler would measure. Nothing is measured.
namespace tide::ProfilerUtil {

bool beginCalled();
/// Ends a sample that is still open.
void ProfilerBeginSample(std::string_view name);
void ProfilerEndSample();
inline void ProfilerBeginSample(const Component&, std::string_view name) { ProfilerBeginSample(name); }
inline void ProfilerEndSample(const Component&) { ProfilerEndSample(); }

}  // namespace tide::ProfilerUtil
