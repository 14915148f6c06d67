// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window: toolbar, board, side panel and bottom strip; it answers
// the engine's calls and turns the player's clicks into engine commands.
#pragma once

#include "best_players.h"
#include "board_widget.h"
#include "cue_sink.h"
#include "game.h"
#include "key_bindings.h"
#include "qt_clock.h"
#include "tile_pictures.h"

#include <QMainWindow>
#include <QStringList>

class BoardKeyboard;
class BoardSpeech;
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateToolbar();
    void CreateSidePanel();
    void CreateKeyboard();
    void RunKeyCommand(KeyCommand command);
    void FormCreate();
    void LayOut();
    // What start-up could not read, each said once in the error box.
    void ShowStartupNotices();

    // drupo::GameListener
    void CellChanged(int index) override;
    void AtualizaLabels() override;
    void AtualizaBotoes() override;
    void PlayCue(drupo::Cue cue) override;
    void ClearPendingEntry() override;
    void GameOver(const drupo::MoveOutcome& lastClick) override;
    bool RankFinishedGame() override;
    void ShowGalleryForNewEntry() override;
    void ShowGameOverMessage() override;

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
    QString endWords_;             // what the game's last click did, until its end window says it
    QButtonGroup* levelButtons_ = nullptr;
    std::array<QRadioButton*, 3> levelItems_{};
};
