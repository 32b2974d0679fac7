#include "app/tool_pictures.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include "app/lazy_icon.h"

namespace {

// Dark outlines around light fills read on light and dark tool bars alike.
const QColor kInk{0x2e, 0x34, 0x36};
const QColor kPaper{0xff, 0xff, 0xff};
const QColor kPaperFold{0xd3, 0xd7, 0xcf};
const QColor kWriting{0x88, 0x8a, 0x85};
const QColor kFolderBack{0xed, 0xd4, 0x00};
const QColor kFolderFront{0xfc, 0xe9, 0x4f};
const QColor kDisk{0x72, 0x9f, 0xcf};
const QColor kMetal{0xba, 0xbd, 0xb6};
const QColor kCasing{0xd3, 0xd7, 0xcf};
const QColor kBoard{0xc1, 0x7d, 0x11};
const QColor kLamp{0x73, 0xd2, 0x16};
const QColor kReadArrow{0x73, 0xd2, 0x16};
const QColor kWriteArrow{0xf5, 0x79, 0x00};
const QColor kHelpSign{0x34, 0x65, 0xa4};
const QColor kHelpRim{0x20, 0x4a, 0x87};

// Lines of writing on a page, every other row from top to bottom.
void Writing(TPictureCanvas& c, qreal left, qreal right, qreal top, qreal bottom) {
    for (qreal y = top; y <= bottom; y += 2) c.Line({left, y}, {right, y}, kWriting);
}

void NewPicture(TPictureCanvas& c) {
    c.Shape({{2.5, 0.5}, {9.5, 0.5}, {13.5, 4.5}, {13.5, 15.5}, {2.5, 15.5}}, kPaper, kInk);
    c.Shape({{9.5, 0.5}, {9.5, 4.5}, {13.5, 4.5}}, kPaperFold, kInk);
}

void OpenPicture(TPictureCanvas& c) {
    c.Shape({{0.5, 2.5}, {5.5, 2.5}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {0.5, 13.5}}, kFolderBack, kInk);
    c.Box(2.5, 6.5, 11.5, 11.5, kPaper, kInk);
    c.Shape({{0.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}}, kFolderFront, kInk);
}

void SavePicture(TPictureCanvas& c) {
    c.Shape({{0.5, 0.5}, {13.5, 0.5}, {15.5, 2.5}, {15.5, 15.5}, {0.5, 15.5}}, kDisk, kInk);
    c.Box(3.5, 0.5, 11.5, 5.5, kMetal, kInk);
    c.Box(8.5, 1.5, 9.5, 4.5, kInk, kInk);
    c.Box(2.5, 8.5, 13.5, 15.5, kPaper, kInk);
    Writing(c, 4.5, 11.5, 10.5, 13.5);
}

void CopyPicture(TPictureCanvas& c) {
    c.Box(0.5, 0.5, 9.5, 11.5, kPaper, kInk);
    Writing(c, 2.5, 7.5, 3.5, 3.5);
    c.Box(5.5, 4.5, 15.5, 15.5, kPaper, kInk);
    Writing(c, 7.5, 13.5, 7.5, 13.5);
}

void PastePicture(TPictureCanvas& c) {
    c.Box(0.5, 1.5, 12.5, 15.5, kBoard, kInk);
    c.Box(3.5, 0.5, 9.5, 3.5, kMetal, kInk);
    c.Box(6.5, 5.5, 15.5, 15.5, kPaper, kInk);
    Writing(c, 8.5, 13.5, 8.5, 12.5);
}

// An arrow that turns back: its head points to the left for undo, to the right
// (mirrored) for redo, its tail sweeps down on the other side.
void TurnArrowPicture(TPictureCanvas& c, bool redo) {
    auto x = [redo](qreal u) { return redo ? TPictureCanvas::kGrid - u : u; };
    QPainterPath tail;
    tail.moveTo(x(5.5), 6.5);
    tail.lineTo(x(8), 6.5);
    tail.cubicTo(x(12.5), 6.5, x(14.5), 9, x(14.5), 11.5);
    tail.cubicTo(x(14.5), 13, x(14), 14, x(13), 15);
    QPainterPathStroker band;
    band.setWidth(3.6);
    band.setCapStyle(Qt::FlatCap);
    QPainterPath head;
    head.addPolygon(QPolygonF({{x(0.8), 6.5}, {x(6.5), 1.3}, {x(6.5), 11.7}}));
    head.closeSubpath();
    c.Path(band.createStroke(tail).united(head).simplified(), kFolderFront, kInk, c.Outline());
}

void UndoPicture(TPictureCanvas& c) { TurnArrowPicture(c, false); }
void RedoPicture(TPictureCanvas& c) { TurnArrowPicture(c, true); }

void PrintPicture(TPictureCanvas& c) {
    c.Box(3.5, 0.5, 12.5, 6.5, kPaper, kInk);
    c.Box(0.5, 5.5, 15.5, 12.5, kCasing, kInk);
    c.Line({12.5, 7.5}, {13.5, 7.5}, kLamp);
    c.Line({2.5, 9.5}, {13.5, 9.5}, kInk);
    c.Box(3.5, 9.5, 12.5, 15.5, kPaper, kInk);
    Writing(c, 5.5, 10.5, 11.5, 13.5);
}

// A radio (a box with an antenna) on the left, a page on the right and an arrow
// above them from the source to the destination.
void TransferPicture(TPictureCanvas& c, bool toRadio) {
    c.Line({2.5, 0.5}, {2.5, 5.5}, kInk);
    c.Box(0.5, 5.5, 7.5, 15.5, kMetal, kInk);
    c.Box(2.5, 7.5, 5.5, 9.5, kLamp, kInk);
    Writing(c, 2.5, 5.5, 11.5, 13.5);
    c.Shape({{9.5, 8.5}, {13.5, 8.5}, {15.5, 10.5}, {15.5, 15.5}, {9.5, 15.5}}, kPaper, kInk);
    Writing(c, 11.5, 13.5, 11.5, 13.5);
    if (toRadio) {
        c.Shape({{15.5, 2.5}, {9.5, 2.5}, {9.5, 0.5}, {5.5, 4}, {9.5, 7.5}, {9.5, 5.5}, {15.5, 5.5}}, kWriteArrow, kInk);
    } else {
        c.Shape({{5.5, 2.5}, {11.5, 2.5}, {11.5, 0.5}, {15.5, 4}, {11.5, 7.5}, {11.5, 5.5}, {5.5, 5.5}}, kReadArrow, kInk);
    }
}

void ReadRadioPicture(TPictureCanvas& c) { TransferPicture(c, false); }
void WriteRadioPicture(TPictureCanvas& c) { TransferPicture(c, true); }

void HelpPicture(TPictureCanvas& c) {
    QPainterPath sign;
    sign.addEllipse(QPointF(8, 8), 8 - c.Outline() / 2, 8 - c.Outline() / 2);
    c.Path(sign, kHelpSign, kHelpRim, c.Outline());
    // The question mark: a hook over the top, a stem and a dot.
    QPainterPath hook;
    hook.moveTo(5.6, 6.2);
    hook.arcTo(QRectF(5.6, 3.4, 4.8, 4.8), 180, -180);
    hook.cubicTo(10.4, 7.6, 8, 8, 8, 9.6);
    hook.lineTo(8, 10);
    c.Path(hook, Qt::transparent, kPaper, 1.8);
    QPainterPath dot;
    dot.addEllipse(QPointF(8, 12.6), 1.2, 1.2);
    c.Path(dot, kPaper, Qt::transparent, 0);
}

const ToolPicture kToolPictures[] = {
    {Cmd::New, "document-new", NewPicture},
    {Cmd::Open, "document-open", OpenPicture},
    {Cmd::Save, "document-save", SavePicture},
    {Cmd::Copy, "edit-copy", CopyPicture},
    {Cmd::Paste, "edit-paste", PastePicture},
    {Cmd::Undo, "edit-undo", UndoPicture},
    {Cmd::Redo, "edit-redo", RedoPicture},
    {Cmd::Print, "document-print", PrintPicture},
    // No desktop theme has a picture of a transfer to or from a radio: these always show their own.
    {Cmd::ReadRadio, nullptr, ReadRadioPicture},
    {Cmd::WriteRadio, nullptr, WriteRadioPicture},
    {Cmd::HelpTopics, "help-contents", HelpPicture},
};

}  // namespace

std::span<const ToolPicture> ToolPictures() { return kToolPictures; }

QIcon ToolIcon(Cmd id) {
    for (const ToolPicture& t : kToolPictures)
        if (t.id == id)
            return t.themeName ? LazyThemeIcon(QString::fromLatin1(t.themeName), t.picture) : PictureIcon(t.picture);
    return {};
}
