// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The game ended or saved from outside, in the game's own process: a
// termination signal closes the modal windows as their close boxes do, then
// the main window; the session's logout request saves and the game plays on.
#include "main_window.h"
#include "orderly_shutdown.h"

#include "fixed_number.h"
#include "game_folder.h"
#include "next_modal.h"

#include "gallery.h"
#include "records_store.h"
#include "settings.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>

#include <csignal>
#include <memory>

class TestOrderlyShutdown : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The main window closes in every test; later tests still need modal loops.
        QApplication::setQuitOnLastWindowClosed(false);
        const QString error = PrepareGameFolder(dir_, tiles_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void init() {
        QFile::remove(QStringLiteral("DRUPO.REC"));
        QDir(dir_.filePath("config")).removeRecursively();
        form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
        shutdown_ = std::make_unique<OrderlyShutdown>(*form_, [this] { form_->SaveFiles(); });
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        scope_ = std::make_unique<QObject>();
        shutdown_.reset();
        form_.reset();
    }

    void signalClosesTheModalWindowsThenTheGame() {
        QFETCH(int, signalNumber);
        form_->BestPlayers().Recs(4, 1) = {QStringLiteral("Ann"), 980, 3, 36221.5};
        // The gallery, and over it the question whether to reset it.
        bool questionShown = false;
        OnNextModal(scope_.get(), [&](QWidget* gallery) {
            OnNextModal(scope_.get(), [&](QWidget* question) {
                questionShown = qobject_cast<QMessageBox*>(question) != nullptr;
                std::raise(signalNumber);
            });
            QTest::keyClick(gallery, Qt::Key_Escape);
        });
        form_->SpeedButton3->click();
        QVERIFY(questionShown);
        QVERIFY(!form_->Gallery->isVisible());
        QTRY_VERIFY(!form_->isVisible());
        // Closed as its close box closes it, the question answered Cancel.
        QCOMPARE(form_->BestPlayers().Recs(4, 1).Name, QStringLiteral("Ann"));
    }
    void signalClosesTheModalWindowsThenTheGame_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void logoutRequestSavesAndTheGamePlaysOn() {
        form_->findChildren<QRadioButton*>().at(2)->click();
        form_->BestPlayers().Recs(6, 1) = {QStringLiteral("Ann"), 980, 3, 36221.5};
        QGuiApplicationPrivate::instance()->commitData();
        QCOMPARE(drupo::ReadSettings(drupo::SettingsFilePath()).Level, 6);
        drupo::BestPlayers saved;
        drupo::LeArqRec(saved);
        QCOMPARE(saved.Recs(6, 1), form_->BestPlayers().Recs(6, 1));
        QVERIFY(form_->isVisible());
    }

private:
    QTemporaryDir dir_;
    TileImages tiles_;
    RecordingCues cues_;
    FixedNumber random_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<OrderlyShutdown> shutdown_;
    std::unique_ptr<QObject> scope_ = std::make_unique<QObject>();
};

QTEST_MAIN(TestOrderlyShutdown)

#include "test_orderly_shutdown.moc"
