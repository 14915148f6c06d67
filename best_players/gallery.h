// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// TGallery: the modal window that shows the best players of the level being
// played, takes the name for a new entry and can empty the table.
#pragma once

#include "best_players.h"

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TLabel3D;

class TGallery final : public QDialog {
    Q_OBJECT

public:
    // The cells of one row of the table, left to right.
    enum Column { RankCell, NameCell, ScoreCell, LeftCell, DateCell };

    // `level` tells the level being played, whose table the gallery shows.
    TGallery(drupo::BestPlayers& players, std::function<int()> level, QWidget* parent = nullptr);

    // Fills the 15 rows from the current level's table and shows the new
    // entry's row in red.
    void AtualizaTela();
    // Fills the table, shows the window modally, and when it has closed sets
    // the new entry's row back to black.
    void ExibeGaleria();
    // The table alone, as the Gallery button shows it.
    void ShowTable();
    // The table with the name box, for the player to name the new entry; a
    // screen reader hears lastMove, what ended the game, as the window opens.
    // Returns when the window has closed.
    void AskName(const QString& lastMove);

    void FormShow();
    void Edit1Change();
    void BitBtn1Click();
    void BitBtn2Click();

    // The rank that the last finished game entered, 1..15, or 16 for none.
    int NewEntryRank() const { return HasNewEntry() ? players_.GalleryPos : drupo::kNoEntry; }

    // While the gallery asks a name: what ended the game, in words, for a
    // screen reader to say with the name box as the gallery opens.
    const QString& LastMoveWords() const { return lastMoveWords_; }

    // The label of one cell; rank 1..15.
    QLabel* Cell(int rank, Column column) const { return cells_[rank - 1][column]; }

    // The controls, named as the game names them.
    TLabel3D* Label3D1 = nullptr;
    TLabel3D* LBCateg = nullptr;
    QLabel* Label81 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;

signals:
    // Reset emptied the table.
    void tableReset();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateTable();
    void CreateHeader();
    bool HasNewEntry() const;
    void SetRowColour(int rank, const QColor& colour);

    drupo::BestPlayers& players_;
    std::function<int()> level_;
    std::array<std::array<QLabel*, 5>, drupo::kRanks> cells_{};
    QString lastMoveWords_;
};
