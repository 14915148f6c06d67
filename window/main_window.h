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

#include <optional>

class BoardKeyboard;
class BoardSpeech;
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
    // and the first deal, of the game of this number when one is given. The
    // windows the main window shows come on first use.
    TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
           std::optional<drupo::GameNumber> firstGame = std::nullopt, QWidget* parent = nullptr);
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
    // After the five buttons: Redo, Restart, Play game number.
    QToolButton* RedoButton = nullptr;
    QToolButton* RestartButton = nullptr;
    QToolButton* NumberButton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Panel4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Panel5 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    TGallery* Gallery = nullptr;
    TFormRules* FormRules = nullptr;
    TMensagem* Mensagem = nullptr;
    // The number of the game in play, as text a player can select and copy.
    QLabel* GameNumberLabel = nullptr;
    // What taking the marked group would score.
    QLabel* GroupLabel = nullptr;

    void Image1Click(int index);
    void Image1MouseUp();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void RadioGroup1Click(int itemIndex);
    void CheckBox1Click();
    // The game of this number, at its level, which the Level box then shows.
    void PlayGame(drupo::GameNumber game);
    // Asks for a game number and deals that game.
    void PlayGameNumber();
    // The game in play again from its deal.
    void Restart();
    // Plays again the last move taken back.
    void Redo();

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

    TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
           const drupo::Clock& clock, std::optional<drupo::GameNumber> firstGame, QWidget* parent);

    // A new game: no entry of the last game's is pending any more.
    void Dealt(const drupo::DealOutcome& dealt);
    void ShowGameNumber();
    // The Level box shows this level, without dealing.
    void ShowLevel(int level);
    // The mark and the group's figure follow the board once a command has
    // run: the engine tells its changes as they happen, before the cells
    // show the state it ends in.
    void FollowBoard();
    // Marks the group under the pointer, or under the keyboard's cursor
    // while the keyboard is in use, and shows its figure.
    void MarkGroup();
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
    BoardSpeech* speech_ = nullptr;
    QWidget* statusBar_ = nullptr; // holds the displays and their captions
    // The rules' keys page, made from the commands.
    KeysPage keysPage_;
    QAction* newGame_ = nullptr;
    QAction* back_ = nullptr;
    QAction* redo_ = nullptr;
    QLabel* groupCaption_ = nullptr;
    std::optional<drupo::GameNumber> firstGame_;
    // The cell under the pointer, -1 off the board; and which of the pointer
    // and the keyboard's cursor was used last, whose group is marked.
    int pointerCell_ = -1;
    bool markAtCursor_ = false;
    bool followPending_ = false;
    QButtonGroup* levelButtons_ = nullptr;
    std::array<QRadioButton*, 3> levelItems_{};
};
