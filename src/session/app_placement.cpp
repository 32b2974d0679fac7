#include "session/app_placement.h"

#include <algorithm>

namespace {

long long Overlap(const WindowRect& a, const WindowRect& b) {
    const long long w = std::min<long long>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long h = std::min<long long>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// One axis: the length is at least the minimum and at most the screen's (a large
// font can make the minimum more than the screen holds), and the start keeps it on the screen.
void KeepOnAxis(int& start, int& length, int screenStart, int screenLength, int minimum) {
    length = std::min(std::max(length, minimum), screenLength);
    start = std::max(std::min(start, screenStart + screenLength - length), screenStart);
}

}  // namespace

WindowRect KeepOnScreens(const WindowRect& window, std::span<const WindowRect> screens) {
    if (screens.empty()) return window;
    const WindowRect* screen = &screens.front();
    long long best = 0;
    for (const WindowRect& s : screens) {
        const long long overlap = Overlap(window, s);
        if (overlap > best) {
            best = overlap;
            screen = &s;
        }
    }
    WindowRect kept = window;
    if (best == 0) {  // off every screen: centred on the primary, as a first start places it
        kept.x = screen->x + (screen->width - window.width) / 2;
        kept.y = screen->y + (screen->height - window.height) / 2;
    }
    KeepOnAxis(kept.x, kept.width, screen->x, screen->width, kMainMinWidth);
    KeepOnAxis(kept.y, kept.height, screen->y, screen->height, kMainMinHeight);
    return kept;
}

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

