// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The main window: its controls, the files read at the start and written at
// the end, the player's clicks run on the engine, and a game's end.
#include "main_window.h"

#include "board_accessible.h"
#include "board_keyboard.h"
#include "board_speech.h"
#include "data_location.h"
#include "error_box.h"
#include "gallery.h"
#include "gallery_accessible.h"
#include "group_box_style.h"
#include "message_window.h"
#include "number_text.h"
#include "picture_files.h"
#include "ranking.h"
#include "records_store.h"
#include "rules_window.h"
#include "settings.h"
#include "window_style.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include <utility>

namespace {

constexpr int kToolbarHeight = 25;
constexpr int kStripHeight = 41;
constexpr int kSidePanelWidth = 106;
const QColor kWindowColour(238, 238, 238);
const QColor kPanelColour(255, 234, 223);
const QColor kNavy(0, 0, 128);
const QColor kLime(0, 255, 0);

QFont ArialBold(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLabel* DisplayPanel(QWidget* parent, const QString& caption, QRect geometry) {
    auto* display = new QLabel(caption, parent);
    display->setGeometry(geometry);
    display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display->setLineWidth(2);
    display->setAlignment(Qt::AlignCenter);
    display->setFont(ArialBold(15));
    QPalette palette = display->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kLime);
    display->setPalette(palette);
    display->setAutoFillBackground(true);
    return display;
}

QLabel* CaptionLabel(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(SansSerif(13, true));
    SetTextColour(label, kNavy);
    label->adjustSize(); // captions size themselves to their text
    return label;
}

} // namespace

TForm1::TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
               std::optional<drupo::GameNumber> firstGame, QWidget* parent)
    : TForm1(tiles, cues, random, localClock_, firstGame, parent) {}

TForm1::TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
               const drupo::Clock& clock, QWidget* parent)
    : TForm1(tiles, cues, random, clock, std::nullopt, parent) {}

TForm1::TForm1(const TileImages& tiles, CueSink& cues, drupo::RandomSource& random,
               const drupo::Clock& clock, std::optional<drupo::GameNumber> firstGame,
               QWidget* parent)
    : QMainWindow(parent), tiles_(tiles), cues_(cues), clock_(clock), game_(clock_, random, *this),
      firstGame_(firstGame) {
    CreateControls();
    CreateKeyboard();
    NameForAccessibility(
        {Panel1, Panel3, Panel2, statusBar_, {{Panel4, Label1}, {Panel5, Label2}}});
    FormCreate();
    connect(Image217, &BoardWidget::firstPainted, this, &TForm1::firstPainted);
    // What the start could not read is said once the board is there.
    connect(this, &TForm1::firstPainted, this, &TForm1::ShowStartupNotices, Qt::QueuedConnection);
}

TGallery* TForm1::MakeGallery() {
    if (!Gallery) {
        const auto level = [this] { return game_.Level(); };
        Gallery = new TGallery(bestPlayers_, level, this);
        // What a screen reader hears is laid over the finished gallery.
        DescribeGalleryForAccessibility(*Gallery);
        connect(Gallery, &TGallery::tableReset, this, &TForm1::SaveRecords);
    }
    return Gallery;
}

TFormRules* TForm1::MakeFormRules() {
    if (!FormRules)
        FormRules = new TFormRules(keysPage_, this);
    return FormRules;
}

TMensagem* TForm1::MakeMensagem() {
    if (!Mensagem)
        Mensagem = new TMensagem(this);
    return Mensagem;
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    //: The window's title: the game's name, usually kept as it is.
    setWindowTitle(tr("Drupo"));
    setFont(SansSerif(11));
    auto* client = new QWidget(this);
    Paint(client, kWindowColour);
    setCentralWidget(client);

    Image217 = new BoardWidget(game_.Cells(), tiles_, client);
    Image217->SetBackdrop(ReadPicture(QStringLiteral("backdrop.bmp")));
    connect(Image217, &BoardWidget::cellClicked, this, &TForm1::Image1Click);
    connect(Image217, &BoardWidget::rightButtonReleased, this, &TForm1::Image1MouseUp);
    connect(Image217, &BoardWidget::pointerCellChanged, this, [this](int cell) {
        pointerCell_ = cell;
        // Leaving the board does not take the mark from the keyboard's cursor.
        if (cell >= 0)
            markAtCursor_ = false;
        MarkGroup();
    });

    Panel1 = new QFrame(client);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Paint(Panel1, kPanelColour);
    CreateToolbar();

    Panel2 = new QFrame(client);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image218 = new QLabel(Panel2);
    Image218->setPixmap(LoadPicture(QStringLiteral("strip.bmp")));
    Image218->setScaledContents(true);

    Panel3 = new QFrame(client);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Paint(Panel3, kPanelColour);
    CreateSidePanel();

    // The whole board and the panels always fit.
    client->setMinimumSize(BoardWidget::ClientExtent() + QSize(kSidePanelWidth, kStripHeight));
    resize(client->minimumSize());
    move(200, 110);
}

void TForm1::CreateSidePanel() {
    // The displays and their captions are the window's status bar to a screen reader.
    statusBar_ = new QWidget(Panel3);
    statusBar_->setGeometry(0, 0, kSidePanelWidth, 104);
    //: Caption above the count of tiles still on the board; at most about 12 letters.
    Label1 = CaptionLabel(statusBar_, tr("Tiles left"), QRect(6, 8, 61, 16));
    Panel4 = DisplayPanel(statusBar_, QStringLiteral("216"), QRect(6, 24, 89, 25));
    //: Caption above the score display; at most about 12 letters.
    Label2 = CaptionLabel(statusBar_, tr("Score"), QRect(6, 56, 42, 16));
    Panel5 = DisplayPanel(statusBar_, QStringLiteral("0"), QRect(6, 72, 89, 25));

    //: Title of the box that chooses the number of colours.
    RadioGroup1 = new QGroupBox(tr("Level"), Panel3);
    RadioGroup1->setGeometry(6, 112, 89, 105);
    RadioGroup1->setStyle(new GroupBoxStyle(this));
    levelButtons_ = new QButtonGroup(this);
    //: An item of the Level box; at most about 10 letters.
    const char* items[] = {QT_TR_NOOP("4 colors"), QT_TR_NOOP("5 colors"), QT_TR_NOOP("6 colors")};
    for (int i = 0; i < 3; ++i) {
        levelItems_[i] = new QRadioButton(tr(items[i]), RadioGroup1);
        levelItems_[i]->setGeometry(8, 20 + i * 27, 76, 22);
        levelButtons_->addButton(levelItems_[i], i);
    }
    levelItems_[0]->setChecked(true);
    connect(levelButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RadioGroup1Click(id);
    });

    //: Check box that silences the sounds of moves; at most about 10 letters.
    CheckBox1 = new QCheckBox(tr("Mute"), Panel3);
    CheckBox1->setGeometry(8, 236, 85, 17);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    //: Caption above the game number (such as 5-123456789); at most about 12 letters.
    CaptionLabel(Panel3, tr("Game"), QRect(6, 266, 61, 16));
    GameNumberLabel = new QLabel(Panel3);
    GameNumberLabel->setObjectName(QStringLiteral("gameNumber"));
    GameNumberLabel->setGeometry(6, 282, 94, 20);
    GameNumberLabel->setFont(SansSerif(13));
    // Selected and copied to be played again or passed on; Tab reaches it,
    // and a click leaves the keyboard on the board.
    GameNumberLabel->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                             Qt::TextSelectableByKeyboard);
    GameNumberLabel->setFocusPolicy(Qt::TabFocus);

    //: Caption above what taking the group under the pointer would score; at most about 12
    //: letters.
    groupCaption_ = CaptionLabel(Panel3, tr("Group"), QRect(6, 312, 61, 16));
    groupCaption_->hide();
    GroupLabel = new QLabel(Panel3);
    GroupLabel->setObjectName(QStringLiteral("group"));
    GroupLabel->setGeometry(6, 328, 94, 96);
    GroupLabel->setFont(SansSerif(13));
    GroupLabel->setWordWrap(true);
    GroupLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GroupLabel->hide();
}

// The board takes the keyboard first, and a click on a control leaves it
// there: arrows and Space reach the board. Tab and Shift+Tab walk the
// controls and back to the board, for a player without a mouse. Every other
// key runs a command.
void TForm1::CreateKeyboard() {
    keyboard_ = new BoardKeyboard(Image217, game_);
    connect(keyboard_, &BoardKeyboard::cellPlayed, this, &TForm1::Image1Click);
    connect(keyboard_, &BoardKeyboard::cursorUsed, this, [this] {
        markAtCursor_ = true;
        MarkGroup();
    });
    speech_ = new BoardSpeech(Image217, *keyboard_, game_, Panel4, Panel5, statusBar_);
    for (QAbstractButton* control : Panel3->findChildren<QAbstractButton*>())
        control->setFocusPolicy(Qt::NoFocus);
    CreateCommands();
}

void TForm1::FormCreate() {
    settingsPath_ = drupo::SettingsFilePath();
    QString settingsProblem;
    const drupo::Settings settings = drupo::ReadSettings(settingsPath_, &settingsProblem);
    if (!settingsProblem.isEmpty())
        startupNotices_ << settingsProblem;
    bestPlayers_.PlayerName = settings.PlayerName;
    game_.SetLevel(settings.Level);
    levelItems_[settings.Level - drupo::kMinLevel]->setChecked(true);
    game_.SetMute(settings.Mute);
    CheckBox1->setChecked(settings.Mute);
    const QString recordsNotice =
        drupo::ReadSessionRecords(bestPlayers_, drupo::SessionRecordsPlace());
    if (!recordsNotice.isEmpty())
        startupNotices_ << recordsNotice;
    formReady_ = true;
    if (firstGame_)
        PlayGame(*firstGame_);
    else
        SpeedButton1Click();
}

void TForm1::ShowStartupNotices() {
    const QStringList notices = std::exchange(startupNotices_, {});
    for (const QString& notice : notices)
        ShowErrorBox(notice);
}

void TForm1::FormDestroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    SaveFiles();
}

void TForm1::SaveFiles() {
    SaveRecords();
    const QString settingsError =
        drupo::WriteSettings(settingsPath_, {bestPlayers_.PlayerName, game_.Level(), game_.Mute()});
    if (!settingsError.isEmpty())
        ShowErrorBox(settingsError);
}

void TForm1::SaveRecords() {
    const QString error = drupo::SaveSessionRecords(bestPlayers_, drupo::SessionRecordsPlace());
    if (!error.isEmpty())
        ShowErrorBox(error);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut();
}

// Toolbar on top and strip at the bottom across the whole width, the side
// panel on the right between them, and the board in what is left.
void TForm1::LayOut() {
    const QRect area = centralWidget()->rect();
    Panel1->setGeometry(0, 0, area.width(), kToolbarHeight);
    Panel2->setGeometry(0, area.height() - kStripHeight, area.width(), kStripHeight);
    Image218->setGeometry(Panel2->contentsRect());
    const int middle = area.height() - kToolbarHeight - kStripHeight;
    Panel3->setGeometry(area.width() - kSidePanelWidth, kToolbarHeight, kSidePanelWidth, middle);
    Image217->setGeometry(0, kToolbarHeight, area.width() - kSidePanelWidth, middle);
    Image217->SetClientOffset(QPoint(0, kToolbarHeight));
}

void TForm1::Image1Click(int index) {
    const drupo::MoveOutcome outcome = game_.Image1Click(index);
    if (outcome.gameOver) {
        EndGame(outcome); // told by the window that opens on the end
        speech_->GameEnded(bestPlayers_, newGame_->shortcut().toString(QKeySequence::NativeText));
    } else {
        speech_->Played(outcome);
    }
}

void TForm1::EndGame(const drupo::MoveOutcome& lastClick) {
    // Said by the window that opens on the end, as it opens: a screen reader
    // speaks a window that opens at once, cutting off what it was saying.
    const QString lastClickWords = speech_->PlayedWords(lastClick);
    try {
        const drupo::TGameState& state = game_.Current();
        drupo::AtualizaGaleria(bestPlayers_, game_.Level(), state.Score, state.TilesLeft,
                               clock_.Now());
        if (bestPlayers_.GalleryPos != drupo::kNoEntry) {
            MakeGallery()->AskName(lastClickWords);
            // Closed by OK or by the close box: either way the entry takes the
            // last confirmed name, unless a Reset removed it meanwhile.
            drupo::NameNewEntry(bestPlayers_);
            // Kept at once: the session may end before the game does.
            SaveRecords();
        } else {
            game_.PlayGameOverCue();
            MakeMensagem()->ShowGameOver(lastClickWords);
        }
    } catch (...) {
        // A failed window still leaves a finished game, not one that ignores clicks.
        game_.FinishGame();
        throw;
    }
    game_.FinishGame();
}

void TForm1::Dealt(const drupo::DealOutcome& dealt) {
    bestPlayers_.GalleryPos = drupo::kNoEntry;
    speech_->Dealt(dealt);
}

void TForm1::Image1MouseUp() {
    speech_->TookBack(game_.Back());
}

void TForm1::SpeedButton1Click() {
    Dealt(game_.Deal());
}

void TForm1::SpeedButton5Click() {
    speech_->TookBack(game_.Back());
}

void TForm1::SpeedButton3Click() {
    MakeGallery()->ShowTable();
}

void TForm1::SpeedButton6Click() {
    MakeFormRules()->ShowRules();
}

void TForm1::SpeedButton4Click() {
    close();
}

void TForm1::RadioGroup1Click(int itemIndex) {
    game_.SetLevel(itemIndex + drupo::kMinLevel);
    if (formReady_)
        Dealt(game_.Deal());
}

void TForm1::CheckBox1Click() {
    game_.SetMute(CheckBox1->isChecked());
}

void TForm1::CellChanged(int index) {
    Image217->CellChanged(index);
    FollowBoard();
}

void TForm1::AtualizaLabels() {
    const drupo::TGameState& state = game_.Current();
    Panel4->setText(QString::number(state.TilesLeft));
    Panel5->setText(ThousandsText(state.Score));
    ShowGameNumber();
    FollowBoard();
}

void TForm1::AtualizaBotoes() {
    back_->setEnabled(game_.CanGoBack());
    redo_->setEnabled(game_.CanRedo());
    FollowBoard();
}

void TForm1::PlayCue(drupo::Cue cue) {
    cues_.Play(cue);
}
