// Any text as a channel list: taken, or refused with a message and the channels
// as they were. Channels that are taken come out in a QV72 list that the same
// document takes again without a change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/channel_exchange.h"
#include "model/qvmem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const TQVmem doc = [] {
        TQVmem d;
        d.SetDefaults();
        d.BandLowerEdge = 136000000;
        d.BandUpperEdge = 174000000;
        d.FirmwareVersionNumber = 141;
        d.NsCtcss.Items(0).Tone = 2345;
        return d;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const exchange::ImportResult imported = exchange::ImportChannels(text, doc, {.skipExtra = size % 2 == 0});
    if (!imported.ok) {
        if (imported.message.empty() || !(imported.channels == doc.Channels)) std::abort();
        return 0;
    }
    TQVmem after = doc;
    after.Channels = imported.channels;
    const exchange::ImportResult again =
        exchange::ImportChannels(exchange::ExportChannels(after, exchange::Format::Qv72).text, after);
    if (!again.ok || again.changed) std::abort();
    exchange::ExportChannels(after, exchange::Format::Chirp);
    return 0;
}
