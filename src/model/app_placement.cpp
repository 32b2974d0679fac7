/*
 * Starts the main window at its design size, kept at least the minimum size, centred on the
 * desktop. Each stored value that is not negative then replaces its field, with width and height
 * still kept at the minimum.
 */
#include "model/app_placement.h"

#include <algorithm>

StartPlacement PlaceMainWindow(const WindowRect& desktop, const StoredPlacement& stored) {
    WindowRect r;
    r.width = std::max(kMainDesignWidth, kMainMinWidth);
    r.height = std::max(kMainDesignHeight, kMainMinHeight);
    r.x = desktop.x + (desktop.width - r.width) / 2;
    r.y = desktop.y + (desktop.height - r.height) / 2;
    if (stored.x >= 0) r.x = stored.x;
    if (stored.y >= 0) r.y = stored.y;
    if (stored.width >= 0) r.width = std::max(stored.width, kMainMinWidth);
    if (stored.height >= 0) r.height = std::max(stored.height, kMainMinHeight);
    return {r, stored.maximised == 1};
}

