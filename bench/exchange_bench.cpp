// Channel lists of all 32 channels in and out, each format.
#include <benchmark/benchmark.h>

#include "exchange/channel_exchange.h"
#include "model/decimal.h"
#include "model/qvmem.h"

namespace {

using exchange::Format;

// A VHF document with every channel in use, each on its own pair of frequencies and tones.
TQVmem FullPlan() {
    TQVmem doc;
    doc.SetDefaults();
    doc.BandLowerEdge = 136000000;
    doc.BandUpperEdge = 174000000;
    doc.FirmwareVersionNumber = 141;
    for (int index = 0; index < doc.Channels.Count(); ++index) {
        TChannel& ch = doc.Channels.Items(index);
        ch.InUse = 1;
        ch.TxFrequency = TDecimal::FromHertz(146000000 + index * 25000LL);
        ch.RxFrequency = TDecimal::FromHertz(146600000 + index * 25000LL);
        ch.WideNarrow = index % 2;
        ch.DecodeToneKind = ch.EncodeToneKind = 1 + index % 2;
        ch.DecodeToneCode = ch.EncodeToneCode = index;
        ch.CwIdEnable = 1;
        ch.CwId = "DE K1ABC";
    }
    return doc;
}

void ExportChannels(benchmark::State& state) {
    const TQVmem doc = FullPlan();
    const auto format = static_cast<Format>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(exchange::ExportChannels(doc, format));
}
BENCHMARK(ExportChannels)
    ->Arg(static_cast<int>(Format::Qv72))
    ->Arg(static_cast<int>(Format::Chirp))
    ->Unit(benchmark::kMicrosecond);

// The list of a full plan onto a fresh document: every channel changes.
void ImportChannels(benchmark::State& state) {
    const auto format = static_cast<Format>(state.range(0));
    const std::string text = exchange::ExportChannels(FullPlan(), format).text;
    TQVmem fresh;
    fresh.SetDefaults();
    fresh.BandLowerEdge = 136000000;
    fresh.BandUpperEdge = 174000000;
    fresh.FirmwareVersionNumber = 141;
    for (auto _ : state) {
        const exchange::ImportResult imported = exchange::ImportChannels(text, fresh);
        if (!imported.ok || !imported.changed) state.SkipWithError(imported.message.c_str());
        benchmark::DoNotOptimize(imported);
    }
}
BENCHMARK(ImportChannels)
    ->Arg(static_cast<int>(Format::Qv72))
    ->Arg(static_cast<int>(Format::Chirp))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
