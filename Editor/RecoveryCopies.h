#pragma once

// The window's recovery copy: while the graph has unsaved changes, a copy of
// it (with its file and the time) is kept in the user's state folder, written
// off the window's thread a moment after each change, and gone once the
// graph is saved, discarded or the window ends normally. At start-up, the
// copies of windows that are gone are offered back, newest first.

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;
class TDialogs;
class TEditorDocument;
class TRecoveryWriter;

class TRecoveryCopies {
public:
    // All must outlive the room; folder is where the copies go.
    TRecoveryCopies(TEditorDocument& document, TDialogs& dialogs, QWidget& window,
                    const QString& folder);
    // A normal end: the copy goes.
    ~TRecoveryCopies();
    TRecoveryCopies(const TRecoveryCopies&) = delete;
    TRecoveryCopies& operator=(const TRecoveryCopies&) = delete;

    // How long after a change its copy is made, at most.
    int DelayMs = 1000;

    // Offers each copy left by a window that is no longer running, newest
    // first, until one is taken: Yes makes it the graph (with its file, and
    // unsaved), No removes it. A copy that cannot be read is reported and
    // kept aside. True when a copy was taken.
    bool OfferLeftCopies();
    // Waits until the copy is as the last change asked; for tests.
    void Settle();
    // The copy's file once it has been made.
    QString CopyPath() const;

private:
    // After any change of the history or of its saved state.
    void Changed();
    void CopyNow();

    TEditorDocument& document_;
    TDialogs& dialogs_;
    QWidget& window_;
    QString folder_;
    std::unique_ptr<TRecoveryWriter> writer_;
    QTimer delay_;
    bool written_ = false; // a copy was asked for since the last removal
};
