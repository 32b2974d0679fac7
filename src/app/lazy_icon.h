// An icon looked up the first time it is drawn or measured, so building the
// menus and the tool bar decodes no image files.
#pragma once

#include <QIcon>
#include <QStyle>

// The theme's icon `themeName`, else the style's `fallback`, chosen on first use.
QIcon LazyThemeIcon(const QString& themeName, QStyle::StandardPixmap fallback);
