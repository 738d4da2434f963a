/*
 * Builds the main window with its controls and menus, makes the rooms (the objects that do the
 * work) and ties them together with callbacks. The constructor's order matters: controls, document
 * and runs first, then the menus, then CreateRooms, which takes references to them, and
 * UpdateCommands last. From then on most slots only pass their event to one room, while the
 * command gate greys whatever the run state or an exercise forbids. The start-up work waits for
 * FormActivate, which runs once, at the first activation or soon after the first show, and brings
 * in the first graph.
 */
#include "Editor/U_Quillet.h"

#include "Desktop/DataFiles.h"
#include "Desktop/RecoveryStore.h"
#include "Editor/CommandGate.h"
#include "Editor/EditMenu.h"
#include "Editor/EditorDocument.h"
#include "Editor/ExercisesRoom.h"
#include "Editor/FileCommands.h"
#include "Editor/FileDrop.h"
#include "Editor/KeyboardCursor.h"
#include "Editor/PlayerBar.h"
#include "Editor/PointerEditor.h"
#include "Editor/PracticeBar.h"
#include "Editor/PracticeRoom.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/ReasoningView.h"
#include "Editor/ScreenFit.h"
#include "Editor/RecoveryCopies.h"
#include "Editor/RunController.h"
#include "Editor/ScreenReader.h"
#include "Editor/ThemeChooser.h"
#include "Editor/TiesPanel.h"
#include "Editor/Tutorial.h"
#include "Picture/GraphPainter.h"
#include "Picture/GraphPicture.h"
#include "Picture/VisibleNameCodes.h"
#include "Solvers/MinimalTrees.h"
#include "Platform/TDialogs.h"
#include "Platform/TImage.h"
#include "Platform/TJob.h"
#include "Platform/TMemo.h"
#include "Platform/TStepTimer.h"
#include "Utility/UTextPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#ifndef QUILLET_ABOUT_URL
#define QUILLET_ABOUT_URL "about.html"
#endif

// The radius handed to the painter by DrawGraphOn. FormActivate replaces this starting value with
// DiscRadius before it makes the first graph.
std::int32_t NodeRadius = 5;

namespace {

const char* const DefaultGraphName = "Default.gra";

// The client area that holds the controls, below the menu bar. The player
// bar takes a band of its own under the report, and the ties lines one
// under it, above the about line.
constexpr QSize ClientSize(784, 702);
constexpr int AboutLineHeight = 20;
// The bands are stacked by hand and must not overlap: the player bar ends at 560 + 52 = 612, the
// ties lines run from 614 to 614 + 65 = 679, and the about line starts at 702 - 20 = 682.
constexpr QRect PlayerBarPlace(16, 560, 752, 52);
constexpr QRect TiesPanelPlace(16, 614, 752, 65);
// The inner margin of the tutorial and the report, on all four sides.
constexpr int PanelMargin = 10;
// The reasoning panel stands right of the picture, from its top down to the
// bottom of the ties lines, just past the plain client area's right edge.
constexpr int ReasoningPanelGap = 8;
// The left edge is 784 - 8 = 776, and 32 + 647 = 679 is level with the end of the ties lines. A
// change to those lines' place has to be followed here.
constexpr QRect ReasoningPanelPlace(ClientSize.width() - ReasoningPanelGap, 32, 336, 647);

// The page's copy in the first of the user's languages that has one
// ("about_de.html"), else the page itself; English ends the search.
QString TranslatedPage(const QString& programFolder, const QString& page) {
    const QFileInfo info(page);
    for (QString language : QLocale().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // uiLanguages lists the user's choices in order of preference. A list of "en", "de"
        // therefore ends here with the page itself, although a German copy may exist; the page
        // counts as the English one.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            break;
        // path() gives "." for a bare file name, which would only add a needless folder.
        // "help/about.html" keeps "help/", and with "de_AT" the copy looked for is
        // "help/about_de_AT.html".
        const QString folder =
            info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
        const QString copy =
            FindProgramFile(programFolder, folder + info.completeBaseName() + QLatin1Char('_') +
                                               language + QLatin1Char('.') + info.suffix());
        if (!copy.isEmpty())
            return copy;
    }
    return FindProgramFile(programFolder, page);
}

// The about page's address. A setting without a scheme names a page beside
// the program, or in the shared data folder of an installed program.
QUrl AboutPageUrl(const QString& programFolder) {
    const QString setting = QStringLiteral(QUILLET_ABOUT_URL);
    QUrl url(setting);
    if (url.scheme().isEmpty()) {
        QString page =
            QDir::isRelativePath(setting) ? TranslatedPage(programFolder, setting) : QString();
        // Reached by an absolute setting, which absoluteFilePath returns unchanged, and by a
        // relative one that was not found. The address then names a file that may not exist, so
        // StaticText1Click checks before it shows the page.
        if (page.isEmpty())
            page = QDir(programFolder).absoluteFilePath(setting);
        url = QUrl::fromLocalFile(page);
    }
    return url;
}

// The platform's keys, and the usual ones wherever the platform has none.
QList<QKeySequence> KeysWithFallbacks(QKeySequence::StandardKey key,
                                      std::initializer_list<QKeyCombination> fallbacks) {
    // The platform's keys stay in front, as QAction treats the first shortcut as the primary one.
    // A fallback already bound is not added twice: where Redo is Ctrl+Shift+Z, only Ctrl+Y is
    // appended.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeyCombination fallback : fallbacks)
        if (!keys.contains(QKeySequence(fallback)))
            keys.append(QKeySequence(fallback));
    return keys;
}

// The platform's key for a standard command, or the usual key where the
// platform binds none (plain X11 and KDE have no SaveAs, offscreen no Quit).
QKeySequence StandardKey(QKeySequence::StandardKey key, QKeyCombination fallback) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QKeySequence(fallback) : keys.constFirst();
}

} // namespace

TForm1::TForm1(TDialogs& dialogs, QString programFolder, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), programFolder_(std::move(programFolder)) {
    // Qt adds the program's name after the title, and "*" at the mark while
    // there are unsaved changes.
    setWindowTitle(tr("Minimal spanning trees, step by step[*]"));
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    CreateControls();
    CreateMenus();
    CreateEditMenu();
    CreateReasoningMenu();
    CreateRooms();
    // Needs gate_, which CreateRooms makes, so it cannot move further up.
    UpdateCommands();

    // A graph file dropped anywhere on the window opens whenever Load could.
    fileDrop_ = new TFileDrop(this);
    // The callback asks the run state anew at each call, so dropping a file follows the same rule
    // as the Load command.
    fileDrop_->CanOpen = [this] { return Run().Allows(TRunCommand::Load); };
    setAcceptDrops(true);
    // Filtering the window's own events lets fileDrop_ see the drags, which Qt delivers only
    // because setAcceptDrops is on.
    installEventFilter(fileDrop_);
    ConnectGuarded(fileDrop_, &TFileDrop::Dropped, &TForm1::FileDropped);
}

// The rooms are members, so they are destroyed after this body but before the base class deletes
// the child widgets. What a widget might still report in between has to be dealt with here.
TForm1::~TForm1() {
    // A window still on show hides while every room is there to hear of the
    // focus leaving the picture.
    hide();
    // The rooms go one by one; none is told of the others' going.
    document_->Rooms = {};
}

void TForm1::CreateControls() {
    auto* client = new QWidget(this);
    client->setMinimumSize(ClientSize);
    // Without this the widget would show the window's background, and the Window colour that the
    // dark theme sets on it would not be painted.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left, top, width, height);
    };

    Memo1 = new TMemo(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    place(Memo1, 16, 16, 337, 401);
    Memo1->setReadOnly(true);
    // Set here, before CreateRooms, because TThemeChooser copies the palette it finds and gives
    // that copy back after the dark theme. A colour set later would be lost at the first switch
    // back.
    QPalette tutorialPalette = Memo1->palette();
    tutorialPalette.setColor(QPalette::Base, QColor(255, 255, 221));
    Memo1->setPalette(tutorialPalette);
    Memo1->SetText(TutorialText());

    ClearBtn = new QPushButton(tr("Clear spanning treee"), client);
    place(ClearBtn, 24, 440, 137, 25);
    ResetBtn = new QPushButton(tr("Delete graph"), client);
    place(ResetBtn, 176, 440, 137, 25);
    PrimsBtn = new QPushButton(tr("Prim's"), client);
    place(PrimsBtn, 24, 480, 137, 25);
    KruskalsBtn = new QPushButton(tr("Kruskal's"), client);
    place(KruskalsBtn, 24, 520, 137, 25);

    StaticText2 = new TPathLabel(tr("Current Graph file: xxx.xxx"), client);
    StaticText2->setGeometry(376, 8, ClientSize.width() - 376 - 8, 17);
    // Takes the path label, so that has to exist already, and comes before runs_ and the rooms,
    // which hold references to the document.
    document_ = std::make_unique<TEditorDocument>(dialogs_, *this, *StaticText2);

    Image1 = new TImage(DrawingAreaSize, DrawingAreaSize, client);
    Image1->move(376, 32);
    ConnectGuarded(Image1, &TImage::PictureReset, &TForm1::Image1PictureReset);

    Memo2 = new TMemo(client);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    place(Memo2, 376, 424, 337, 129);
    Memo2->setReadOnly(true);

    ReasoningPanel = new TReasoningPanel(client);
    ReasoningPanel->setGeometry(ReasoningPanelPlace);
    ReasoningPanel->hide();

    PlayerBar = new TPlayerBar(client);
    PlayerBar->setGeometry(PlayerBarPlace);
    PracticeBar1 = new TPracticeBar(client);
    PracticeBar1->setGeometry(PlayerBarPlace);
    PracticeBar1->ShortHeight = PlayerBarPlace.height();
    // QRect::bottom() is top + height - 1, hence the + 1. The tall bar covers the player's band
    // and the ties lines together: 678 + 1 - 560 = 119 pixels against 52 for the short one.
    PracticeBar1->TallHeight = TiesPanelPlace.bottom() + 1 - PlayerBarPlace.top();
    PracticeBar1->hide();

    TiesPanel1 = new TTiesPanel(client);
    // The height comes from the panel itself, which fixed it in its constructor, and not from
    // TiesPanelPlace; the two have to agree for the layout to hold.
    TiesPanel1->setGeometry(TiesPanelPlace.left(), TiesPanelPlace.top(), TiesPanelPlace.width(),
                            TiesPanel1->height());
    std::unique_ptr<TStepTimer> timer = dialogs_.CreateStepTimer();
    // The handler is set before the timer is moved into runs_, after which the local pointer is
    // empty.
    timer->OnTimeout = [this] { StepTimerTimeout(); };
    runs_ = std::make_unique<TRunController>(
        *document_, std::move(timer), *this, *Image1, *Memo2, *PlayerBar, *TiesPanel1,
        [this](TRunCommand command) { Guard([&] { PlayerCommand(command); }); });
    // The exception was caught elsewhere and arrives as a pointer. Throwing it again inside Guard
    // reports it in the same way as a failure in a slot.
    TiesPanel1->ShowFailure = [this](std::exception_ptr failure) {
        Guard([&] { std::rethrow_exception(failure); });
    };

    StaticText1 = new QLabel(
        tr("Quillet: about this program, and how Kruskal's and Prim's algorithms work"), client);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    QFont aboutFont(font());
    aboutFont.setPointSize(10);
    aboutFont.setUnderline(true);
    StaticText1->setFont(aboutFont);
    QPalette aboutPalette = StaticText1->palette();
    // Like the tutorial's colour, this has to be set before the theme chooser copies the palette.
    aboutPalette.setColor(QPalette::WindowText, Qt::blue);
    StaticText1->setPalette(aboutPalette);
    StaticText1->setGeometry(0, ClientSize.height() - AboutLineHeight, ClientSize.width(),
                             AboutLineHeight);
    // QLabel has no clicked signal, so eventFilter takes a mouse release on the label as the
    // click.
    StaticText1->installEventFilter(this);

    // The about line stays docked along the bottom edge.
    client->installEventFilter(this);

    // Each call puts its second widget right after its first in the focus chain, so the pairs have
    // to be made in this order. A pair made out of turn would break the chain already built.
    setTabOrder(Memo1, ClearBtn);
    setTabOrder(ClearBtn, ResetBtn);
    setTabOrder(ResetBtn, PrimsBtn);
    setTabOrder(PrimsBtn, KruskalsBtn);
    setTabOrder(KruskalsBtn, Image1);
    setTabOrder(Image1, Memo2);
    setTabOrder(Memo2, PlayerBar);
    setTabOrder(PlayerBar, TiesPanel1->AnotherTreeBtn);
    setTabOrder(TiesPanel1->AnotherTreeBtn, TiesPanel1->DifferenceBtn);

    ConnectGuarded(KruskalsBtn, &QPushButton::clicked, &TForm1::KruskalsBtnClick);
    ConnectGuarded(PrimsBtn, &QPushButton::clicked, &TForm1::PrimsBtnClick);
    ConnectGuarded(ClearBtn, &QPushButton::clicked, &TForm1::ClearBtnClick);
    ConnectGuarded(ResetBtn, &QPushButton::clicked, &TForm1::ResetBtnClick);
    ConnectGuarded(TiesPanel1->AnotherTreeBtn, &QPushButton::clicked, &TForm1::AnotherTreeBtnClick);
    ConnectGuarded(TiesPanel1->DifferenceBtn, &QPushButton::clicked, &TForm1::DifferenceBtnClick);
    ConnectGuarded(Image1, &TImage::MouseUp, &TForm1::Image1MouseUp);
    ConnectGuarded(Image1, &TImage::MouseMove, &TForm1::Image1MouseMove);
    ConnectGuarded(Image1, &TImage::MouseLeave, &TForm1::Image1MouseLeave);
    ConnectGuarded(Image1, &TImage::KeyPress, &TForm1::Image1KeyPress);
    ConnectGuarded(Image1, &TImage::FocusLeft, &TForm1::Image1FocusLeft);
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // While enabled, a window-wide shortcut takes Escape before the focused control gets it as a
    // key. It starts disabled and is handed to pointer_, whose modes it cancels.
    cancelKey_->setEnabled(false);
    ConnectGuarded(cancelKey_, &QShortcut::activated, &TForm1::CancelPointerMode);
    ConnectGuarded(PlayerBar, &TPlayerBar::Command, &TForm1::PlayerCommand);
    ConnectGuarded(PlayerBar, &TPlayerBar::SpeedChanged, &TForm1::PlayerSpeedChanged);
}

void TForm1::CreateMenus() {
    File1 = menuBar()->addMenu(tr("&File"));
    Load1 = File1->addAction(tr("&Load..."));
    Load1->setShortcut(StandardKey(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    Import1 = File1->addAction(tr("&Import\u2026"));
    Import1->setShortcut(Qt::CTRL | Qt::Key_I);
    NewExercise1 = File1->addAction(tr("&New exercise\u2026"));
    NewExercise1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Examples1 = File1->addMenu(tr("Ex&amples"));
    Save1 = File1->addAction(tr("&Save"));
    Save1->setShortcut(StandardKey(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    SaveAs1 = File1->addAction(tr("Save &As..."));
    SaveAs1->setShortcut(StandardKey(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ExportPicture1 = File1->addAction(tr("Export &picture\u2026"));
    ExportGraph1 = File1->addAction(tr("Export &graph\u2026"));
    ExportGraph1->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    // No standard key exists; drawing programs use this one for Export.
    ExportPicture1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    ExportRun1 = File1->addAction(tr("Export &run as PDF\u2026"));
    ExportRun1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    ExportWorksheet1 = File1->addAction(tr("Export &worksheet\u2026"));
    ExportWorksheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    File1->addSeparator();
    Exit1 = File1->addAction(tr("E&xit"));
    Exit1->setShortcut(StandardKey(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    for (QAction* a : {Load1, Import1, Save1, SaveAs1, ExportPicture1, ExportGraph1, Exit1})
        a->setShortcutVisibleInContextMenu(true);

    ConnectGuarded(Load1, &QAction::triggered, &TForm1::Load1Click);
    ConnectGuarded(Save1, &QAction::triggered, &TForm1::Save1Click);
    ConnectGuarded(SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
    ConnectGuarded(ExportPicture1, &QAction::triggered, &TForm1::ExportPicture1Click);
    ConnectGuarded(Import1, &QAction::triggered, &TForm1::Import1Click);
    ConnectGuarded(ExportGraph1, &QAction::triggered, &TForm1::ExportGraph1Click);
    ConnectGuarded(ExportRun1, &QAction::triggered, &TForm1::ExportRun1Click);
    ConnectGuarded(NewExercise1, &QAction::triggered, &TForm1::NewExercise1Click);
    // Connected to the menu and not to its entries, so one connection serves every example,
    // including those added later. The slot receives the action that was chosen.
    ConnectGuarded(Examples1, &QMenu::triggered, &TForm1::Examples1Click);
    ConnectGuarded(ExportWorksheet1, &QAction::triggered, &TForm1::ExportWorksheet1Click);
    // Exit closes through the close query like any other close.
    connect(Exit1, &QAction::triggered, this, &QWidget::close);

    // The two context menus belong to the window and not to the menu bar. CreateRooms hands them
    // to pointer_, while their entries come back to the slots connected below.
    VertexMenu = new QMenu(this);
    EdgeStart = VertexMenu->addAction(tr("Make edge from here"));
    Movevertex1 = VertexMenu->addAction(tr("Move vertex"));
    DeleteVertex1 = VertexMenu->addAction(tr("Delete vertex"));
    EdgeMenu = new QMenu(this);
    Changeweight1 = EdgeMenu->addAction(tr("Change weight"));
    Delete1 = EdgeMenu->addAction(tr("Delete"));

    // After View, which follows it in the menu bar.
    Run1 = menuBar()->addMenu(tr("&Run"));
    Kruskals1 = Run1->addAction(tr("&Kruskal's"));
    Kruskals1->setShortcut(Qt::CTRL | Qt::Key_1);
    Prims1 = Run1->addAction(tr("&Prim's"));
    Prims1->setShortcut(Qt::CTRL | Qt::Key_2);
    Boruvkas1 = Run1->addAction(tr("&Bor\u016Fvka's"));
    Boruvkas1->setShortcut(Qt::CTRL | Qt::Key_3);
    ReverseDelete1 = Run1->addAction(tr("&Reverse-delete"));
    ReverseDelete1->setShortcut(Qt::CTRL | Qt::Key_4);
    Run1->addSeparator();
    SpanEveryPart1 = Run1->addAction(tr("&Span every part"));
    SpanEveryPart1->setCheckable(true);
    NaiveTies1 = Run1->addAction(tr("&Naive ties (Bor\u016Fvka's)"));
    NaiveTies1->setCheckable(true);
    for (QAction* a : {Kruskals1, Prims1, Boruvkas1, ReverseDelete1})
        a->setShortcutVisibleInContextMenu(true);
    // The menu entries share the buttons' slots, and the gate greys each pair together, so button
    // and entry cannot differ in what they do or when.
    ConnectGuarded(Kruskals1, &QAction::triggered, &TForm1::KruskalsBtnClick);
    ConnectGuarded(Prims1, &QAction::triggered, &TForm1::PrimsBtnClick);
    ConnectGuarded(Boruvkas1, &QAction::triggered, &TForm1::Boruvkas1Click);
    ConnectGuarded(ReverseDelete1, &QAction::triggered, &TForm1::ReverseDelete1Click);
    ConnectGuarded(SpanEveryPart1, &QAction::triggered, &TForm1::SpanEveryPart1Click);
    ConnectGuarded(NaiveTies1, &QAction::triggered, &TForm1::NaiveTies1Click);

    ConnectGuarded(EdgeStart, &QAction::triggered, &TForm1::EdgeStartClick);
    ConnectGuarded(Movevertex1, &QAction::triggered, &TForm1::Movevertex1Click);
    ConnectGuarded(DeleteVertex1, &QAction::triggered, &TForm1::DeleteVertex1Click);
    ConnectGuarded(Changeweight1, &QAction::triggered, &TForm1::Changeweight1Click);
    ConnectGuarded(Delete1, &QAction::triggered, &TForm1::Delete1Click);
}

void TForm1::CreateEditMenu() {
    // addMenu appends, which gives File, Run, Edit. Inserting the menu before the action at index
    // 1 moves it there: File, Edit, Run. CreateMenus therefore has to have run already.
    Edit1 = menuBar()->addMenu(tr("&Edit"));
    // After File, whatever else the menu bar holds.
    menuBar()->insertMenu(menuBar()->actions().value(1), Edit1);
    Undo1 = Edit1->addAction(tr("&Undo"));
    Undo1->setShortcuts(KeysWithFallbacks(QKeySequence::Undo, {Qt::CTRL | Qt::Key_Z}));
    Redo1 = Edit1->addAction(tr("&Redo"));
    Redo1->setShortcuts(KeysWithFallbacks(
        QKeySequence::Redo, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
    for (QAction* a : {Undo1, Redo1})
        a->setShortcutVisibleInContextMenu(true);
    ConnectGuarded(Undo1, &QAction::triggered, &TForm1::Undo1Click);
    ConnectGuarded(Redo1, &QAction::triggered, &TForm1::Redo1Click);
}

void TForm1::CreateReasoningMenu() {
    View1 = new QMenu(tr("&View"), this);
    // Placed before Run, so the bar reads File, Edit, View, Run.
    menuBar()->insertMenu(Run1->menuAction(), View1);
    ShowReasoning1 = View1->addAction(tr("Show reasoning"));
    ShowReasoning1->setCheckable(true);
    ShowReasoning1->setChecked(false);
    ConnectGuarded(ShowReasoning1, &QAction::triggered, &TForm1::ShowReasoning1Click);

    Theme1 = View1->addMenu(tr("&Theme"));
    Themes1 = new QActionGroup(this);
    const auto addTheme = [this](const QString& caption, TThemeKind kind) {
        QAction* a = Theme1->addAction(caption);
        a->setCheckable(true);
        // The constructor of TThemeChooser finds the action to check by this key, and Choose reads
        // the chosen theme from it. An action without its key could not be told apart from the
        // others.
        a->setData(ThemeKey(kind));
        Themes1->addAction(a);
        return a;
    };
    ThemeClassic1 = addTheme(tr("&Classic"), TThemeKind::Classic);
    ThemeProjector1 = addTheme(tr("&Projector"), TThemeKind::Projector);
    ThemeDark1 = addTheme(tr("&Dark"), TThemeKind::Dark);
    ThemeHighContrast1 = addTheme(tr("&High contrast"), TThemeKind::HighContrast);
    // Only a starting mark: TThemeChooser moves it to the kept theme in CreateRooms. setChecked
    // does not emit triggered, so Theme1Click is not called while themes_ is still empty.
    ThemeClassic1->setChecked(true);
    ConnectGuarded(Themes1, &QActionGroup::triggered, &TForm1::Theme1Click);

    Exercise1 = View1->addMenu(tr("&Exercise"));
    PredictKruskal1 = Exercise1->addAction(tr("Predict &Kruskal's next step"));
    PredictPrim1 = Exercise1->addAction(tr("Predict &Prim's next step"));
    PerformKruskal1 = Exercise1->addAction(tr("Do Kruskal's &yourself"));
    PerformPrim1 = Exercise1->addAction(tr("Do Prim's y&ourself"));
    Exercise1->addSeparator();
    Hint1 = Exercise1->addAction(tr("&Hint"));
    ShowAnswer1 = Exercise1->addAction(tr("Show &answer"));
    ExerciseStepBack1 = Exercise1->addAction(tr("Step &back"));
    Exercise1->addSeparator();
    QMenu* feedback = Exercise1->addMenu(tr("&Feedback"));
    Feedback1 = new QActionGroup(this);
    FeedbackTryAgain1 = feedback->addAction(tr("At once, trying again"));
    FeedbackShowRight1 = feedback->addAction(tr("At once, with the right edge taken"));
    FeedbackAtEnd1 = feedback->addAction(tr("At the end"));
    for (QAction* a : {FeedbackTryAgain1, FeedbackShowRight1, FeedbackAtEnd1}) {
        a->setCheckable(true);
        Feedback1->addAction(a);
    }
    // No triggered signal follows from setChecked, so the practice room is not told of this mark.
    // It has to agree with the feedback that the room starts with.
    FeedbackTryAgain1->setChecked(true);
    Exercise1->addSeparator();
    SaveAttempt1 = Exercise1->addAction(tr("&Save attempt\u2026"));
    EndExercise1 = Exercise1->addAction(tr("&End exercise"));

    ConnectGuarded(PredictKruskal1, &QAction::triggered, &TForm1::PredictKruskal1Click);
    ConnectGuarded(PredictPrim1, &QAction::triggered, &TForm1::PredictPrim1Click);
    ConnectGuarded(PerformKruskal1, &QAction::triggered, &TForm1::PerformKruskal1Click);
    ConnectGuarded(PerformPrim1, &QAction::triggered, &TForm1::PerformPrim1Click);
    ConnectGuarded(Hint1, &QAction::triggered, &TForm1::Hint1Click);
    ConnectGuarded(ShowAnswer1, &QAction::triggered, &TForm1::ShowAnswer1Click);
    ConnectGuarded(ExerciseStepBack1, &QAction::triggered, &TForm1::ExerciseStepBack1Click);
    ConnectGuarded(Feedback1, &QActionGroup::triggered, &TForm1::Feedback1Click);
    ConnectGuarded(SaveAttempt1, &QAction::triggered, &TForm1::SaveAttempt1Click);
    ConnectGuarded(EndExercise1, &QAction::triggered, &TForm1::EndExercise1Click);
    // The bar's buttons and the menu entries lead to the same slots, and CreateRooms gates them in
    // the same groups.
    ConnectGuarded(PracticeBar1->HintBtn, &QPushButton::clicked, &TForm1::Hint1Click);
    ConnectGuarded(PracticeBar1->ShowAnswerBtn, &QPushButton::clicked, &TForm1::ShowAnswer1Click);
    ConnectGuarded(PracticeBar1->StepBackBtn, &QPushButton::clicked,
                   &TForm1::ExerciseStepBack1Click);
    ConnectGuarded(PracticeBar1->EndBtn, &QPushButton::clicked, &TForm1::EndExercise1Click);
}

void TForm1::CreateRooms() {
    // The order follows the references: files_ needs pointer_ and reasoning_, exercises_ needs
    // files_, and edit_ needs gate_. A room moved ahead of one that it takes would dereference an
    // empty pointer.
    reasoning_ = std::make_unique<TReasoningView>(*this, *centralWidget(), *ReasoningPanel,
                                                  *ShowReasoning1, *document_, *runs_);
    pointer_ = std::make_unique<TPointerEditor>(*document_, *runs_, dialogs_, *this, *Image1,
                                                *VertexMenu, *EdgeMenu, *cancelKey_,
                                                VisibleNameCodes(Image1->Canvas().Font));
    keys_ = std::make_unique<TKeyboardCursor>(*document_, *Image1);
    themes_ =
        std::make_unique<TThemeChooser>(*centralWidget(), *Memo1, *Memo2, *StaticText1, *Themes1);
    reader_ = std::make_unique<TScreenReader>(*centralWidget(), *Image1, *Memo1, *Memo2,
                                              *ReasoningPanel, *PlayerBar, *PracticeBar1);
    files_ = std::make_unique<TFileCommands>(*document_, *runs_, *pointer_, *reasoning_, dialogs_,
                                             *this, programFolder_);
    exercises_ =
        std::make_unique<TExercisesRoom>(*document_, *runs_, *files_, dialogs_, *this, *Examples1);
    gate_ = std::make_unique<TCommandGate>(runs_->Run());
    edit_ = std::make_unique<TEditMenu>(*document_, *runs_, *gate_, *Undo1, *Redo1);
    practice_ = std::make_unique<TPracticeRoom>(*document_, *runs_, dialogs_, *this, *Image1,
                                                *Memo2, *TiesPanel1, *PracticeBar1, [this] {
                                                    // Guarded on its own, so that AfterCommand still
                                                    // follows when ending the exercise fails.
                                                    Guard([this] { EndExercise1Click(); });
                                                    AfterCommand();
                                                });
    recovery_ =
        std::make_unique<TRecoveryCopies>(*document_, dialogs_, *this, DefaultRecoveryFolder());
    screenFit_ = std::make_unique<TScreenFit>(*this, *centralWidget());

    // These lambdas capture only the window and look the rooms up when they are called, so they
    // can be shared by rooms made in any order.
    auto redraw = [this] { DrawGraph(); };
    auto paint = [this](TCanvas& canvas) { DrawGraphOn(canvas); };
    auto commandsChanged = [this] { UpdateCommands(); };
    // The fixed order around a change of the graph: the run stops, the
    // gesture ends, and after the change the picture is drawn again.
    document_->Rooms = {.StopRun = [this] { runs_->StopRun(); },
                        .EndGesture = [this] { pointer_->EndPointerModes(); },
                        .Redraw = redraw,
                        .StateRestored = [this] { runs_->StopEndedRun(); },
                        .HistoryChanged = [this] { edit_->HistoryChanged(); },
                        .CommandsChanged = commandsChanged};
    // runs_ dates from CreateControls, when the pointer editor and the reasoning view did not
    // exist yet, so its callbacks can be set only now.
    runs_->Rooms = {.Redraw = redraw,
                    .CancelGesture = [this] { pointer_->Cancel(); },
                    .ShowFrame = [this] { reasoning_->ShowFrame(); },
                    .RunGone = [this] { reasoning_->RunGone(); },
                    .ReasoningShown = [this] { return reasoning_->Shown(); },
                    .CommandsChanged = commandsChanged};
    reasoning_->Redraw = redraw;
    // Set after the constructor has taken the kept theme, which therefore draws nothing; at that
    // point there is no graph to draw.
    themes_->Redraw = redraw;
    reasoning_->ScreenArea = [this] { return screenFit_->Area(); };
    pointer_->Rooms = {.Redraw = redraw, .PaintPicture = paint};
    // A release from the keyboard takes the mouse's path through Image1MouseUp, so an exercise
    // gets it first. A move goes straight to pointer_, because Image1MouseMove would also report
    // it back to keys_ as a movement of the mouse.
    keys_->Rooms = {.Release = [this](int x, int y) { Image1MouseUp(Qt::LeftButton, {}, x, y); },
                    .Move = [this](int x, int y) { pointer_->MouseMove(x, y); }};
    practice_->Rooms = {.Redraw = redraw, .CommandsChanged = commandsChanged, .EndGesture = [this] {
                            pointer_->EndPointerModes();
                        }};
    files_->PaintPicture = [this](TCanvas& canvas, bool classic) { DrawGraphOn(canvas, classic); };
    files_->PictureTheme = [this] { return themes_->Picture(); };
    // While an exercise is on, or once the tree's marks are gone, nothing is dashed. DrawGraphOn
    // applies the same rule and the two have to stay alike, or the files would differ from the
    // window.
    files_->PictureDashed = [this] {
        return document_->TreeShown && !practice_->Active() ? TiesPanel1->DashedEntries()
                                                            : std::vector<TEntryRef>{};
    };
    files_->PictureFrame = [this]() -> const TReasoningFrame* {
        return practice_->Active() ? practice_->Frame() : reasoning_->Frame();
    };
    // The minimal trees that the ties band steps through, found off the
    // window's thread from a copy: on a large graph they take seconds.
    TiesPanel1->FindTrees = [this](const TGraphList& graph) {
        // The job reads its own graph, held by a shared pointer that its lambda keeps alive. The
        // trees name vertices and entries by number, so they fit the window's graph only as long
        // as saving and loading keep the order of both.
        auto copy = std::make_shared<TGraphList>();
        copy->LoadFromBytes(graph.SaveToBytes());
        const std::unique_ptr<TProgressView> view = dialogs_.CreateProgress(this);
        return RunJobFor<std::vector<std::vector<TEntryRef>>>(
            *view, tr("Finding the minimal spanning trees\u2026"),
            [copy] { return MinimalTrees(*copy); }, files_->LongWorkTiming);
    };
    // What DrawGraphOn paints besides the graph, for a copy painted elsewhere.
    files_->PictureParts = [this](bool classic) {
        // Has to choose frame, dashes and theme just as DrawGraphOn does; a change to one belongs
        // in the other.
        const bool exercise = practice_ && practice_->Active();
        TFileCommands::TPictureParts parts;
        parts.Frame = exercise ? practice_->Frame() : reasoning_->Frame();
        if (document_->TreeShown && !exercise)
            parts.Dashed = TiesPanel1->DashedEntries();
        parts.Theme = themes_ && !classic ? themes_->Picture() : nullptr;
        return parts;
    };

    // The command gate: each command and the controls it greys, then the
    // rooms that show the commands in their own way.
    gate_->Add(TRunCommand::Kruskal, {KruskalsBtn, Kruskals1});
    gate_->Add(TRunCommand::Prim, {PrimsBtn, Prims1});
    gate_->Add(TRunCommand::Boruvka, {Boruvkas1});
    gate_->Add(TRunCommand::ReverseDelete, {ReverseDelete1});
    gate_->Add(TRunCommand::ClearTree, {ClearBtn});
    gate_->Add(TRunCommand::DeleteGraph, {ResetBtn});
    // Import, a new exercise and the examples share Load's rule, since each can put another graph
    // in place of the present one. The submenu is greyed through its menuAction.
    gate_->Add(TRunCommand::Load, {Load1, Import1, NewExercise1, Examples1->menuAction()});
    gate_->Add(TRunCommand::Save, {Save1});
    gate_->Add(TRunCommand::SaveAs, {SaveAs1, ExportGraph1});
    // The slides need a recording: the run on show, until its marks go.
    gate_->Add([this] { return Run().Player() != nullptr && !practice_->Active(); }, {ExportRun1});
    gate_->Add([this] { return edit_->CanUndo(); }, {Undo1});
    gate_->Add([this] { return edit_->CanRedo(); }, {Redo1});
    // An exercise starts whenever no run plays; one on ends first.
    const auto exerciseMayStart = [this] {
        // An exercise that is on keeps the entries enabled, so that the player can go straight
        // from one exercise to the next.
        return practice_->Active() || Run().Allows(TRunCommand::Kruskal);
    };
    gate_->Add(exerciseMayStart, {PredictKruskal1, PredictPrim1, PerformKruskal1, PerformPrim1});
    gate_->Add([this] { return practice_->CanHint(); }, {Hint1, PracticeBar1->HintBtn});
    gate_->Add([this] { return practice_->CanShowAnswer(); },
               {ShowAnswer1, PracticeBar1->ShowAnswerBtn});
    gate_->Add([this] { return practice_->CanStepBack(); },
               {ExerciseStepBack1, PracticeBar1->StepBackBtn});
    gate_->Add([this] { return practice_->CanSaveAttempt(); }, {SaveAttempt1});
    gate_->Add([this] { return practice_->Active(); }, {EndExercise1});
    // Neither the reasoning view nor the player under the exercise's bar
    // may change what the exercise shows.
    gate_->Add([this] { return !practice_->Active(); }, {ShowReasoning1, PlayerBar});
    gate_->Follow([this] { PlayerBar->ShowState(Run()); });
    // Through this answer the ties panel's two buttons are greyed by the panel itself, which also
    // needs a tree to offer.
    gate_->Follow(
        [this] { TiesPanel1->SetCommandsAllowed(Run().Allows(TRunCommand::MarkOtherTree)); });
    gate_->Follow([this] { pointer_->ShowCursor(Run().Allows(TRunCommand::PointerEditing)); });
    edit_->HistoryChanged();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only after StaticText1 is made; an event arriving earlier would
    // dereference a null label. The line is moved to the client's new bottom edge and takes its
    // full width: at a height of 800 it starts at 780.
    if (watched == StaticText1->parentWidget() && event->type() == QEvent::Resize) {
        const QWidget* client = StaticText1->parentWidget();
        StaticText1->setGeometry(0, client->height() - AboutLineHeight, client->width(),
                                 AboutLineHeight);
    } else if (watched == StaticText1 && event->type() == QEvent::MouseButtonRelease) {
        Guard([this] { StaticText1Click(); });
        // The release counts as handled and does not reach the label. The button is not looked at,
        // so any mouse button opens the page.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::Image1PictureReset() {
    // On a screen of another pixel ratio the picture starts blank; before
    // start-up there is no graph to draw yet.
    if (document_->Graph)
        DrawGraph();
}

void TForm1::ShowState() noexcept {
    // Before the rooms are made nothing has changed yet.
    if (!pointer_)
        return;
    setWindowModified(document_->Modified);
    pointer_->ShowState();
}

void TForm1::ShowFailure(const QString& message) noexcept {
    // The function is noexcept, so an exception leaving it, even one from the error box, would end
    // the program.
    try {
        dialogs_.ShowError(this, message);
    } catch (...) {
        // Nothing is left to report with.
    }
}

void TForm1::UpdateCommands() {
    gate_->Update();
}

void TForm1::AfterCommand() noexcept {
    Guard([this] { runs_->FollowGraph(); });
}

const TRunState& TForm1::Run() const {
    return runs_->Run();
}

void TForm1::DrawGraph() {
    TCanvas& canvas = Image1->Canvas();
    // Held for the whole drawing, so filling and painting belong to one canvas session.
    const TCanvas::Session session(canvas);
    // The picture is drawn from nothing each time: the fill removes the old marks, and without it
    // a deleted edge would stay visible.
    canvas.FillRect(Image1->ClientRect());
    DrawGraphOn(canvas);
    if (keys_)
        keys_->GraphChanged();
}

void TForm1::DrawGraphOn(TCanvas& canvas, bool classic) const {
    // While an exercise is on, its overlay alone.
    const bool exercise = practice_ && practice_->Active();
    PaintWindowPicture(
        canvas, *document_->Graph, NodeRadius, exercise ? practice_->Frame() : reasoning_->Frame(),
        document_->TreeShown && !exercise ? TiesPanel1->DashedEntries() : std::vector<TEntryRef>{},
        themes_ && !classic ? themes_->Picture() : nullptr,
        // Kept between frames on the window's own picture only.
        pointer_ && &canvas == &Image1->Canvas() ? pointer_->PictureLayer() : nullptr);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show event comes again whenever the window is shown anew, so fitting and centring happen
    // the first time only and a place that the user chose is kept. Fitting can change the size,
    // which centring needs.
    if (!shown_) {
        shown_ = true;
        // On a screen too short for it the client scrolls, first.
        screenFit_->Fit();
        CentreOnScreen();
    }
    if (activated_)
        return;
    // Without a window manager the window may never be activated; start-up
    // then runs as soon as the window is on screen.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the window may have been activated between the show event and this
        // call from the event loop.
        if (!activated_)
            Guard([this] { FormActivate(); });
    });
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_)
        Guard([this] { FormActivate(); });
}

void TForm1::CentreOnScreen() {
    if (const QRect area = screenFit_->Area(); !area.isEmpty()) {
        // frameGeometry includes the title bar and borders, and move() places that outer corner,
        // so the two match. On an area of 1920 by 1040 at the origin, a frame of 800 by 760 goes
        // to (560, 140).
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

void TForm1::FormActivate() {
    if (activated_)
        return;
    // Set before the work, because the dialogs opened below run an event loop and change the
    // activation, which would otherwise start all this a second time.
    activated_ = true;
    NodeRadius = DiscRadius;
    // The empty graph, with no current file, and the text panels formatted,
    // so that the window behind an error box below is the finished one.
    ResetBtnClick();
    // The margins narrow the space for the text, so they are set before the paragraphs are
    // reflowed to the panel.
    SetMemoMargins(Memo1, PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    SetMemoMargins(Memo2, PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    ReflowParagraphs(Memo1);
    // The file named on the command line, else "Default.gra" beside the
    // program, else the sample that was installed with it; opened as Load or
    // Import opens it. A file that cannot be read is reported (by Guard) and
    // left alone: the window starts empty, so a later Save asks for a name.
    // Unsaved work that a window which is gone left behind comes first; once
    // it is back, nothing opens over it.
    bool recovered = false;
    // A failure here leaves recovered false, so the start file is still opened. That step has a
    // Guard of its own, so that its failure does not skip the clearing of the history below.
    Guard([&] { recovered = recovery_->OfferLeftCopies(); });
    const QString startFile =
        !startFile_.isEmpty()
            ? startFile_
            : FindProgramFile(files_->ProgramFolder(), QString::fromLatin1(DefaultGraphName));
    if (!recovered && !startFile.isEmpty())
        Guard([&] { files_->OpenStartFile(startFile, startFile_.isEmpty()); });
    // Nothing before the start to go back to. Only an imported file leaves
    // the graph unsaved, and then no file holds it.
    if (document_->Modified)
        document_->History().ClearUnsaved();
    else
        document_->History().Clear();
}

bool TForm1::QuerySave() {
    return files_->QuerySave();
}

void TForm1::SetGraphFileName(const QString& fileName) {
    document_->SetGraphFileName(fileName);
}

void TForm1::ResetBtnClick() {
    // The run state is asked first, so no save prompt appears for a command that cannot act. A
    // refusal at the prompt leaves the graph as it is.
    if (Run().Allows(TRunCommand::DeleteGraph) && QuerySave())
        document_->DeleteGraph();
}

void TForm1::ClearBtnClick() {
    if (Run().Allows(TRunCommand::ClearTree))
        document_->ClearTree();
}

void TForm1::Load1Click() {
    files_->Load();
}

void TForm1::FileDropped(const QString& file) {
    files_->Dropped(file);
}

void TForm1::Save1Click() {
    files_->Save();
}

bool TForm1::SaveAs1Click() {
    return files_->SaveAs();
}

void TForm1::Import1Click() {
    files_->Import();
}

void TForm1::ExportGraph1Click() {
    files_->ExportGraph();
}

void TForm1::ExportPicture1Click() {
    files_->ExportPicture();
}

void TForm1::ExportRun1Click() {
    files_->ExportRun();
}

void TForm1::NewExercise1Click() {
    exercises_->NewExercise();
}

void TForm1::Examples1Click(QAction* example) {
    exercises_->OpenExample(example);
}

void TForm1::ExportWorksheet1Click() {
    exercises_->ExportWorksheet();
}

void TForm1::Undo1Click() {
    edit_->Undo();
}

void TForm1::Redo1Click() {
    edit_->Redo();
}

void TForm1::KruskalsBtnClick() {
    runs_->Kruskal();
}

void TForm1::PrimsBtnClick() {
    runs_->Prim();
}

void TForm1::Boruvkas1Click() {
    runs_->Boruvka();
}

void TForm1::ReverseDelete1Click() {
    runs_->ReverseDelete();
}

void TForm1::SpanEveryPart1Click() {
    // triggered arrives after Qt has switched the check mark, so isChecked already gives the new
    // state.
    runs_->SetSpanEveryPart(SpanEveryPart1->isChecked());
}

void TForm1::NaiveTies1Click() {
    reasoning_->SetNaiveTies(NaiveTies1->isChecked());
}

void TForm1::PlayerCommand(TRunCommand command) {
    runs_->PlayerCommand(command);
}

void TForm1::StepTimerTimeout() {
    // Guard does not let the exception through, so a flag set after Tick is the only sign that the
    // step succeeded. The run is stopped in a second Guard because that may fail as well.
    bool shownWell = false;
    Guard([this, &shownWell] {
        runs_->Tick();
        shownWell = true;
    });
    // A step that failed would fail again at every interval.
    if (!shownWell)
        Guard([this] { runs_->StopRun(); });
}

void TForm1::PlayerSpeedChanged() {
    runs_->SpeedChanged();
}

void TForm1::ShowReasoning1Click() {
    reasoning_->Switched();
}

void TForm1::Theme1Click(QAction* chosen) {
    themes_->Choose(*chosen);
}

void TForm1::AnotherTreeBtnClick() {
    runs_->AnotherTree();
}

void TForm1::DifferenceBtnClick() {
    runs_->Difference();
}

void TForm1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // An exercise gets the release first, and only one that it does not take goes on to the
    // editor. Button and modifier keys are ignored, so every mouse button acts alike.
    if (!practice_->MouseUp(x, y))
        pointer_->MouseUp(x, y);
}

void TForm1::PredictKruskal1Click() {
    practice_->Start(TExerciseMode::Predict, TRunKind::Kruskal);
}

void TForm1::PredictPrim1Click() {
    practice_->Start(TExerciseMode::Predict, TRunKind::Prim);
}

void TForm1::PerformKruskal1Click() {
    practice_->Start(TExerciseMode::Perform, TRunKind::Kruskal);
}

void TForm1::PerformPrim1Click() {
    practice_->Start(TExerciseMode::Perform, TRunKind::Prim);
}

void TForm1::Hint1Click() {
    practice_->Hint();
}

void TForm1::ShowAnswer1Click() {
    practice_->ShowAnswer();
}

void TForm1::ExerciseStepBack1Click() {
    practice_->StepBack();
}

void TForm1::Feedback1Click(QAction* chosen) {
    // Whatever is neither of the two named actions counts as trying again, so a fourth feedback
    // entry would need its own case here.
    practice_->SetFeedback(chosen == FeedbackAtEnd1       ? TFeedback::AtEnd
                           : chosen == FeedbackShowRight1 ? TFeedback::ShowRight
                                                          : TFeedback::TryAgain);
}

void TForm1::SaveAttempt1Click() {
    practice_->SaveAttempt();
}

void TForm1::EndExercise1Click() {
    practice_->End();
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    // Both are told of a real mouse movement: the editor follows the pointer, and the keyboard
    // cursor learns that the mouse has moved.
    pointer_->MouseMove(x, y);
    keys_->MouseMoved(x, y);
}

void TForm1::Image1KeyPress(int key, Qt::KeyboardModifiers shift) {
    keys_->Key(key, shift);
}

void TForm1::Image1FocusLeft() {
    keys_->FocusLeft();
}

void TForm1::Image1MouseLeave() {
    pointer_->MouseLeave();
}

void TForm1::CancelPointerMode() {
    pointer_->Cancel();
}

void TForm1::EdgeStartClick() {
    pointer_->EdgeStart();
}

void TForm1::Movevertex1Click() {
    pointer_->MoveVertex();
}

void TForm1::DeleteVertex1Click() {
    pointer_->DeleteVertex();
}

void TForm1::Changeweight1Click() {
    pointer_->ChangeWeight();
}

void TForm1::Delete1Click() {
    pointer_->DeleteEdge();
}

void TForm1::StaticText1Click() {
    const QUrl url = AboutPageUrl(files_->ProgramFolder());
    // The browser is tried first. Only a local file that exists falls back to the program's own
    // page view; any other address ends in the exception, which the Guard in eventFilter reports
    // with the address in it.
    if (dialogs_.OpenUrl(url))
        return;
    // A local page needs no browser: the program shows it itself.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
        return dialogs_.ShowPage(this, url);
    throw Exception(tr("The about page could not be opened in a web browser.\n"
                       "Its address is %1")
                        .arg(url.toDisplayString())
                        .toStdString());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A run that plays stops at once; Cancel at the prompt leaves it stopped.
    if (Run().HoldsGraph())
        Guard([this] { runs_->StopRun(); });
    // Starts as false, so the window stays open when the query fails with an exception as well as
    // when the user cancels.
    bool canClose = false;
    Guard([&] { FormCloseQuery(canClose); });
    if (canClose) {
        // Done only once the closing is certain, since a cancelled close has to leave the ties
        // lines standing. The refusal below has to be explicit, because Qt hands over a close
        // event already accepted.
        TiesPanel1->Clear(); // a count under way stops
        event->accept();
    } else
        event->ignore();
}

void TForm1::FormCloseQuery(bool& canClose) {
    canClose = QuerySave();
}
