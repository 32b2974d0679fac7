#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/core/app_scripted_prompts.h"
#include "compare/document_compare.h"
#include "files/data_file.h"
#include "session/app_session.h"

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

// A session on the busy image with the grid's copy of its channels; nothing asks.
TDocumentSession BusySession(SessionPrompts& prompts) {
    TDocumentSession session(prompts, {});
    session.Image = BusyImage();
    session.Image.Decode(session.Doc);
    session.GridChannels = session.Doc.Channels;
    return session;
}

// What each change of a grid cell costs: the channels committed and recorded as a
// step (the document encoded before and after, the bytes compared).
void RecordCellChange(benchmark::State& state) {
    ScriptedPrompts prompts;
    TDocumentSession session = BusySession(prompts);
    int squelch = 0;
    for (auto _ : state) {
        session.GridChannels.Items(4).SquelchLevel = ++squelch % 256;
        benchmark::DoNotOptimize(session.CommitGrid("Squelch of channel 5", {5, 29}));
    }
}
BENCHMARK(RecordCellChange);

// Undo and redo of that step: the bytes put back, the document decoded again.
void UndoAndRedo(benchmark::State& state) {
    ScriptedPrompts prompts;
    TDocumentSession session = BusySession(prompts);
    session.GridChannels.Items(4).SquelchLevel ^= 1;
    session.CommitGrid("Squelch of channel 5", {5, 29});
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.Undo());
        benchmark::DoNotOptimize(session.Redo());
    }
}
BENCHMARK(UndoAndRedo);

// Two full images with every bit of every field different: the busy image and its
// inverse. The fields' places are found before the timing starts, as by any
// comparison before it in the same run.
void CompareTwoImages(benchmark::State& state) {
    const TMap72 before = BusyImage();
    TMap72 after = before;
    for (auto& byte : after.Data()) byte = static_cast<uint8_t>(~byte);
    std::size_t listed = compare::CompareImages(before, after).size();
    for (auto _ : state) {
        const auto differences = compare::CompareImages(before, after);
        benchmark::DoNotOptimize(differences.data());
    }
    state.counters["differences"] = static_cast<double>(listed);
}
BENCHMARK(CompareTwoImages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
