// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Shared by the tests of keyboard play and of accessibility: the main window on
// a clock that stands still (so that a click scores the same whenever it comes),
// driven through its window by keys and by mouse clicks as a player drives it.
#pragma once

#include "main_window.h"

#include "fixed_number.h"
#include "game_folder.h"
#include "scripted_board.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class StillClock final : public drupo::Clock {
public:
    double TimeOfDay() const override { return 0.5; }
    double Now() const override { return 45000.5; }
};

class KeyboardFixture {
public:
    QString Prepare() { return PrepareGameFolder(dir_, tiles_); }

    void CreateForm() {
        QFile::remove(QStringLiteral("DRUPO.REC"));
        QDir(dir_.filePath("config")).removeRecursively();
        cues.played.clear();
        random.draws = 0;
        form = std::make_unique<TForm1>(tiles_, cues, random, clock_);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Keys as the player types them, e.g. "PgDown Right Space Ctrl+Z", sent to
    // the active window.
    static void Type(const QString& keys) {
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            const QKeySequence sequence = QKeySequence::fromString(name);
            QVERIFY2(sequence.count() == 1, qPrintable(name));
            QWindow* window = QGuiApplication::focusWindow();
            QVERIFY(window);
            QTest::keyClick(window, sequence[0].key(), sequence[0].keyboardModifiers());
        }
    }

    // Mouse clicks, e.g. "cell:3,12 back new level:6 mute": on a cell, on the
    // Back or New game button, on a Level item, on the Mute box.
    void Click(const QString& clicks) {
        for (const QString& click : clicks.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = click.split(u':');
            if (parts[0] == QLatin1String("cell")) {
                const QStringList at = parts[1].split(u',');
                ClickAt(CellPoint(at[0].toInt(), at[1].toInt()));
            } else if (parts[0] == QLatin1String("back")) {
                ClickOn(form->SpeedButton5);
            } else if (parts[0] == QLatin1String("new")) {
                ClickOn(form->SpeedButton1);
            } else if (parts[0] == QLatin1String("level")) {
                ClickOn(LevelItem(parts[1].toInt()));
            } else if (parts[0] == QLatin1String("mute")) {
                ClickOn(form->CheckBox1);
            } else {
                QFAIL(qPrintable("unknown click " + click));
            }
        }
    }

    QPoint CellPoint(int column, int row) const {
        const QRect cell = form->Image217->CellRect(drupo::IndicePeca(column, row));
        return form->Image217->mapTo(form.get(), cell.center());
    }
    void ClickAt(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->windowHandle(), button, {}, windowPoint);
    }
    void ClickOn(QWidget* widget) { ClickAt(widget->mapTo(form.get(), widget->rect().center())); }
    QRadioButton* LevelItem(int level) const {
        return form->RadioGroup1->findChildren<QRadioButton*>().at(level - drupo::kMinLevel);
    }

    RecordingCues cues;
    FixedNumber random;
    std::unique_ptr<TForm1> form;

private:
    QTemporaryDir dir_;
    TileImages tiles_;
    StillClock clock_;
};
