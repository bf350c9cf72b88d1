// How fast the catalogue tools run: counting solutions of every record (the check
// and the generator do this over and over), grading them, and making the whole table.
#include <benchmark/benchmark.h>

#include "tools/catalogue/compiled_catalogue.h"
#include "tools/catalogue/generator.h"
#include "tools/catalogue/grader.h"
#include "tools/catalogue/solver.h"

namespace {

void BM_CountSolutionsOfAllRecords(benchmark::State& state) {
  const std::vector<velquor::Record> records = velquor::compiledCatalogue();
  for (auto _ : state) {
    int solutions = 0;
    for (const velquor::Record& record : records) solutions += velquor::solveRecord(record).solutions;
    benchmark::DoNotOptimize(solutions);
  }
  state.counters["per_record_us"] =
      benchmark::Counter(static_cast<double>(records.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CountSolutionsOfAllRecords)->Unit(benchmark::kMillisecond);

void BM_GradeAllRecords(benchmark::State& state) {
  const std::vector<velquor::Record> records = velquor::compiledCatalogue();
  for (auto _ : state) {
    int passes = 0;
    for (const velquor::Record& record : records) passes += velquor::gradeRecord(record).passes;
    benchmark::DoNotOptimize(passes);
  }
}
BENCHMARK(BM_GradeAllRecords)->Unit(benchmark::kMillisecond);

void BM_GenerateCatalogue(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(velquor::generateCatalogue(velquor::kCommittedSeed));
}
BENCHMARK(BM_GenerateCatalogue)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
