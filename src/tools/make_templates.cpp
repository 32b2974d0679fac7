// Writes the per-band template documents that New and band changes load, and the
// start-up document. Each band's plan is one row of the table below.
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/data_file.h"

namespace {

struct BandPlan {
    const char* fileName;    // under NewFile/, or the start-up document
    int band;                // BandSelect and FrequencyType
    int destination;         // 0 General Export, 1 FCC, 2 CE, 3 JP, 4 CHN
    int lowerHz, upperHz;    // band edges: adjustment points 1 and 5
    int rxVcoBoundaryHz;     // receive VCO switches range here
    int channelRxHz, channelTxHz;  // channel 1, a duplex repeater pair
};

constexpr int MHz(double mhz) { return static_cast<int>(mhz * 1000000 + 0.5); }

const BandPlan kPlans[] = {
    {"NewFile/QV72vhfa.Q72",   0, 1, MHz(136), MHz(160), MHz(148), MHz(147.000), MHz(147.600)},
    {"NewFile/QV72vhfc.Q72",   1, 1, MHz(148), MHz(174), MHz(161), MHz(161.000), MHz(161.600)},
    {"NewFile/QV72vhfcce.Q72", 1, 2, MHz(146), MHz(174), MHz(160), MHz(160.000), MHz(160.600)},
    {"NewFile/QV72uhfa.Q72",   2, 1, MHz(400), MHz(430), MHz(415), MHz(415.000), MHz(420.000)},
    {"NewFile/QV72uhfd.Q72",   3, 1, MHz(450), MHz(490), MHz(470), MHz(465.000), MHz(470.000)},
    {"NewFile/QV72uhff.Q72",   4, 1, MHz(480), MHz(512), MHz(496), MHz(496.000), MHz(501.000)},
    {"NewFile/QV72uhfcs.Q72",  5, 2, MHz(440), MHz(470), MHz(455), MHz(455.000), MHz(460.000)},
    {"NewFile/QV72uhfi.Q72",   6, 4, MHz(350), MHz(390), MHz(370), MHz(370.000), MHz(375.000)},
    {"default.Q72",            3, 1, MHz(450), MHz(490), MHz(470), MHz(465.000), MHz(470.000)},
};

void SetAdjustmentPoints(TFreqs& points, const BandPlan& plan) {
    // Five points spread evenly from the lower to the upper edge.
    for (int i = 0; i < points.Count(); ++i)
        points.Items(i).Value = plan.lowerHz + (plan.upperHz - plan.lowerHz) / 4 * i;
    points.Items(points.Count() - 1).Value = plan.upperHz;
}

TQVmem TemplateDocument(const BandPlan& plan) {
    TQVmem doc;
    doc.SetDefaults();
    doc.ModelName = "HLM-7200";
    doc.FirmwareVersion = "1.41";
    doc.BandSelect = doc.FrequencyType = plan.band;
    doc.Destination = plan.destination;
    doc.BandLowerEdge = plan.lowerHz;
    doc.BandUpperEdge = plan.upperHz;
    doc.RxVcoBoundary = plan.rxVcoBoundaryHz;
    for (TFreqs* points : {&doc.AdjustFreqs1, &doc.AdjustFreqs2, &doc.AdjustFreqs3, &doc.AdjustFreqs4,
                           &doc.AdjustFreqs5, &doc.AdjustFreqs6, &doc.AdjustFreqs7})
        SetAdjustmentPoints(*points, plan);
    for (TChannel& ch : doc.Channels) {
        ch.RxFrequency = TDecimal::FromHertz(plan.channelRxHz);
        ch.TxFrequency = TDecimal::FromHertz(plan.channelTxHz);
    }
    return doc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder / "NewFile", ec);
    for (const BandPlan& plan : kPlans) {
        TQVmem doc = TemplateDocument(plan);
        TMap72 image;
        const std::string path = (folder / plan.fileName).string();
        if (const FileResult saved = SaveDataFile(path, doc, image); !saved) {
            std::fprintf(stderr, "%s\n", saved.message.c_str());
            return 1;
        }
    }
    return 0;
}
