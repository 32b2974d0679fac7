#include "app/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <functional>
#include <optional>

namespace {

class TLazyIconEngine : public QIconEngine {
public:
    explicit TLazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    // size is in device pixels; QIcon::pixmap wants it in logical ones.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Every source here gives an icon; asking must not decode it.
    bool isNull() override { return icon_ ? icon_->isNull() : false; }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) { return QIcon(new TLazyIconEngine(std::move(make))); }

namespace {

// Whether the desktop names an icon theme. Without one Qt names hicolor, the base
// theme where programs put their own application icons: searching it for tool
// icons finds nothing meant for them, and reading its index held up the first
// paint by some milliseconds.
bool DesktopHasIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
}

}  // namespace

QIcon LazyThemeIcon(const QString& themeName, TPicture fallback) {
    // The theme is searched once, when first drawn; the fallback draws nothing unless used.
    return LazyIcon([themeName, fallback] {
        return DesktopHasIconTheme() ? QIcon::fromTheme(themeName, PictureIcon(fallback)) : PictureIcon(fallback);
    });
}
