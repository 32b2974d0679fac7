#include "app/app_style.h"

#include <QPointer>

#include "app/lazy_icon.h"

QIcon TAppStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const {
    if (pixmap != SP_ToolBarHorizontalExtensionButton && pixmap != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(pixmap, option, widget);
    // Asked later, without the option and widget of this call, which may be gone by then.
    return LazyIcon([style = QPointer<QStyle>(baseStyle()), pixmap] {
        return style ? style->standardIcon(pixmap) : QIcon();
    });
}
