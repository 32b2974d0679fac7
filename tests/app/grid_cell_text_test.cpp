// The grid's kept text layouts must paint exactly what drawText paints: every
// text a column can show, in every alignment the grid uses, in its face and in
// another one set later.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "grid/widgets/cell_text.h"
#include "grid/channel_cells.h"
#include "grid/grid_columns.h"

namespace {

constexpr int kCellHeight = 18;
const Qt::Alignment kAlignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                     Qt::AlignHCenter | Qt::AlignVCenter};

QFont GridFace() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(12);
    return font;
}

// One cell painted by `paint`, text in black on white.
template <typename Paint>
QImage Cell(const QFont& font, int width, Paint paint) {
    QImage image(width, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    paint(painter, QRect(2, 0, width - 4, kCellHeight));
    return image;
}

// Paints every text both ways into cells of `width` and reports the first that differs.
QString FirstDifference(TCellTextPainter& kept, const QFont& font, const QStringList& texts, int width) {
    for (const QString& text : texts)
        for (Qt::Alignment alignment : kAlignments) {
            const QImage expected =
                Cell(font, width, [&](QPainter& p, const QRect& r) { p.drawText(r, int(alignment), text); });
            const QImage drawn = Cell(font, width, [&](QPainter& p, const QRect& r) { kept.Draw(p, r, alignment, text); });
            if (drawn != expected) return QStringLiteral("\"%1\" aligned 0x%2").arg(text).arg(int(alignment), 0, 16);
        }
    return {};
}

}  // namespace

class GridCellTextTest : public QObject {
    Q_OBJECT
private slots:
    void paintsEveryColumnTextAsDrawTextDoes() {
        TCellTextPainter kept;
        for (int col = grid::kFirstDataColumn; col <= grid::kLastColumn; ++col) {
            QStringList texts;
            for (const std::string& text : grid::ColumnTexts(col)) texts << QString::fromLatin1(text);
            const QString differs = FirstDifference(kept, GridFace(), texts, grid::ColumnAt(col).width);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("column %1: %2").arg(col).arg(differs)));
        }
    }

    void clipsAndSpacesAsDrawTextDoes() {
        TCellTextPainter kept;
        const QStringList texts = {QStringLiteral("146.012500 MHz, far too long for the cell"), QStringLiteral(" lead"),
                                   QStringLiteral("trail  "), QStringLiteral("a<b>&amp;"), QString()};
        const QString differs = FirstDifference(kept, GridFace(), texts, 40);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Texts kept for one face must not be painted in another; other faces and
    // sizes centre and align as drawText does too.
    void followsAChangeOfFace() {
        struct Face {
            const char* family;
            int pixels;
            bool bold;
        };
        const Face faces[] = {{"Liberation Sans", 12, false}, {"Liberation Sans", 16, true}, {"DejaVu Sans", 10, false},
                              {"Liberation Sans", 12, true},  {"DejaVu Sans", 20, false}, {"Liberation Mono", 13, false}};
        const QStringList texts = {QStringLiteral("AUTO"), QStringLiteral("470.00000"), QStringLiteral("OFF"),
                                   QStringLiteral("W")};
        TCellTextPainter kept;
        for (const Face& face : faces) {
            QFont font;
            font.setFamilies({QString::fromLatin1(face.family)});
            font.setPixelSize(face.pixels);
            font.setBold(face.bold);
            const QString differs = FirstDifference(kept, font, texts, 70);
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("%1 %2 px: %3").arg(face.family).arg(face.pixels).arg(differs)));
        }
    }
};

QTEST_MAIN(GridCellTextTest)
#include "grid_cell_text_test.moc"
