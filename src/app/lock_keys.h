#pragma once

// The keyboard's lock indicators, where the windowing system reports them
// (X11); known is false elsewhere and the panels stay empty.
struct LockKeys {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockKeys ReadLockKeys();
