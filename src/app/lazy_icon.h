// An icon looked up the first time it is drawn or measured, so building the
// menus and the tool bar decodes and draws nothing.
#pragma once

#include <QIcon>
#include <functional>

#include "app/picture_icon.h"

// The icon make gives, made when it is first needed (make must always give one).
QIcon LazyIcon(std::function<QIcon()> make);
// The theme's icon `themeName`, else the built-in `fallback` picture, chosen on first use.
QIcon LazyThemeIcon(const QString& themeName, TPicture fallback);
