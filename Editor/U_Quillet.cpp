#include "Editor/U_Quillet.h"

#include "Desktop/DataFiles.h"
#include "Editor/FileDrop.h"
#include "Editor/FileReadFailure.h"
#include "Picture/GraphPicture.h"
#include "Editor/PlayerBar.h"
#include "Editor/PlayerKeys.h"
#include "Editor/TiesPanel.h"
#include "Editor/Tutorial.h"
#include "GraphFormats/GraphFormats.h"
#include "History/GraphHistory.h"
#include "Picture/VisibleNameCodes.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "Solvers/RunReasoning.h"
#include "Utility/UTextPanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#ifndef QUILLET_ABOUT_URL
#define QUILLET_ABOUT_URL "about.html"
#endif

std::int32_t NodeRadius = 5;

namespace {

// The status line without a current file: after Delete graph and Import,
// and after a file name is set to none.
const char* const NoFileStatus = "Current graph file: None";
const char* const NoFileOpenStatus = "No graph file open";
const char* const FileStatusPrefix = "Current graph file: ";
const char* const DefaultGraphName = "Default.gra";

// The client area that holds the controls, below the menu bar. The player
// bar takes a band of its own under the report, and the ties lines one
// under it, above the about line.
constexpr QSize ClientSize(784, 702);
constexpr int AboutLineHeight = 20;
constexpr QRect PlayerBarPlace(16, 560, 752, 52);
constexpr QRect TiesPanelPlace(16, 614, 752, 65);
// The inner margin of the tutorial and the report, on all four sides.
constexpr int PanelMargin = 10;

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
    visibleNameCodes_ = VisibleNameCodes(Image1->Canvas().Font);
    CreateMenus();
    CreateEditMenu();
    CreateReasoningMenu();
    stepTimer_ = dialogs_.CreateStepTimer();
    stepTimer_->OnTimeout = [this] { StepTimerTimeout(); };
    UpdateCommands();

    // A graph file dropped anywhere on the window opens whenever Load could.
    fileDrop_ = new TFileDrop(this);
    fileDrop_->CanOpen = [this] { return run_.Allows(TRunCommand::Load); };
    setAcceptDrops(true);
    installEventFilter(fileDrop_);
    ConnectGuarded(fileDrop_, &TFileDrop::Dropped, &TForm1::FileDropped);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    auto* client = new QWidget(this);
    client->setMinimumSize(ClientSize);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left, top, width, height);
    };

    Memo1 = new TMemo(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    place(Memo1, 16, 16, 337, 401);
    Memo1->setReadOnly(true);
    QPalette tutorialPalette = Memo1->palette();
    tutorialPalette.setColor(QPalette::Base, QColor(255, 255, 221));
    Memo1->setPalette(tutorialPalette);
    Memo1->SetText(TutorialText());

    ClearBtn = new QPushButton(QStringLiteral("Clear spanning treee"), client);
    place(ClearBtn, 24, 440, 137, 25);
    ResetBtn = new QPushButton(QStringLiteral("Delete graph"), client);
    place(ResetBtn, 176, 440, 137, 25);
    PrimsBtn = new QPushButton(QStringLiteral("Prim's"), client);
    place(PrimsBtn, 24, 480, 137, 25);
    KruskalsBtn = new QPushButton(QStringLiteral("Kruskal's"), client);
    place(KruskalsBtn, 24, 520, 137, 25);

    StaticText2 = new TPathLabel(QStringLiteral("Current Graph file: xxx.xxx"), client);
    StaticText2->setGeometry(376, 8, ClientSize.width() - 376 - 8, 17);

    Image1 = new TImage(DrawingAreaSize, DrawingAreaSize, client);
    Image1->move(376, 32);
    ConnectGuarded(Image1, &TImage::PictureReset, &TForm1::Image1PictureReset);

    Memo2 = new TMemo(client);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    place(Memo2, 376, 424, 337, 129);
    Memo2->setReadOnly(true);

    CreateReasoningView(client);

    PlayerBar = new TPlayerBar(client);
    PlayerBar->setGeometry(PlayerBarPlace);
    playerKeys_ = std::make_unique<TPlayerKeys>(
        *this, [this] { return run_.Player() != nullptr; },
        [this](TRunCommand command) { Guard([&] { PlayerCommand(command); }); });

    TiesPanel1 = new TTiesPanel(client);
    TiesPanel1->setGeometry(TiesPanelPlace.left(), TiesPanelPlace.top(), TiesPanelPlace.width(),
                            TiesPanel1->height());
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
    aboutPalette.setColor(QPalette::WindowText, Qt::blue);
    StaticText1->setPalette(aboutPalette);
    StaticText1->setGeometry(0, ClientSize.height() - AboutLineHeight, ClientSize.width(),
                             AboutLineHeight);
    StaticText1->installEventFilter(this);

    // The about line stays docked along the bottom edge.
    client->installEventFilter(this);

    setTabOrder(Memo1, ClearBtn);
    setTabOrder(ClearBtn, ResetBtn);
    setTabOrder(ResetBtn, PrimsBtn);
    setTabOrder(PrimsBtn, KruskalsBtn);
    setTabOrder(KruskalsBtn, Memo2);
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
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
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
    // Exit closes through the close query like any other close.
    connect(Exit1, &QAction::triggered, this, &QWidget::close);

    VertexMenu = new QMenu(this);
    EdgeStart = VertexMenu->addAction(QStringLiteral("Make edge from here"));
    Movevertex1 = VertexMenu->addAction(QStringLiteral("Move vertex"));
    DeleteVertex1 = VertexMenu->addAction(QStringLiteral("Delete vertex"));
    EdgeMenu = new QMenu(this);
    Changeweight1 = EdgeMenu->addAction(QStringLiteral("Change weight"));
    Delete1 = EdgeMenu->addAction(QStringLiteral("Delete"));

    ConnectGuarded(EdgeStart, &QAction::triggered, &TForm1::EdgeStartClick);
    ConnectGuarded(Movevertex1, &QAction::triggered, &TForm1::Movevertex1Click);
    ConnectGuarded(DeleteVertex1, &QAction::triggered, &TForm1::DeleteVertex1Click);
    ConnectGuarded(Changeweight1, &QAction::triggered, &TForm1::Changeweight1Click);
    ConnectGuarded(Delete1, &QAction::triggered, &TForm1::Delete1Click);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QWidget* client = centralWidget();
        StaticText1->setGeometry(0, client->height() - AboutLineHeight, client->width(),
                                 AboutLineHeight);
    } else if (watched == StaticText1 && event->type() == QEvent::MouseButtonRelease) {
        Guard([this] { StaticText1Click(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::Image1PictureReset() {
    // On a screen of another pixel ratio the picture starts blank; before
    // start-up there is no graph to draw yet.
    if (Graph)
        DrawGraph();
}

void TForm1::ShowState() noexcept {
    setWindowModified(Modified);
    // While a run is on show the player's keys take Escape before it.
    cancelKey_->setEnabled(MakingEdge || MovingNode);
}

void TForm1::ShowFailure(const QString& message) noexcept {
    try {
        dialogs_.ShowError(this, message);
    } catch (...) {
        // Nothing is left to report with.
    }
}

QString TForm1::ProgramFolder() const {
    if (!programFolder_.isEmpty())
        return programFolder_;
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator());
}

QString TForm1::DialogFolder() const {
    if (GraphFileName.isEmpty())
        return ProgramFolder();
    return QDir::toNativeSeparators(QFileInfo(GraphFileName).absolutePath() + QDir::separator());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        CentreOnScreen();
    }
    if (activated_)
        return;
    // Without a window manager the window may never be activated; start-up
    // then runs as soon as the window is on screen.
    QTimer::singleShot(0, this, [this] {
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
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TForm1::FormActivate() {
    if (activated_)
        return;
    activated_ = true;
    NodeRadius = DiscRadius;
    // The empty graph, with no current file, and the text panels formatted,
    // so that the window behind an error box below is the finished one.
    ResetBtnClick();
    SetMemoMargins(Memo1, PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    SetMemoMargins(Memo2, PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    ReflowParagraphs(Memo1);
    // The file named on the command line, else "Default.gra" beside the
    // program, else the sample that was installed with it; opened as Load or
    // Import opens it. A file that cannot be read is reported (by Guard) and
    // left alone: the window starts empty, so a later Save asks for a name.
    const QString startFile =
        !startFile_.isEmpty()
            ? startFile_
            : FindProgramFile(ProgramFolder(), QString::fromLatin1(DefaultGraphName));
    if (!startFile.isEmpty())
        Guard([&] { OpenAnyGraphFile(startFile); });
    // Nothing before the start to go back to. Only an imported file leaves
    // the graph unsaved, and then no file holds it.
    if (Modified)
        history_->ClearUnsaved();
    else
        history_->Clear();
}

void TForm1::RaiseNextNameFromGraph() {
    for (int i = 0; i < Graph->Count(); ++i) {
        const std::string& name = Graph->Get(i);
        if (name.empty())
            continue;
        const auto next = static_cast<std::uint8_t>(static_cast<unsigned char>(name[0]) + 1);
        if (next > NextName)
            NextName = next;
    }
}

bool TForm1::QuerySave() {
    if (!Modified)
        return true;
    switch (dialogs_.Confirm(this, QStringLiteral("Confirm"),
                             QStringLiteral("Save current graph first?"))) {
    case TDialogs::TAnswer::Cancel:
        return false;
    case TDialogs::TAnswer::No:
        // Still modified: the caller clears the flag once it has really
        // replaced the graph, and a command that stops short loses nothing.
        return true;
    case TDialogs::TAnswer::Yes:
        // Only a graph that was really saved may be discarded.
        return SaveAs1Click();
    }
    return false;
}

void TForm1::SetGraphFileName(const QString& fileName) {
    GraphFileName = fileName;
    StaticText2->setText(fileName.isEmpty() ? QString::fromLatin1(NoFileOpenStatus)
                                            : QString::fromLatin1(FileStatusPrefix) + fileName);
}

void TForm1::EndPointerModes() {
    MakingEdge = false;
    MovingNode = false;
    EdgeFrom = nullptr;
    HitNode = nullptr;
    moveStart_.reset();
    Image1->unsetCursor();
}

void TForm1::ResetBtnClick() {
    if (!run_.Allows(TRunCommand::DeleteGraph) || !QuerySave())
        return;
    StopRun();
    TGraphState before = CaptureState();
    TGraphFile fileBefore = CurrentGraphFile();
    NextName = 'A';
    Graph = std::make_unique<TGraphList>();
    Graph->ShowMessage = [this](const std::string& text) {
        dialogs_.ShowMessage(this, QString::fromLatin1(text));
    };
    EndPointerModes();
    DrawGraph();
    ClearGraphFile();
    // A step that can be taken back, to a graph that starts out unmodified;
    // undoing it gives back the graph, its file and Modified as they were.
    history_->RecordFreshStart(QStringLiteral("Delete graph"), std::move(before), CaptureState(),
                               std::move(fileBefore));
    Modified = false;
}

void TForm1::ClearGraphFile() {
    SetGraphFileName(QString());
    StaticText2->setText(QString::fromLatin1(NoFileStatus));
}

void TForm1::ClearBtnClick() {
    if (!run_.Allows(TRunCommand::ClearTree))
        return;
    StopRun();
    Graph->ClearTreeMarks();
    DrawGraph();
}

void TForm1::Load1Click() {
    if (!run_.Allows(TRunCommand::Load) || !QuerySave())
        return;
    const std::optional<QString> file = dialogs_.OpenGraphFile(this, DialogFolder());
    if (!file)
        return;
    OpenGraphFile(*file);
}

void TForm1::FileDropped(const QString& file) {
    if (!run_.Allows(TRunCommand::Load) || !QuerySave())
        return;
    OpenAnyGraphFile(file);
}

void TForm1::OpenAnyGraphFile(const QString& file) {
    const std::optional<TGraphFormat> format = FormatOfFile(file);
    if (format && *format != TGraphFormat::GraphFile)
        ImportGraphFile(file);
    else
        OpenGraphFile(file);
}

void TForm1::OpenGraphFile(const QString& file) {
    // The store reads and checks the whole file before it replaces the graph,
    // so a failure here leaves everything as it was.
    ReadingFile(file, [&] { Graph->LoadGraph(file); });
    StopRun();
    EndPointerModes();
    NextName = 'A';
    RaiseNextNameFromGraph();
    SetGraphFileName(file);
    DrawGraph();
    history_->Clear();
    Modified = false;
}

void TForm1::Save1Click() {
    if (!run_.Allows(TRunCommand::Save))
        return;
    if (GraphFileName.isEmpty()) {
        SaveAs1Click();
        return;
    }
    SettleMove();
    Graph->SaveGraph(GraphFileName);
    history_->MarkClean();
    Modified = false;
}

bool TForm1::SaveAs1Click() {
    if (!run_.Allows(TRunCommand::SaveAs))
        return false;
    // The dialog offers the current file's name, in its folder.
    const std::optional<QString> file =
        dialogs_.SaveGraphFile(this, GraphFileName.isEmpty() ? ProgramFolder() : GraphFileName);
    if (!file)
        return false;
    SettleMove();
    Graph->SaveGraph(*file);
    SetGraphFileName(*file);
    history_->MarkClean();
    Modified = false;
    return true;
}

void TForm1::StaticText1Click() {
    const QString setting = QStringLiteral(QUILLET_ABOUT_URL);
    QUrl url(setting);
    // A setting without a scheme names a page beside the program, or in the
    // shared data folder of an installed program.
    if (url.scheme().isEmpty()) {
        QString page =
            QDir::isRelativePath(setting) ? FindProgramFile(ProgramFolder(), setting) : QString();
        if (page.isEmpty())
            page = QDir(ProgramFolder()).absoluteFilePath(setting);
        url = QUrl::fromLocalFile(page);
    }
    if (!dialogs_.OpenUrl(url))
        throw Exception(tr("The about page could not be opened in a web browser.\n"
                           "Its address is %1")
                            .arg(url.toDisplayString())
                            .toStdString());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A run that plays stops at once; Cancel at the prompt leaves it stopped.
    if (run_.HoldsGraph())
        Guard([this] { StopRun(); });
    bool canClose = false;
    Guard([&] { FormCloseQuery(canClose); });
    if (canClose) {
        TiesPanel1->Clear(); // a count under way stops
        event->accept();
    } else
        event->ignore();
}

void TForm1::FormCloseQuery(bool& canClose) {
    canClose = QuerySave();
}

QString TForm1::NameOf(int index) const {
    return QString::fromLatin1(Graph->Get(index));
}
