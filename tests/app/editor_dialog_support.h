#pragma once
// Shows a settings dialog and moves the focus as a user would, for the dialog tests.
#include <QApplication>
#include <QDialog>
#include <QtTest>

inline void Open(QDialog& d) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
}

inline void Focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
}
