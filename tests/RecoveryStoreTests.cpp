// The recovery store: the copies' file form, the folder, one window's own
// copy and its lock, and the copies that windows which are gone left behind.
// A crash is a child process that makes its copy and is killed (or ends
// without a word), leaving its lock naming a process that no longer runs.

#include "Desktop/RecoveryStore.h"
#include "support/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// Bytes that a careless reader would trip on: NULs, line breaks, and a
// piece that looks like the copy's own header.
const std::string AwkwardBytes = "\x02\0\0\0\n\nfile 3\ngraph 9\n\xff\xfe"s;

TRecoveryContent Content(std::string bytes, QString file, qint64 msecs) {
    return {std::move(bytes), std::move(file), QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC)};
}

const qint64 Christmas = 1798185600000; // 2026-12-25T00:00:00Z

// A window in another process: it makes its copy in `folder`, writes
// `content` and then waits (alive) until it is killed, or ends at once
// without running any destructor (a crash) when `crash` is set. Gives the
// child's process id once the copy is written.
pid_t WindowElsewhere(const QString& folder, const TRecoveryContent& content, bool crash) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        auto* copy = new TRecoveryCopy(folder); // never freed: a crash frees nothing
        copy->Write(content);
        const char done = 1;
        [[maybe_unused]] const auto wrote = ::write(ready[1], &done, 1);
        if (crash)
            ::_exit(0);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char done = 0;
    const bool ok = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    if (!ok) {
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    if (crash)
        ::waitpid(child, nullptr, 0);
    return child;
}

void KillNine(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// Sets an environment variable for one test, or unsets it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(RecoveryFolder, FollowsTheXdgBaseDirectories) {
    struct Case {
        const char* what;
        std::optional<QByteArray> state;
        std::optional<QByteArray> data;
        QString expected;
    };
    const QString home = QDir::homePath();
    const std::vector<Case> cases = {
        {"state home", "/s/state", "/s/data", "/s/state/quillet/recovery/"},
        {"data home when no state home", std::nullopt, "/s/data", "/s/data/quillet/recovery/"},
        {"an empty state home is not set", "", "/s/data", "/s/data/quillet/recovery/"},
        {"a relative state home is ignored", "rel/state", "/s/data", "/s/data/quillet/recovery/"},
        {"neither", std::nullopt, std::nullopt, home + "/.local/state/quillet/recovery/"},
        {"both relative", "a", "b", home + "/.local/state/quillet/recovery/"},
        {"a trailing separator", "/s/state/", std::nullopt, "/s/state/quillet/recovery/"},
    };
    for (const Case& c : cases) {
        const ScopedEnv state("XDG_STATE_HOME", c.state);
        const ScopedEnv data("XDG_DATA_HOME", c.data);
        EXPECT_EQ(DefaultRecoveryFolder(), c.expected) << c.what;
    }
}

TEST(RecoveryCopyBytes, ReadBackExactly) {
    const std::vector<TRecoveryContent> cases = {
        Content("\0\0\0\0"s, "", Christmas),
        Content(AwkwardBytes, "/home/a/graph.gra", Christmas + 123),
        Content("", "/tmp/with\nbreak and blank/Ünïcödé ✓.gra", 0),
        Content(std::string(300000, '\n'), "relative.gra", Christmas + 999),
    };
    for (const TRecoveryContent& content : cases) {
        const std::string bytes = RecoveryCopyBytes(content);
        EXPECT_EQ(ReadRecoveryCopyBytes(bytes), content) << content.FileName.toStdString();
    }
}

TEST(RecoveryCopyBytes, TheTimeIsKeptInUtcToTheMillisecond) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(Christmas + 7, Qt::OffsetFromUTC, 3600);
    const TRecoveryContent read = ReadRecoveryCopyBytes(RecoveryCopyBytes({"x", "f.gra", local}));
    EXPECT_EQ(read.Time.toMSecsSinceEpoch(), Christmas + 7);
    EXPECT_EQ(read.Time.timeSpec(), Qt::UTC);
}

TEST(RecoveryCopyBytes, EveryCutOrSpoiledCopyIsRefused) {
    const std::string good = RecoveryCopyBytes(Content(AwkwardBytes, "/a/b.gra", Christmas));
    // Every copy cut short.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(ReadRecoveryCopyBytes(good.substr(0, size)), ERecoveryCopyError)
            << "cut at " << size;
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::vector<std::pair<const char*, std::string>> spoiled = {
        {"more after the end", good + "x"},
        {"another program's file", "PK\3\4" + good},
        {"a newer form", replaced("copy 1\n", "copy 2\n")},
        {"a time that is no time", replaced("2026-12-25", "2026-13-45")},
        {"a length that is no number", replaced("file 8", "file x")},
        {"a negative length", replaced("file 8", "file -8")},
        {"a length too long", replaced("file 8", "file 9")},
        {"a length too short", replaced("file 8", "file 7")},
        {"a graph length beyond the end",
         replaced("graph " + std::to_string(AwkwardBytes.size()), "graph 99999999999999999999")},
    };
    for (const auto& [what, bytes] : spoiled)
        EXPECT_THROW(ReadRecoveryCopyBytes(bytes), ERecoveryCopyError) << what;
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString folder = root.path() + QStringLiteral("/state/quillet/recovery/");
};

TEST_F(RecoveryStoreTest, AWindowsCopyIsWrittenReplacedAndRemovedUnderItsLock) {
    auto copy = std::make_unique<TRecoveryCopy>(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(copy->Exists());
    EXPECT_TRUE(QFileInfo::exists(copy->Path() + ".lock"));

    const TRecoveryContent first = Content("first", "", Christmas);
    const TRecoveryContent second = Content(AwkwardBytes, "/x/y.gra", Christmas + 2000);
    copy->Write(first);
    ASSERT_TRUE(copy->Exists());
    copy->Write(second);
    // The copy and its lock, nothing else: no temporary file stays.
    const auto contents = FolderContents(folder);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents.at(QFileInfo(copy->Path()).fileName().toStdString()),
              RecoveryCopyBytes(second));

    copy->Remove();
    EXPECT_FALSE(copy->Exists());
    copy->Write(first);
    const QString path = copy->Path();
    copy.reset(); // a normal end
    EXPECT_TRUE(FolderContents(folder).empty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(RecoveryStoreTest, TwoWindowsOfOneProcessHaveCopiesOfTheirOwn) {
    TRecoveryCopy a(folder);
    TRecoveryCopy b(folder);
    EXPECT_NE(a.Path(), b.Path());
    a.Write(Content("a", "", Christmas));
    b.Write(Content("b", "", Christmas));
    // Both are live: neither is offered.
    EXPECT_TRUE(FindLeftCopies(folder).empty());
}

TEST_F(RecoveryStoreTest, ALiveWindowsCopyIsIgnoredUntilTheWindowIsKilled) {
    const TRecoveryContent content = Content(AwkwardBytes, "/home/u/work.gra", Christmas + 5);
    const pid_t child = WindowElsewhere(folder, content, false);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(FindLeftCopies(folder).empty()) << "a running window's copy was offered";

    KillNine(child);
    std::vector<TLeftCopy> left = FindLeftCopies(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].Readable());
    EXPECT_EQ(left[0].Read(), content);
    EXPECT_EQ(left[0].Time(), content.Time);

    // While one finder holds it, another does not offer it as well.
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    left[0].Remove();
    EXPECT_TRUE(FolderContents(folder).empty());
    EXPECT_TRUE(FindLeftCopies(folder).empty());
}

TEST_F(RecoveryStoreTest, CopiesLeftByCrashesComeNewestFirst) {
    const std::vector<TRecoveryContent> written = {
        Content("middle", "/m.gra", Christmas + 60000),
        Content("oldest", "", Christmas),
        Content("newest", "/n.gra", Christmas + 120000),
    };
    for (const TRecoveryContent& content : written)
        ASSERT_GT(WindowElsewhere(folder, content, true), 0);
    TRecoveryCopy live(folder); // this window's own copy is never offered
    live.Write(Content("live", "", Christmas + 999999));

    std::vector<TLeftCopy> left = FindLeftCopies(folder);
    std::vector<std::string> order;
    for (const TLeftCopy& copy : left)
        order.push_back(copy.Read().GraphBytes);
    EXPECT_EQ(order, (std::vector<std::string>{"newest", "middle", "oldest"}));

    // Once handled, a copy is not found again; the others still are.
    left[0].Remove();
    left.clear(); // lets go of the locks
    EXPECT_EQ(FindLeftCopies(folder).size(), 2u);
}

TEST_F(RecoveryStoreTest, AnUnreadableCopyIsKeptAsideNeverLost) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string garbage = "not a copy at all\n\0\1"s;
    const std::string cut = RecoveryCopyBytes(Content("abcdef", "/f.gra", Christmas)).substr(0, 40);
    WriteRaw(folder + "copy-1-garbage.recovery", garbage);
    WriteRaw(folder + "copy-2-cut.recovery", cut);

    std::vector<TLeftCopy> left = FindLeftCopies(folder);
    ASSERT_EQ(left.size(), 2u);
    std::map<std::string, std::string> aside;
    for (TLeftCopy& copy : left) {
        EXPECT_FALSE(copy.Readable());
        EXPECT_THROW(copy.Read(), ERecoveryCopyError);
        EXPECT_TRUE(copy.Time().isValid()); // the file's own time
        const QString moved = copy.KeepAside();
        aside[QFileInfo(moved).fileName().toStdString()] = "";
    }
    left.clear();
    EXPECT_TRUE(FindLeftCopies(folder).empty());
    // Both are still there, under their new names, byte for byte.
    const auto contents = FolderContents(folder);
    EXPECT_EQ(contents, (std::map<std::string, std::string>{
                            {"copy-1-garbage.recovery.unreadable", garbage},
                            {"copy-2-cut.recovery.unreadable", cut},
                        }));

    // A second copy of the same name kept aside does not replace the first.
    WriteRaw(folder + "copy-1-garbage.recovery", "again");
    left = FindLeftCopies(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(QFileInfo(left[0].KeepAside()).fileName(),
              QStringLiteral("copy-1-garbage.recovery.2.unreadable"));
    EXPECT_EQ(FolderContents(folder).at("copy-1-garbage.recovery.unreadable"), garbage);
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeIsAnError) {
    WriteRaw(root.path() + "/state", "a file where the folder should be");
    EXPECT_THROW(TRecoveryCopy copy(folder), EFCreateError);
    EXPECT_TRUE(FindLeftCopies(folder).empty());
}

TEST_F(RecoveryStoreTest, TheWriterKeepsTheLatestCopyOffTheCallersThread) {
    auto writer = std::make_unique<TRecoveryWriter>(folder);
    writer->Wait();
    EXPECT_TRUE(writer->Path().isEmpty()) << "a copy before anything was asked";
    EXPECT_TRUE(FolderContents(folder).empty());

    // Requests in a row: only the latest must stand at the end.
    for (int i = 0; i < 50; ++i)
        writer->Write(Content(std::to_string(i), "/f.gra", Christmas + i));
    writer->Wait();
    const QString path = writer->Path();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(FolderContents(folder).at(QFileInfo(path).fileName().toStdString()),
              RecoveryCopyBytes(Content("49", "/f.gra", Christmas + 49)));
    EXPECT_EQ(writer->LastError(), "");

    // A write then a removal: nothing stays; a write after it comes back.
    writer->Write(Content("x", "", Christmas));
    writer->Remove();
    writer->Wait();
    EXPECT_FALSE(QFileInfo::exists(path));
    writer->Write(Content("back", "", Christmas));
    writer->Wait();
    EXPECT_TRUE(QFileInfo::exists(path));

    // The normal end takes the copy and its lock with it.
    writer.reset();
    EXPECT_TRUE(FolderContents(folder).empty());
}

TEST_F(RecoveryStoreTest, AWriterThatCannotWriteSaysWhyAndGoesOn) {
    WriteRaw(root.path() + "/state", "a file where the folder should be");
    TRecoveryWriter writer(folder);
    writer.Write(Content("lost", "", Christmas));
    writer.Wait();
    EXPECT_NE(writer.LastError(), "");
    EXPECT_TRUE(writer.Path().isEmpty());
    // Once the folder can be made, the next write makes the copy.
    ASSERT_TRUE(QFile::remove(root.path() + "/state"));
    writer.Write(Content("kept", "", Christmas));
    writer.Wait();
    EXPECT_EQ(writer.LastError(), "");
    EXPECT_TRUE(QFileInfo::exists(writer.Path()));
}

} // namespace
