#include "app/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>

namespace {

class TLazyIconEngine : public QIconEngine {
public:
    TLazyIconEngine(QString themeName, TPicture fallback)
        : themeName_(std::move(themeName)), fallback_(fallback) {}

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
    // Both sources always give an icon; asking must not decode it.
    bool isNull() override { return icon_ ? icon_->isNull() : false; }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }

private:
    const QIcon& Icon() {
        if (!icon_) {
            // The fallback is only built when the theme lacks the icon.
            icon_ = QIcon::hasThemeIcon(themeName_) ? QIcon::fromTheme(themeName_)
                                                    : PictureIcon(fallback_);
        }
        return *icon_;
    }

    QString themeName_;
    TPicture fallback_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon LazyThemeIcon(const QString& themeName, TPicture fallback) {
    return QIcon(new TLazyIconEngine(themeName, fallback));
}
