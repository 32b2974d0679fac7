// Icons looked up on first use must look exactly like the ones looked up at once.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_style.h"
#include "app/lazy_icon.h"
#include "app/tool_pictures.h"

namespace {

int drawings = 0;
void CountedPicture(TPictureCanvas& c) {
    ++drawings;
    c.Box(0.5, 0.5, 15.5, 15.5, Qt::white, Qt::black);
}

}  // namespace

// Counts what the program's style asks of the desktop's.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
    mutable int asked = 0;
};

class LazyIconTest : public QObject {
    Q_OBJECT

    QTemporaryDir themes_;

private slots:
    // A theme under the test's search path whose 16-pixel actions are red
    // squares of the names given; false when it cannot be made.
    bool MakeTheme(const QString& name, const QStringList& icons) {
        const QString dir = themes_.path() + "/" + name + "/16x16/actions";
        QFile index(themes_.path() + "/" + name + "/index.theme");
        if (!QDir().mkpath(dir) || !index.open(QIODevice::WriteOnly)) return false;
        index.write(QStringLiteral("[Icon Theme]\nName=%1\nDirectories=16x16/actions\n\n"
                                   "[16x16/actions]\nSize=16\nType=Fixed\n").arg(name).toLatin1());
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const QString& icon : icons)
            if (!red.save(dir + "/" + icon + ".png")) return false;
        return true;
    }

    // A one-icon theme, so the themed case does not depend on the installed themes;
    // with it the tool bar's names: one it takes from a theme, one it never does.
    // The base theme holds an icon some program put there under a tool's name.
    void initTestCase() {
        QVERIFY(MakeTheme(QStringLiteral("qv72test"), {"qv72-red", "document-new", "go-down"}));
        QVERIFY(MakeTheme(QStringLiteral("hicolor"), {"edit-copy", "edit-paste", "document-print"}));
        QIcon::setThemeSearchPaths({themes_.path()});
    }

    void matchesTheEagerLookup_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fallback");  // the built-in picture: an index of ToolPictures()
        QTest::addColumn<bool>("themed");
        QTest::newRow("themed") << "qv72test" << "qv72-red" << 1 << true;
        QTest::newRow("missing from the theme") << "qv72test" << "document-open" << 7 << false;
        QTest::newRow("no theme") << "qv72-no-such-theme" << "document-save" << 2 << false;
    }

    void matchesTheEagerLookup() {
        QFETCH(QString, theme);
        QFETCH(QString, name);
        QFETCH(int, fallback);
        QFETCH(bool, themed);
        QIcon::setThemeName(theme);
        QCOMPARE(QIcon::hasThemeIcon(name), themed);
        const TPicture picture = ToolPictures()[fallback].picture;
        const QIcon lazy = LazyThemeIcon(name, picture);
        QVERIFY(!lazy.isNull());
        const QIcon eager = QIcon::fromTheme(name, PictureIcon(picture));
        for (int size : {16, 24, 32}) {
            const QImage got = lazy.pixmap(size).toImage();
            QVERIFY(!got.isNull());
            QCOMPARE(got, eager.pixmap(size).toImage());
            QCOMPARE(lazy.pixmap(size, QIcon::Disabled).toImage(), eager.pixmap(size, QIcon::Disabled).toImage());
            // On a display with twice the pixels.
            const QPixmap sharp = lazy.pixmap(QSize(size, size), 2.0);
            if (!themed) QCOMPARE(sharp.size(), QSize(2 * size, 2 * size));
            QCOMPARE(sharp.toImage(), eager.pixmap(QSize(size, size), 2.0).toImage());
        }
        QCOMPARE(lazy.availableSizes(), eager.availableSizes());
        QCOMPARE(lazy.name(), eager.name());
    }

    // With no theme of the desktop's own, Qt names the base theme (or none), whose
    // icons are programs' own: every tool keeps its picture, Copy, Paste and Print too.
    void noDesktopThemeKeepsThePictures() {
        for (const QString& theme : {QStringLiteral("hicolor"), QString()}) {
            QIcon::setThemeName(theme);
            for (const ToolPicture& t : ToolPictures()) {
                const QImage shown = ToolIcon(t.id).pixmap(16).toImage();
                QVERIFY2(shown == PictureIcon(t.picture).pixmap(16).toImage(), t.themeName ? t.themeName : "radio");
            }
        }
    }

    // Building the menus makes and asks about icons; only showing one draws it.
    void drawsNothingUntilShown() {
        QIcon::setThemeName(QStringLiteral("qv72-no-such-theme"));
        drawings = 0;
        const QIcon icon = LazyThemeIcon(QStringLiteral("document-new"), CountedPicture);
        QVERIFY(!icon.isNull());
        const QIcon copy = icon;
        QCOMPARE(drawings, 0);
        QVERIFY(!copy.pixmap(16).isNull());
        QCOMPARE(drawings, 1);
    }

    // A theme's icon replaces a tool picture, except for the radio transfers, which
    // no theme pictures: a generic arrow must not stand for them.
    void radioTransfersKeepTheirPictures() {
        QIcon::setThemeName(QStringLiteral("qv72test"));
        const QImage red = QIcon::fromTheme(QStringLiteral("qv72-red")).pixmap(16).toImage();
        QCOMPARE(ToolIcon(Cmd::New).pixmap(16).toImage(), red);
        for (const ToolPicture& t : ToolPictures()) {
            if (t.id != Cmd::ReadRadio && t.id != Cmd::WriteRadio) continue;
            const QImage shown = ToolIcon(t.id).pixmap(16).toImage();
            QVERIFY(shown != red);
            QCOMPARE(shown, PictureIcon(t.picture).pixmap(16).toImage());
        }
    }

    // The program's style gives the bars' extension arrows later, unchanged.
    void styleDefersOnlyTheExtensionArrows() {
        QStyle* desktop = QApplication::style();
        auto* counting = new CountingStyle(desktop->name());
        const TAppStyle style(counting);  // owns counting
        for (QStyle::StandardPixmap arrow : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton}) {
            const bool deferred = arrow != QStyle::SP_DialogOkButton;
            counting->asked = 0;
            const QIcon icon = style.standardIcon(arrow);
            QCOMPARE(counting->asked, deferred ? 0 : 1);
            const QImage expected = desktop->standardIcon(arrow).pixmap(16).toImage();
            QVERIFY(!expected.isNull());
            QCOMPARE(icon.pixmap(16).toImage(), expected);
            QCOMPARE(counting->asked, 1);
        }
    }
};

QTEST_MAIN(LazyIconTest)
#include "main_lazy_icon_test.moc"
