#include "link_fixture.h"

Radio MakeRadio(int frequencyType, int txPowerType, int paUnit100W) {
    Radio r;
    r.doc.SetDefaults();
    r.doc.SerialNumber = "R7200001";
    r.doc.FrequencyType = frequencyType;
    r.doc.TxPowerType = txPowerType;
    r.doc.PaUnit100W = paUnit100W;
    r.doc.Channels.Items(0).RxFrequency = TDecimal{1, 146520, 0, 0};
    r.image.Encode(r.doc);
    // Bytes the layout does not name, carried through by every transfer.
    for (int a = 0x0FA0; a < kImageSize; ++a) r.image.Data()[a] = static_cast<uint8_t>(a * 7);
    r.image.Decode(r.doc);
    return r;
}

void SimLink::StartSim(const TMap& image, SimOptions options) {
    ASSERT_TRUE(line_.OpenPseudoTerminal()) << line_.Error();
    sim_ = std::make_unique<RepeaterSim>(line_, image, options);
    thread_ = std::thread([this] { sim_->Serve(stop_); });
}

void SimLink::StopSim() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

int SimLink::Transfer(int mode, TQVmem& doc, TMap72& image, int accessMode) {
    TClone clone(Path(), 10, events);
    TthrdRadio worker(clone, mode, doc, image, accessMode);
    const int result = worker.Run();
    EXPECT_TRUE(clone.Finished);
    EXPECT_EQ(clone.Result, result);
    return result;
}
