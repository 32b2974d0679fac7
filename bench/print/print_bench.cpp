// The report against a plain file open for scale: its text, and its five
// preview page images. Every channel is in use, so both channel pages are full.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "files/data_file.h"
#include "print/widgets/prt_img.h"

namespace {

TQVmem FullDocument() {
    TQVmem doc;
    doc.SetDefaults();
    for (TChannel& ch : doc.Channels) {
        ch.InUse = 1;
        ch.CwIdEnable = 1;
        ch.CwId = "REPEATER ID";
    }
    for (TMainte& entry : doc.MessageBank) entry.Comment2 = std::string(109, 'M');
    return doc;
}

void OpenDataFileForScale(benchmark::State& state) {
    const auto path = (std::filesystem::temp_directory_path() / "qv72_print_bench.Q72").string();
    TQVmem doc = FullDocument();
    TMap72 image;
    SaveDataFile(path, doc, image);
    for (auto _ : state) {
        TQVmem opened;
        TMap72 read;
        benchmark::DoNotOptimize(OpenDataFile(path, opened, read));
    }
    std::filesystem::remove(path);
}
BENCHMARK(OpenDataFileForScale)->Unit(benchmark::kMicrosecond);

void ReportText(benchmark::State& state) {
    const TQVmem doc = FullDocument();
    for (auto _ : state) benchmark::DoNotOptimize(report::ReportText(report::BuildReport(doc, "/data/SITE.Q72")));
}
BENCHMARK(ReportText)->Unit(benchmark::kMicrosecond);

void PreviewPageImages(benchmark::State& state) {
    const report::Report pages = report::BuildReport(FullDocument(), "/data/SITE.Q72");
    for (auto _ : state) {
        TPrtImg renderer(report::Paper::A4);
        benchmark::DoNotOptimize(renderer.Render(pages));
    }
}
BENCHMARK(PreviewPageImages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
