#include "app/lock_keys.h"

#include <QGuiApplication>
#include <dlfcn.h>

// The indicator state comes from Xlib, which the X11 platform plugin has already
// loaded; it is looked up at run time so that the program needs no X11 headers
// and runs unchanged on other platforms.
namespace {

using Display = struct _XDisplay;
using XInternAtomFn = unsigned long (*)(Display*, const char*, int);
using XkbGetNamedIndicatorFn = int (*)(Display*, unsigned long, int*, int*, void*, int*);

struct Xlib {
    XInternAtomFn internAtom = nullptr;
    XkbGetNamedIndicatorFn namedIndicator = nullptr;
    bool ok = false;
};

const Xlib& LoadXlib() {
    static const Xlib lib = [] {
        Xlib x;
        void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) return x;
        x.internAtom = reinterpret_cast<XInternAtomFn>(dlsym(handle, "XInternAtom"));
        x.namedIndicator = reinterpret_cast<XkbGetNamedIndicatorFn>(dlsym(handle, "XkbGetNamedIndicator"));
        x.ok = x.internAtom && x.namedIndicator;
        return x;
    }();
    return lib;
}

bool Indicator(const Xlib& x, Display* display, const char* name) {
    int on = 0;
    const unsigned long atom = x.internAtom(display, name, 1);
    return atom != 0 && x.namedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

LockKeys ReadLockKeys() {
    LockKeys keys;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return keys;
    const Xlib& x = LoadXlib();
    if (!x.ok) return keys;
    Display* display = x11->display();
    keys.known = true;
    keys.caps = Indicator(x, display, "Caps Lock");
    keys.num = Indicator(x, display, "Num Lock");
    keys.scroll = Indicator(x, display, "Scroll Lock");
    return keys;
}
