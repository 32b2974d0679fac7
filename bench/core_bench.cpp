#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/data_file.h"

namespace {

TMap72 BusyImage() {
    TMap72 image;
    for (int i = 0; i < kImageSize; ++i) image.Data()[i] = static_cast<uint8_t>(i * 37 + 11);
    return image;
}

void Decode(benchmark::State& state) {
    const TMap72 image = BusyImage();
    TQVmem doc;
    for (auto _ : state) {
        image.Decode(doc);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(Decode);

void Encode(benchmark::State& state) {
    TMap72 image = BusyImage();
    TQVmem doc;
    image.Decode(doc);
    for (auto _ : state) {
        image.Encode(doc);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(Encode);

void OpenAndDecodeFile(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "qv72_bench.Q72";
    TMap72 image = BusyImage();
    TQVmem doc;
    image.Decode(doc);
    SaveDataFile(path.string(), doc, image);
    for (auto _ : state) {
        const FileResult opened = OpenDataFile(path.string(), doc, image);
        benchmark::DoNotOptimize(opened);
    }
    std::filesystem::remove(path);
}
BENCHMARK(OpenAndDecodeFile);

}  // namespace

BENCHMARK_MAIN();
