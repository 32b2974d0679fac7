#include "app/app_identity.h"

#include <QApplication>
#include <QPainterPath>

#include "app/picture_icon.h"

namespace {

const QColor kBadge{0x1f, 0x4e, 0x79};
const QColor kMast{0xff, 0xff, 0xff};
const QColor kOuterWaves{0x9c, 0xc3, 0xe6};
const QColor kLamp{0xff, 0xc0, 0x00};

// Two waves, left and right of the mast's top, as arcs of one circle around it.
QPainterPath Waves(QPointF top, qreal radius, qreal halfAngle) {
    const QRectF circle(top.x() - radius, top.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(circle, 180 - halfAngle);
    path.arcTo(circle, 180 - halfAngle, 2 * halfAngle);
    path.arcMoveTo(circle, -halfAngle);
    path.arcTo(circle, -halfAngle, 2 * halfAngle);
    return path;
}

void MastPicture(TPictureCanvas& c) {
    const QPointF top{8, 5.75};
    QPainterPath badge;
    badge.addRoundedRect(1, 1, 14, 14, 2, 2);
    c.Path(badge, kBadge, Qt::transparent, 0);
    QPainterPath mast;
    mast.moveTo(5.5, 13.5);
    mast.lineTo(top);
    mast.lineTo(10.5, 13.5);
    mast.moveTo(6.5, 10.5);
    mast.lineTo(9.5, 10.5);
    c.Path(mast, Qt::transparent, kMast, 0.75);
    c.Path(Waves(top, 2.85, 38), Qt::transparent, kMast, 0.75);
    c.Path(Waves(top, 5, 37), Qt::transparent, kOuterWaves, 0.625);
    QPainterPath lamp;
    lamp.addEllipse(top, 1, 1);
    c.Path(lamp, kLamp, Qt::transparent, 0);
}

}  // namespace

QIcon ProgramIcon() { return PictureIcon(MastPicture); }

void SetApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral(QV72_WINDOW_CLASS));
    // Lets the desktop match the windows to their menu entry (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QV72_APP_ID));
    // Drawn when a window first needs it; every window and message box shows it.
    QApplication::setWindowIcon(ProgramIcon());
}
