/*
 * Polls every 20 ms for the active modal widget and, when it is a visible QMessageBox, records its
 * title, text, icon, whether it asks Yes or No, and its width, then closes it. A Yes/No box gets
 * the answer chosen at construction, and any other box its Ok button. A test creates it before
 * opening whatever may raise boxes and reads boxes afterwards.
 */
#pragma once
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

// Answers every message box that comes up while it lives, and remembers it.
class MessageBoxCatcher : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool yesNo;
        int width;  // as it shows
    };

    explicit MessageBoxCatcher(bool answerYes = false) : answerYes_(answerYes) {
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start(20);
    }

    QStringList Texts() const {
        QStringList texts;
        for (const Box& b : boxes) texts << b.text;
        return texts;
    }

    std::vector<Box> boxes;

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const bool yesNo = box->button(QMessageBox::Yes) != nullptr;
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), yesNo, box->width()});
        if (yesNo)
            box->button(answerYes_ ? QMessageBox::Yes : QMessageBox::No)->click();
        else
            box->button(QMessageBox::Ok)->click();
    }

    bool answerYes_;
    QTimer timer_;
};
