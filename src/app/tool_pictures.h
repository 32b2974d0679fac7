// The tool bar's icons: each command's desktop theme name and the built-in
// picture shown where the theme has none (or always, without a theme name).
#pragma once

#include <QIcon>
#include <span>

#include "app/main_commands.h"
#include "app/picture_icon.h"

struct ToolPicture {
    Cmd id;
    const char* themeName;  // null: the built-in picture always
    TPicture picture;
};

std::span<const ToolPicture> ToolPictures();

// The command's theme icon, else its built-in picture, chosen when first drawn;
// a null icon for a command without a picture.
QIcon ToolIcon(Cmd id);
