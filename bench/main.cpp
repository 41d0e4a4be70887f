/*
 * Registers the measures, with one run of the level measure for each shipped level, and hands over
 * to the benchmark library.
 */
#include "bench/measures.h"
#include "tests/levels/playthrough.h"

int main(int argc, char** argv) {
  namespace bench = latchkey::bench;
  const auto once = [](const char* name, void (*measure)(benchmark::State&)) {
    // A single iteration, because the measures repeat their work themselves where they need to.
    return benchmark::RegisterBenchmark(name, measure)->Iterations(1)->Unit(benchmark::kSecond);
  };
  once("launch", bench::launchToFirstFrame);
  auto* levels = once("level", bench::levelInPlay);
  for (const int level : latchkey::test::shippedLevels()) levels->Arg(level);
  once("frames_at_rest", bench::framesAtRest);
  once("processor_at_rest", bench::processorAtRest);
  once("memory", bench::memoryOverAllLevels);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
