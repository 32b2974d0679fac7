// What screen readers call the recent-file entries of the File menu. The menu
// shows each path cut to fit its width; a screen reader gets the whole path.
#pragma once

class QAction;
class QString;

// Names the entry by the path it opens; give every entry a name (empty while it
// shows nothing) as it is made, before a screen reader can ask for it.
void NameRecentFileEntry(QAction* entry, const QString& path);
