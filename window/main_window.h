// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window: toolbar, board, side panel and bottom strip. It runs its
// commands (one table of them, in commands.cpp) on the engine and acts on
// what each returns, a game's end included.
#pragma once

#include "best_players.h"
#include "board_widget.h"
#include "cue_sink.h"
#include "game.h"
#include "qt_clock.h"
#include "rules_window.h"
#include "tile_pictures.h"

#include <QMainWindow>
#include <QStringList>

class BoardAnnouncer;
class BoardKeyboard;
class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TFormRules;
class TGallery;
class TMensagem;

class TForm1 final : public QMainWindow, private drupo::GameListener {
    Q_OBJECT

public:
    // Runs the whole creation: the controls, then the settings, the records
    // and the first deal. The windows the main window shows come on first use.
    TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
           QWidget* parent = nullptr);
    // The same on a clock of the caller's (tests time clicks on a clock they set).
    TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
           const drupo::Clock& clock, QWidget* parent = nullptr);
    ~TForm1() override;

    // Writes the records and the settings; a failure is shown in an error box
    // and the other file is still written. Runs once, after the event loop.
    void FormDestroy();
    // The same at any time: at the session's logout request.
    void SaveFiles();
    // Writes the records file, as soon as a table has changed too; a failure
    // is shown in the error box and the game goes on.
    void SaveRecords();

    // Each window the main window shows is made when first needed, so that a
    // player who never opens it never pays for it; null until then.
    TGallery* MakeGallery();
    TFormRules* MakeFormRules();
    TMensagem* MakeMensagem();

    drupo::Game& Game() { return game_; }
    drupo::BestPlayers& BestPlayers() { return bestPlayers_; }
    const QString& SettingsPath() const { return settingsPath_; }

    // The controls, named as the game names them.
    BoardWidget* Image217 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Image218 = nullptr;
    QFrame* Panel3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Panel4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Panel5 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TGallery* Gallery = nullptr;
    TFormRules* FormRules = nullptr;
    TMensagem* Mensagem = nullptr;

    void Image1Click(int index);
    void Image1MouseUp();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void RadioGroup1Click(int itemIndex);
    void CheckBox1Click();

    // The Level box's item for a level, 4 to 6.
    QRadioButton* LevelItem(int level) const;

signals:
    // The board has been painted for the first time: the window is up.
    void firstPainted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateToolbar();
    void CreateSidePanel();
    void CreateKeyboard();
    void CreateCommands();
    void FormCreate();
    void LayOut();
    // What start-up could not read, each said once in the error box.
    void ShowStartupNotices();

    // A new game: no entry of the last game's is pending any more.
    void Dealt(const drupo::DealOutcome& dealt);
    // The click ended the game: ranks it, opens the gallery for the new
    // entry's name or the game-over message, then has the engine finish it.
    void EndGame(const drupo::MoveOutcome& lastClick);

    // drupo::GameListener
    void CellChanged(int index) override;
    void AtualizaLabels() override;
    void AtualizaBotoes() override;
    void PlayCue(drupo::Cue cue) override;

    const TileImages& tiles_;
    CueSink& cues_;
    QtClock localClock_;
    const drupo::Clock& clock_;
    drupo::Game game_;
    drupo::BestPlayers bestPlayers_;
    QString settingsPath_;
    QStringList startupNotices_;
    bool formReady_ = false;
    bool destroyed_ = false;
    BoardKeyboard* keyboard_ = nullptr;
    BoardAnnouncer* announcer_ = nullptr;
    // The rules' keys page, made from the commands.
    KeysPage keysPage_;
    QAction* back_ = nullptr;
    QButtonGroup* levelButtons_ = nullptr;
    std::array<QRadioButton*, 3> levelItems_{};
};
