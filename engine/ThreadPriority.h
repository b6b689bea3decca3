#pragma once
// Priority levels of the engine's worker thread, lowest first.

#include <cstdint>

enum TThreadPriority : uint8_t {
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical,
};
