// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// How long each window that the main window shows takes, on its first use in
// the program, from the command to its first painted frame. Each window is
// made on first use, so that is when it costs most. Run one window per
// process for a true first: bench_first_showing gallery (or rules, message).
#include "main_window.h"

#include "game_folder.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

class SilentCues final : public CueSink {
public:
    void Play(drupo::Cue) override {}
};

// Times from its start to the first frame of a window other than the main
// window's, then closes the window that showed it.
class FirstFrameOfAnotherWindow final : public QObject {
public:
    explicit FirstFrameOfAnotherWindow(QWindow* main) : main_(main) {
        timer_.start();
        qApp->installEventFilter(this);
    }
    double Milliseconds() const { return milliseconds_; }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (milliseconds_ >= 0)
            return false;
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(receiver);
            painted_ = painted_ || (widget && widget->window()->windowHandle() != main_);
        }
        const bool frame =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (!frame || receiver == main_ || !receiver->isWindowType())
            return false;
        receiver->event(event); // paints and flushes the frame
        if (painted_) {
            milliseconds_ = timer_.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, [] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        }
        return true;
    }

private:
    QWindow* main_;
    QElapsedTimer timer_;
    bool painted_ = false;
    double milliseconds_ = -1;
};

} // namespace

class BenchFirstShowing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString error = PrepareGameFolder(dir_, tiles_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTest::qWait(100); // what follows the first frame (sounds, icon) is done
    }

    void gallery() {
        Measure([this] { form_->SpeedButton3Click(); });
        QVERIFY(form_->Gallery);
    }

    void rules() {
        Measure([this] { form_->SpeedButton6Click(); });
        QVERIFY(form_->FormRules);
    }

    // A game that ends without an entry: better games fill the table.
    void message() {
        for (int rank = 1; rank <= drupo::kRanks; ++rank)
            form_->BestPlayers().Recs(form_->Game().Level(), rank) = {QStringLiteral("Ann"),
                                                                      1000000, 0, 36221.5};
        drupo::BoardColours board{};
        board[0][drupo::kRows - 1] = board[1][drupo::kRows - 1] = 2;
        form_->Game().DealBoard(board);
        Measure([this] { form_->Image1Click(drupo::IndicePeca(1, drupo::kRows)); });
        QVERIFY(form_->Mensagem);
    }

private:
    // Once only: a second showing is no first.
    void Measure(const std::function<void()>& command) {
        FirstFrameOfAnotherWindow frame(form_->windowHandle());
        command();
        QVERIFY(frame.Milliseconds() >= 0);
        QTest::setBenchmarkResult(frame.Milliseconds(), QTest::WalltimeMilliseconds);
    }

    QTemporaryDir dir_;
    TileImages tiles_;
    SilentCues cues_;
    drupo::SeededRandom random_{2026};
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(BenchFirstShowing)
#include "bench_first_showing.moc"
