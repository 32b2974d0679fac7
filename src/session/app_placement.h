#pragma once
#include <span>

// The main window's size limits: a resize below either bound is raised to it.
inline constexpr int kMainMinWidth = 835;
inline constexpr int kMainMinHeight = 540;
// Designed client size, centred on the desktop when nothing else is stored.
inline constexpr int kMainDesignWidth = 827;
inline constexpr int kMainDesignHeight = 494;

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The stored placement keys: -1 (or any negative number) means "not stored".
struct StoredPlacement {
    int x = -1, y = -1, width = -1, height = -1;
    int maximised = -1;  // exactly 1 starts maximised
    bool operator==(const StoredPlacement&) const = default;
};

struct StartPlacement {
    WindowRect rect;
    bool maximised = false;
};

// The designed rectangle centred on the desktop, each stored value applied only
// when it is not negative, and the size raised to the minimum.
StartPlacement PlaceMainWindow(const WindowRect& desktop, const StoredPlacement& stored);

// The window kept usable on the screens there are (their available areas, the
// primary first): on the screen it overlaps most, or centred on the primary when it
// is off every screen, no larger than that screen (nor below the minimum where the
// screen holds it) and wholly on it.
WindowRect KeepOnScreens(const WindowRect& window, std::span<const WindowRect> screens);

