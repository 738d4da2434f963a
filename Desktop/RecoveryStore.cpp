/*
 * Writes a window's unsaved graph to a locked file of its own and finds the files whose windows
 * are gone. TRecoveryWriter passes requests to its thread, where Serve makes a TRecoveryCopy at
 * the first write and uses it from then on. At a later start FindLeftCopies tries each copy's lock
 * and wraps those it gets in TLeftCopy, which reads the content at once. The lock is what tells a
 * living window's copy from a left one, so a copy's file is removed or renamed before its lock is
 * released.
 */
#include "Desktop/RecoveryStore.h"

#include "Platform/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <charconv>

namespace {

// The file form: three lines of text, then the bytes that the last two
// count, each followed by a line break.
//   Quillet recovery copy 1
//   time 2026-12-25T06:30:00.123Z
//   file 17
//   /home/a/graph.gra
//   graph 50
//   <the graph file's 50 bytes>
const std::string Magic = "Quillet recovery copy 1\n";
const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
// Added after ".recovery", so that a file kept aside no longer matches the "*.recovery" filter of
// FindLeftCopies.
const QString AsideSuffix = QStringLiteral(".unreadable");

// An unset variable reads as empty, which is not absolute either, so the caller goes on to its
// next choice in both cases.
QString XdgHome(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// Reads `bytes` from `at` on, field by field.
class TCopyReader {
public:
    explicit TCopyReader(const std::string& bytes) : bytes_(bytes) {}

    void Expect(std::string_view text) {
        // When fewer bytes are left than text has, the comparison is unequal, so a cut inside the
        // expected text also ends in Fail.
        if (bytes_.compare(at_, text.size(), text) != 0)
            Fail("it does not start as a recovery copy");
        at_ += text.size();
    }
    // The rest of the line, without its break.
    std::string Line() {
        const std::size_t end = bytes_.find('\n', at_);
        if (end == std::string::npos)
            Fail("it is cut short");
        std::string line = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        return line;
    }
    // A line "<key> <count>\n", then count bytes and a line break.
    std::string Counted(std::string_view key) {
        Expect(key);
        Expect(" ");
        const std::string count = Line();
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), size);
        // Parsing must use up the whole line: "50" passes, while "50x" stops at the x and is
        // refused.
        if (error != std::errc() || end != count.data() + count.size() || count.empty())
            Fail("a length is not a number");
        if (bytes_.size() - at_ < size + 1 || bytes_[at_ + size] != '\n')
            Fail("it is cut short");
        // The count alone ends the field, so a graph or a file name may hold line breaks itself.
        std::string field = bytes_.substr(at_, size);
        at_ += size + 1;
        return field;
    }
    void End() {
        if (at_ != bytes_.size())
            Fail("it holds more than a copy");
    }

    [[noreturn]] static void Fail(const std::string& why) {
        throw ERecoveryCopyError("The recovery copy cannot be read: " + why);
    }

private:
    // Only a reference: the bytes must outlive the reader.
    const std::string& bytes_;
    std::size_t at_ = 0;
};

std::unique_ptr<QLockFile> MakeLock(const QString& copyPath) {
    auto lock = std::make_unique<QLockFile>(copyPath + LockSuffix);
    // A live window's lock never goes stale with age, only with its process.
    lock->setStaleLockTime(0);
    return lock;
}

// Failures to open or read are raised as ERecoveryCopyError, so that TLeftCopy records them as its
// failure instead of letting them end the search for copies.
std::string ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        TCopyReader::Fail("it cannot be opened");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        TCopyReader::Fail("reading it failed");
    return bytes.toStdString();
}

} // namespace

QString DefaultRecoveryFolder() {
    QString base = XdgHome("XDG_STATE_HOME");
    if (base.isEmpty())
        base = XdgHome("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/quillet/recovery")) + QLatin1Char('/');
}

std::string RecoveryCopyBytes(const TRecoveryContent& content) {
    const std::string time = content.Time.toUTC().toString(Qt::ISODateWithMs).toStdString();
    // The count written below is of UTF-8 bytes, not characters: "ä.gra" has 5 characters but is
    // written as "file 6".
    const std::string file = content.FileName.toUtf8().toStdString();
    std::string out = Magic;
    out += "time " + time + "\n";
    out += "file " + std::to_string(file.size()) + "\n" + file + "\n";
    out += "graph " + std::to_string(content.GraphBytes.size()) + "\n";
    out += content.GraphBytes;
    out += '\n';
    return out;
}

TRecoveryContent ReadRecoveryCopyBytes(const std::string& bytes) {
    TCopyReader in(bytes);
    in.Expect(Magic);
    in.Expect("time ");
    TRecoveryContent content;
    content.Time = QDateTime::fromString(QString::fromStdString(in.Line()), Qt::ISODateWithMs);
    if (!content.Time.isValid())
        TCopyReader::Fail("its time is not a time");
    content.Time = content.Time.toUTC();
    const std::string file = in.Counted("file");
    content.FileName = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    content.GraphBytes = in.Counted("graph");
    in.End();
    return content;
}

TRecoveryCopy::TRecoveryCopy(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw EFCreateError(folder.toStdString());
    const QDir dir(folder);
    // A name of its own: the process and a random part, since a process may
    // keep a copy per window.
    for (int attempt = 0; attempt < 16 && !lock_; ++attempt) {
        // Process 42 with the random number 0x1f gives "copy-42-0000001f.recovery".
        const QString name =
            QStringLiteral("copy-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
            CopySuffix;
        const QString path = dir.absoluteFilePath(name);
        // A file of this name may be the work left by an earlier process with the same number, so
        // it must not be written over.
        if (QFileInfo::exists(path))
            continue;
        auto lock = MakeLock(path);
        if (lock->tryLock(0)) {
            path_ = path;
            lock_ = std::move(lock);
        }
    }
    if (!lock_)
        throw EFCreateError(
            dir.absoluteFilePath(QStringLiteral("copy") + LockSuffix).toStdString());
}

// The body runs before the members are destroyed, so the file is gone while the lock is still held
// and no other window can take it for a left copy.
TRecoveryCopy::~TRecoveryCopy() {
    Remove();
}

void TRecoveryCopy::Write(const TRecoveryContent& content) {
    TSaveFile file(path_);
    file.Write(RecoveryCopyBytes(content));
    file.Commit();
}

// The lock stays, so a later Write can use the same path again. Before the first Write there is no
// file, and the failed removal is ignored.
void TRecoveryCopy::Remove() {
    QFile::remove(path_);
}

bool TRecoveryCopy::Exists() const {
    return QFileInfo::exists(path_);
}

// The thread starts in the initializer list and may enter Serve at once, which works because
// thread_ is declared after the members that Serve uses.
TRecoveryWriter::TRecoveryWriter(QString folder)
    : folder_(std::move(folder)), thread_([this](std::stop_token stop) { Serve(stop); }) {}

TRecoveryWriter::~TRecoveryWriter() {
    thread_.request_stop();
    // The thread must have ended before copy_ is touched here, as no mutex guards it.
    thread_.join();
    copy_.reset();
}

void TRecoveryWriter::Write(TRecoveryContent content) {
    {
        const std::lock_guard lock(guard_);
        request_.emplace(std::move(content));
    }
    wake_.notify_all();
}

void TRecoveryWriter::Remove() {
    {
        const std::lock_guard lock(guard_);
        // Fills the outer optional with an empty inner one, which asks for a removal. Assigning
        // std::nullopt to request_ would instead clear the request.
        request_.emplace(std::nullopt);
    }
    wake_.notify_all();
}

void TRecoveryWriter::Wait() {
    std::unique_lock lock(guard_);
    // Both parts are needed: while Serve writes, request_ is already empty and only busy_ shows
    // that work is going on.
    idle_.wait(lock, [this] { return !request_ && !busy_; });
}

QString TRecoveryWriter::Path() const {
    const std::lock_guard lock(guard_);
    return path_;
}

std::string TRecoveryWriter::LastError() const {
    const std::lock_guard lock(guard_);
    return error_;
}

// Each pass reports the last request as finished, waits for the next, takes it under the mutex and
// carries it out without the mutex, so callers are not held up by the disk.
void TRecoveryWriter::Serve(std::stop_token stop) {
    for (;;) {
        std::optional<TRecoveryContent> content;
        {
            std::unique_lock lock(guard_);
            busy_ = false;
            idle_.notify_all();
            // On a stop this gives the predicate's value, so a request still waiting is carried
            // out first, and the thread ends on the pass that finds none.
            if (!wake_.wait(lock, stop, [this] { return request_.has_value(); }))
                return;
            content = std::move(*request_);
            request_.reset();
            busy_ = true;
        }
        std::string error;
        try {
            if (content) {
                if (!copy_)
                    copy_ = std::make_unique<TRecoveryCopy>(folder_);
                copy_->Write(*content);
            } else if (copy_) {
                copy_->Remove();
            }
        } catch (const Exception& e) {
            error = e.Message();
        }
        const std::lock_guard lock(guard_);
        // Replaced after each request, so a success clears the error of an earlier one.
        error_ = error;
        // Path() reads this duplicate under the mutex, since copy_ belongs to this thread.
        if (copy_)
            path_ = copy_->Path();
    }
}

TLeftCopy::TLeftCopy(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {
    try {
        content_ = ReadRecoveryCopyBytes(ReadAll(path_));
        time_ = content_->Time;
    } catch (const ERecoveryCopyError& e) {
        failure_ = e.Message();
        // An unreadable copy still needs a time, because FindLeftCopies sorts by it.
        time_ = QFileInfo(path_).lastModified().toUTC();
    }
}

TLeftCopy::TLeftCopy(TLeftCopy&&) noexcept = default;
TLeftCopy& TLeftCopy::operator=(TLeftCopy&&) noexcept = default;
TLeftCopy::~TLeftCopy() = default;

TRecoveryContent TLeftCopy::Read() const {
    if (!content_)
        throw ERecoveryCopyError(failure_);
    return *content_;
}

void TLeftCopy::Remove() {
    // The file goes first: once the lock is free, another window could offer a copy that is still
    // there.
    QFile::remove(path_);
    lock_.reset(); // unlocks and removes the lock file
}

// For "x.recovery" the names tried are "x.recovery.unreadable", "x.recovery.2.unreadable",
// "x.recovery.3.unreadable" and so on. When the rename fails, the path and the lock stay as they
// were.
QString TLeftCopy::KeepAside() {
    QString aside = path_ + AsideSuffix;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".%1").arg(n) + AsideSuffix;
    if (!QFile::rename(path_, aside))
        throw EFCreateError(aside.toStdString());
    lock_.reset();
    path_ = aside;
    return aside;
}

std::vector<TLeftCopy> FindLeftCopies(const QString& folder) {
    std::vector<TLeftCopy> left;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QLatin1Char('*') + CopySuffix}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        auto lock = MakeLock(path);
        // Taken only when no running process holds it: a lock whose
        // process is gone is stale, and QLockFile takes it over.
        if (lock->tryLock(0))
            left.emplace_back(path, std::move(lock));
    }
    // Stable, so copies of the same time keep the name order of the listing.
    std::stable_sort(left.begin(), left.end(),
                     [](const TLeftCopy& a, const TLeftCopy& b) { return a.Time() > b.Time(); });
    return left;
}
