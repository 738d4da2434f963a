#pragma once

// Recovery copies: while a window's graph has unsaved changes, a copy of it
// sits in the user's state folder, so that a window killed before the save
// leaves its work behind for the next start. Each running window holds a
// lock on its own copy; a copy whose lock no running process holds was left
// by a window that is gone.

#include "Platform/Exceptions.h"

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QLockFile;

// A recovery copy that cannot be read: cut short, or not a copy at all.
class ERecoveryCopyError : public Exception {
public:
    using Exception::Exception;
};

// What a copy holds.
struct TRecoveryContent {
    std::string GraphBytes; // the graph as a graph file
    QString FileName;       // the graph file it belongs to; empty: never saved
    QDateTime Time;         // when the copy was made, in UTC to the millisecond

    bool operator==(const TRecoveryContent&) const = default;
};

// The folder of the copies: "quillet/recovery/" in $XDG_STATE_HOME, else in
// $XDG_DATA_HOME, else in $HOME/.local/state (relative settings are ignored,
// as the XDG base directory rules ask). Ends with a separator.
QString DefaultRecoveryFolder();

// A copy's file form, checked whole on reading: a copy that is cut short or
// holds anything else raises ERecoveryCopyError.
std::string RecoveryCopyBytes(const TRecoveryContent& content);
TRecoveryContent ReadRecoveryCopyBytes(const std::string& bytes);

// The copy of one running window, in `folder` (made when missing). The lock
// is taken at once and held while the object lives; the copy file exists
// from the first Write until Remove or the object's end, which removes it
// too (a normal end: what the window had is saved or given up). A crash
// leaves both behind, the lock naming a process that no longer runs.
// Raises EFCreateError when the folder or the lock cannot be made.
class TRecoveryCopy {
public:
    explicit TRecoveryCopy(const QString& folder);
    ~TRecoveryCopy();
    TRecoveryCopy(const TRecoveryCopy&) = delete;
    TRecoveryCopy& operator=(const TRecoveryCopy&) = delete;

    // Replaces the copy atomically: a crash leaves the old one or the new
    // one whole. Raises EFCreateError or EWriteError, the old copy kept.
    // Safe on any thread, one call at a time.
    void Write(const TRecoveryContent& content);
    void Remove();
    bool Exists() const;
    QString Path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// One window's copy, written and removed on a thread of its own, so that a
// large graph's copy never holds up the window. The copy (and its lock) is
// made by the first Write. A request replaces one not yet begun: only the
// latest counts. A copy that cannot be written is given up quietly (the
// window goes on; LastError says why), and tried again at the next Write.
class TRecoveryWriter {
public:
    explicit TRecoveryWriter(QString folder);
    // Lets the request under way finish, then removes the copy: a normal end.
    ~TRecoveryWriter();
    TRecoveryWriter(const TRecoveryWriter&) = delete;
    TRecoveryWriter& operator=(const TRecoveryWriter&) = delete;

    void Write(TRecoveryContent content);
    void Remove();
    // Waits until every request so far is done.
    void Wait();
    // The copy's path once it has been made, else empty.
    QString Path() const;
    std::string LastError() const;

private:
    void Serve(std::stop_token stop);

    const QString folder_;
    mutable std::mutex guard_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    // Outer: a request waits; inner: the content to write, or none to remove.
    std::optional<std::optional<TRecoveryContent>> request_;
    bool busy_ = false;
    QString path_;
    std::string error_;
    std::unique_ptr<TRecoveryCopy> copy_; // the thread's alone while it runs
    std::jthread thread_;                 // last: it goes first
};

// A copy left by a window that is no longer running. Its lock is held while
// the object lives, so that no other window offers it at the same time.
class TLeftCopy {
public:
    TLeftCopy(QString path, std::unique_ptr<QLockFile> lock);
    TLeftCopy(TLeftCopy&&) noexcept;
    TLeftCopy& operator=(TLeftCopy&&) noexcept;
    ~TLeftCopy();

    QString Path() const { return path_; }
    // The copy's own time when it can be read, else the file's.
    QDateTime Time() const { return time_; }
    // True when Read will succeed.
    bool Readable() const { return content_.has_value(); }
    // The copy as written; raises ERecoveryCopyError when it cannot be read.
    TRecoveryContent Read() const;
    // The copy goes, with its lock.
    void Remove();
    // Renames the copy out of the way, so that it is never offered again
    // and never lost; gives its new path. Raises EFCreateError when it
    // cannot be renamed.
    QString KeepAside();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::optional<TRecoveryContent> content_;
    std::string failure_; // why it cannot be read
    QDateTime time_;
};

// The copies in `folder` whose windows are gone, newest first; copies whose
// locks a running process holds are passed over, as are copies kept aside.
std::vector<TLeftCopy> FindLeftCopies(const QString& folder);
