// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// An error that escapes an event handler is shown in the error box, and the
// program carries on.
#include "application.h"
#include "lazy_sound_cues.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

namespace {

class Throwing final : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("The records file is damaged.");
        return QObject::event(event);
    }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the warning comes from the first Play(), so it must be expected
    // beforehand, and further ones can be made failures only afterwards. The second Play() and the
    // direct Load() both find the attempt already made.
    void missingSoundModuleIsReportedOnce() {
        // No sound module lies beside this test program.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "cannot load the sound module.*drupo_sound")));
        LazySoundCues cues;
        cues.Play(drupo::Cue::Move);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("sound module")));
        cues.Play(drupo::Cue::Failure);
        cues.Load();
    }

    void escapingErrorIsShownAndTheLoopGoesOn() {
        Throwing target;
        QString title, text;
        // A timer also fires inside the event loop that a modal box runs, so the box can be read
        // and closed while the code that opened it is still waiting.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->close();
            }
        });
        poll.start(10);
        // Posting rather than sending makes the exception arise in the event loop's delivery, not
        // in this call. Qt takes ownership of the event.
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QTRY_COMPARE_WITH_TIMEOUT(text, QStringLiteral("The records file is damaged."), 20000);
        QCOMPARE(title, QStringLiteral("Drupo"));

        // The event loop still runs.
        bool later = false;
        QTimer::singleShot(0, this, [&] { later = true; });
        QTRY_VERIFY(later);
    }
};

// The test needs the program's own application class, so it has a main() of its own. The
// application object must exist before the tests use timers and widgets.
int main(int argc, char** argv) {
    DrupoApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
