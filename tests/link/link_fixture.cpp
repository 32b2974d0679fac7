/*
 * Builds test radios of a chosen hardware and runs one whole clone transfer on the calling thread,
 * checking that the clone's own finished flag and result agree with what the worker returned.
 */
#include "link_fixture.h"

Radio MakeRadio(int frequencyType, int txPowerType, int paUnit100W) {
    Radio r = MakeSimRadio([&](TQVmem& doc) {
        doc.FrequencyType = frequencyType;
        doc.TxPowerType = txPowerType;
        doc.PaUnit100W = paUnit100W;
        doc.Channels.Items(0).RxFrequency = TDecimal{1, 146520, 0, 0};
    });
    // Bytes the layout does not name, carried through by every transfer.
    for (int a = 0x0FA0; a < kImageSize; ++a) r.image.Data()[a] = static_cast<uint8_t>(a * 7);
    // Decoding after the pattern is written keeps the document in step with the final image.
    r.image.Decode(r.doc);
    return r;
}

int SimLink::Transfer(int mode, TQVmem& doc, TMap72& image, int accessMode) {
    TClone clone(Path(), 10, events);
    TthrdRadio worker(clone, mode, doc, image, accessMode);
    const int result = worker.Run();
    EXPECT_TRUE(clone.Finished);
    EXPECT_EQ(clone.Result, result);
    return result;
}
