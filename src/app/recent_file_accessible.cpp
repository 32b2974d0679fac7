/*
 * Gives recent-file menu entries an accessible interface named by the full path kept in a property
 * on the action, rather than by the shortened caption. NameRecentFileEntry stores the path and
 * installs the factory on its first call. It sends a NameChanged event when the path changes while
 * accessibility is active. The factory builds the interface only for QActions that carry the
 * property. The interface finds its menu through the action's associated objects and derives
 * geometry, state and a single press action from it.
 */
#include "app/recent_file_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

const char* const kPathProperty = "qv72RecentPath";

QString PathOf(const QAction* entry) { return entry ? entry->property(kPathProperty).toString() : QString(); }

// A menu item as Qt's own, but named by the path rather than by its shortened caption.
class TRecentFileAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TRecentFileAccessible(QAction* entry) : entry_(entry) {}

    // Valid only while the action exists, since QPointer clears on deletion, and while it sits in
    // some menu.
    bool isValid() const override { return entry_ && Menu(); }
    QObject* object() const override { return entry_; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return PathOf(entry_);
        if (t == QAccessible::Description && entry_) return entry_->statusTip();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QMenu* menu = Menu();
        if (!menu || !entry_) return {};
        // actionGeometry is relative to the menu, so it is shifted by the menu's screen position
        // to give global coordinates.
        return menu->actionGeometry(entry_).translated(menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = Menu();
        s.invisible = !menu || !menu->isVisible() || !entry_ || !entry_->isVisible();
        s.focused = menu && entry_ && menu->activeAction() == entry_;
        s.disabled = !entry_ || !entry_->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Only an enabled entry is triggered, as with a click.
        if (name == pressAction() && entry_ && entry_->isEnabled()) entry_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Returns the first QMenu the action is added to; an action in no menu gives null, which makes
    // the interface invalid.
    QMenu* Menu() const {
        if (!entry_) return nullptr;
        for (QObject* o : entry_->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
        return nullptr;
    }

    QPointer<QAction> entry_;
};

QAccessibleInterface* RecentFileInterface(const QString& className, QObject* object) {
    // Returning null for any other object lets Qt fall back to its usual interface for it.
    if (className != QLatin1String("QAction") || !object || !object->property(kPathProperty).isValid()) return nullptr;
    return new TRecentFileAccessible(static_cast<QAction*>(object));
}

}  // namespace

void NameRecentFileEntry(QAction* entry, const QString& path) {
    // The static initialiser runs once, so the factory is installed on the first call only.
    static const bool installed = (QAccessible::installFactory(RecentFileInterface), true);
    Q_UNUSED(installed);
    // Compared before storing, so setting the same path again sends no event.
    const bool changed = PathOf(entry) != path;
    entry->setProperty(kPathProperty, path);
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(entry, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
