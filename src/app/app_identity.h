// What the desktop knows the program by: its name, which X11 gives its windows as
// their class (the desktop entry's StartupWMClass), the desktop entry it belongs
// to, and the icon its windows show.
#pragma once

#include <QIcon>

// The program's mast, drawn like the installed icon org.qv72.QV72.svg.
QIcon ProgramIcon();
// Names the running application and gives its windows the program's icon; call
// once the application object exists and before the first window is made.
void SetApplicationIdentity();
