// The program's style: the desktop's own, except that the tool bar and menu bar
// extension arrows are looked up only when an overflowing bar first shows one.
// Looking them up at once decodes images through every image plugin, which costs
// start-up time and memory for arrows a bar of the usual width never shows.
#pragma once
#include <QProxyStyle>

class TAppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
