#include "app/lock_keys.h"

#include <QGuiApplication>
#include <dlfcn.h>

#include <utility>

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

// The indicators' names as atoms, asked of the server once each: every question is
// a round trip, and the clock reads the indicators every second. A name the server
// does not know yet is asked again next time.
struct IndicatorAtoms {
    Display* display = nullptr;
    unsigned long caps = 0, num = 0, scroll = 0;
};

const IndicatorAtoms& AtomsFor(const Xlib& x, Display* display) {
    static IndicatorAtoms atoms;
    if (atoms.display != display) atoms = {display};
    for (auto [atom, name] : {std::pair{&atoms.caps, "Caps Lock"}, std::pair{&atoms.num, "Num Lock"},
                              std::pair{&atoms.scroll, "Scroll Lock"}})
        if (*atom == 0) *atom = x.internAtom(display, name, 1);
    return atoms;
}

bool Indicator(const Xlib& x, Display* display, unsigned long atom) {
    int on = 0;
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
    const IndicatorAtoms& atoms = AtomsFor(x, display);
    keys.caps = Indicator(x, display, atoms.caps);
    keys.num = Indicator(x, display, atoms.num);
    keys.scroll = Indicator(x, display, atoms.scroll);
    return keys;
}
