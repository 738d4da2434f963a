#include "Editor/RecoveryCopies.h"

#include "Desktop/RecoveryStore.h"
#include "Editor/EditorDocument.h"
#include "Platform/TDialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QUndoStack>
#include <QWidget>

namespace {

QString Question(const TRecoveryContent& content) {
    const QString graph =
        content.FileName.isEmpty()
            ? QCoreApplication::translate("TForm1", "a graph that was never saved")
            : QDir::toNativeSeparators(content.FileName);
    const QString time = QLocale().toString(content.Time.toLocalTime(), QLocale::LongFormat);
    return QCoreApplication::translate(
               "TForm1",
               "The program ended before these changes were saved. Recover the unsaved changes "
               "to %1, as they were at %2?")
        .arg(graph, time);
}

} // namespace

TRecoveryCopies::TRecoveryCopies(TEditorDocument& document, TDialogs& dialogs, QWidget& window,
                                 const QString& folder)
    : document_(document), dialogs_(dialogs), window_(window), folder_(folder),
      writer_(std::make_unique<TRecoveryWriter>(folder)) {
    delay_.setSingleShot(true);
    QObject::connect(&delay_, &QTimer::timeout, &window_, [this] { CopyNow(); });
    // Every command that changes the graph moves the history; a save moves
    // its clean state.
    QUndoStack& stack = document_.History().Stack();
    QObject::connect(&stack, &QUndoStack::indexChanged, &delay_, [this] { Changed(); });
    QObject::connect(&stack, &QUndoStack::cleanChanged, &delay_, [this] { Changed(); });
}

TRecoveryCopies::~TRecoveryCopies() = default;

void TRecoveryCopies::Changed() {
    // Not restarted by later changes: under a stream of edits each still
    // reaches the copy within the delay.
    if (!delay_.isActive())
        delay_.start(DelayMs);
}

void TRecoveryCopies::CopyNow() {
    delay_.stop();
    if (!document_.Graph)
        return;
    if (!document_.Modified) {
        if (written_)
            writer_->Remove();
        written_ = false;
        return;
    }
    // The bytes are taken here, in one piece; the file is written on the
    // writer's thread.
    writer_->Write(
        {document_.Graph->SaveToBytes(), document_.GraphFileName, QDateTime::currentDateTimeUtc()});
    written_ = true;
}

void TRecoveryCopies::Settle() {
    if (delay_.isActive())
        CopyNow();
    writer_->Wait();
}

QString TRecoveryCopies::CopyPath() const {
    return writer_->Path();
}

bool TRecoveryCopies::OfferLeftCopies() {
    std::vector<TLeftCopy> left = FindLeftCopies(folder_);
    for (TLeftCopy& copy : left) {
        std::unique_ptr<TGraphList> graph;
        TRecoveryContent content;
        QString why;
        try {
            content = copy.Read();
            graph = std::make_unique<TGraphList>();
            graph->LoadFromBytes(content.GraphBytes);
        } catch (const Exception& e) {
            why = QString::fromStdString(e.Message());
        }
        if (!why.isEmpty()) {
            // Never lost: renamed out of the way, where the user can find it.
            QString kept = copy.Path();
            try {
                kept = copy.KeepAside();
            } catch (const Exception&) {
            }
            dialogs_.ShowError(&window_, QCoreApplication::translate(
                                             "TForm1", "A recovery copy could not be read:\n%1\n"
                                                       "It was kept as %2")
                                             .arg(why, QDir::toNativeSeparators(kept)));
            continue;
        }
        if (dialogs_.AskYesNo(&window_,
                              QCoreApplication::translate("TForm1", "Recover unsaved changes"),
                              Question(content)) != TDialogs::TAnswer::Yes) {
            copy.Remove();
            continue;
        }
        document_.Recover(std::move(graph), content.FileName);
        // This window's own copy stands before the old one goes; if it
        // cannot be written, the old one stays for the next start.
        CopyNow();
        writer_->Wait();
        if (writer_->LastError().empty())
            copy.Remove();
        return true;
    }
    return false;
}
