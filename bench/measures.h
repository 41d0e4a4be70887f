#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Each figure is reported as a counter; docs/performance.md says what they are held to.
namespace latchkey::bench {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// One level, played through in this process. The benchmark's argument is its number.
void levelInPlay(benchmark::State& state);
void framesAtRest(benchmark::State& state);

// The real programs.
void launchToFirstFrame(benchmark::State& state);
void processorAtRest(benchmark::State& state);
void memoryOverAllLevels(benchmark::State& state);

}  // namespace latchkey::bench
