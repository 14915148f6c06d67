// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Speed of a click through the main window, widgets and repaint included.
#include "main_window.h"

#include "game_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

class SilentCues final : public CueSink {
public:
    void Play(drupo::Cue) override {}
};

int FirstGroupedCell(const drupo::TGameState& s) {
    for (int i = 0; i < drupo::kCells; ++i) {
        const auto [c, r] = drupo::CellOfIndex(i);
        const int colour = s.at(c, r);
        if ((c < drupo::kColumns && s.at(c + 1, r) == colour) ||
            (r < drupo::kRows && s.at(c, r + 1) == colour))
            return i;
    }
    return -1;
}

} // namespace

class BenchWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString error = PrepareGameFolder(dir_, tiles_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        form_ = std::make_unique<TForm1>(tiles_, cues_, random_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        full_ = form_->Game().Current().Board;
        cell_ = FirstGroupedCell(form_->Game().Current());
        QVERIFY(cell_ >= 0);
    }

    // Restoring the full board and painting what changed: to subtract from
    // the next one.
    void restoreAndRepaint() {
        QBENCHMARK {
            form_->Game().DealBoard(full_);
            QCoreApplication::processEvents();
        }
    }

    void restoreThenClickAndRepaint() {
        QBENCHMARK {
            form_->Game().DealBoard(full_);
            QCoreApplication::processEvents();
            form_->Image1Click(cell_);
            QCoreApplication::processEvents();
        }
    }

    // The pointer across every cell of the board, row by row, each step
    // marking the group under it and repainting what changed.
    void pointerAcrossTheBoard() {
        form_->Game().DealBoard(full_);
        QCoreApplication::processEvents();
        QWindow* window = form_->windowHandle();
        std::vector<QPoint> points;
        for (int i = 0; i < drupo::kCells; ++i)
            points.push_back(
                form_->Image217->mapTo(form_.get(), form_->Image217->CellRect(i).center()));
        QBENCHMARK {
            for (const QPoint& point : points) {
                QTest::mouseMove(window, point);
                QCoreApplication::processEvents();
            }
        }
    }

    // A full repaint of the board, as after a resize.
    void fullRepaint() {
        QBENCHMARK {
            form_->Image217->repaint();
        }
    }

private:
    QTemporaryDir dir_;
    TileImages tiles_;
    SilentCues cues_;
    drupo::SeededRandom random_{2026};
    std::unique_ptr<TForm1> form_;
    drupo::BoardColours full_{};
    int cell_ = -1;
};

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"
