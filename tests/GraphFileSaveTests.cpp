// Saving when the disk, the folder or the old file says no: the old file must
// stay byte for byte, no temporary file may be left, and the error is the
// program's own. Cases that need permission bits to bite run in a child
// process that gives up root first, since root writes through them.

#include "GraphFileTestSupport.h"
#include "support/FolderFiles.h"

#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"
#include "Platform/FileIO.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace graphfile_test;

namespace {

constexpr uid_t Nobody = 65534;
const std::string OldBytes = "the old file, which must survive";

// A small graph with edges; its file is under a hundred bytes.
void FillSmallGraph(TGraphList& g) {
    g.AddNode("A", 10, 20);
    g.AddNode("B", 40, 60);
    g.AddNode("Cee", 7, 8);
    g.AddEdge(g.Node(0), g.Node(1), 5);
    g.AddEdge(g.Node(2), g.Node(0), 6);
    g.AddEdge(g.Node(1), g.Node(2), -4);
}

std::string SaveOutcome(const TGraphList& g, const QString& path) {
    try {
        g.SaveGraph(path);
        return "saved";
    } catch (const Exception& e) {
        return e.Message();
    }
}

struct ChildResult {
    bool skipped = false;
    std::string text; // what `body` returned, or why the child could not run it
};

// Runs `body` in a child process and gives back the text it returned. With
// unprivileged set, a root parent's child first becomes "nobody". `prepare`
// runs in the child before the body (resource limits and the like).
ChildResult RunInChild(const std::function<std::string()>& body, bool unprivileged,
                       const std::function<void()>& prepare = {}) {
    int fds[2];
    if (pipe(fds) != 0)
        return {false, "pipe failed"};
    const pid_t pid = fork();
    if (pid < 0)
        return {false, "fork failed"};
    if (pid == 0) {
        close(fds[0]);
        std::string text;
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
             setresuid(Nobody, Nobody, Nobody) != 0))
            text = "SKIP cannot give up root here";
        else {
            if (prepare)
                prepare();
            text = body();
        }
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0); // no exit handlers, no leak report from the copy of the parent
    }
    close(fds[1]);
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "child died, status " + std::to_string(status) + ", said: " + text};
    if (text.rfind("SKIP ", 0) == 0)
        return {true, text.substr(5)};
    return {false, text};
}

// A folder (under a private temporary one) that "nobody" may use when we are
// root: permission cases then run as nobody.
QString MakeFolder(const QTemporaryDir& root, const char* name) {
    const QString path = root.filePath(name);
    QDir().mkpath(path);
    if (geteuid() == 0) {
        chmod(QFile::encodeName(root.path()).constData(), 0755);
        if (chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
            ADD_FAILURE() << "chown " << path.toStdString();
    }
    return path;
}

void GiveToNobody(const QString& path) {
    if (geteuid() == 0 && chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
        ADD_FAILURE() << "chown " << path.toStdString();
}

void SetMode(const QString& path, mode_t mode) {
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Clears the write limit however the test ends.
struct WriteLimit {
    explicit WriteLimit(std::size_t bytes) { SetWriteLimitForTesting(bytes); }
    ~WriteLimit() { SetWriteLimitForTesting(std::nullopt); }
};

class GraphFileSave : public ::testing::Test {
protected:
    void SetUp() override {
        FillSmallGraph(graph);
        fileBytes = graph.SaveToBytes();
        ASSERT_GT(fileBytes.size(), 40u);
        folder = MakeFolder(root, "save");
        target = folder + "/graph.gra";
        WriteRaw(target, OldBytes);
        GiveToNobody(target);
        before = FolderContents(folder);
    }

    void ExpectFolderUntouched(const std::string& context) {
        EXPECT_EQ(FolderContents(folder), before)
            << context << ": old file changed or a file was left";
    }

    QTemporaryDir root;
    TGraphList graph;
    std::string fileBytes;
    QString folder;
    QString target;
    std::map<std::string, std::string> before;
};

} // namespace

TEST_F(GraphFileSave, SaveReplacesTheOldFileAndLeavesNothingElse) {
    EXPECT_EQ(SaveOutcome(graph, target), "saved");
    const auto after = FolderContents(folder);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.begin()->first, "graph.gra");
    EXPECT_EQ(after.begin()->second, fileBytes);
}

TEST_F(GraphFileSave, WriteThatFailsAfterAnyNumberOfBytesKeepsTheOldFile) {
    for (std::size_t n = 0; n < fileBytes.size(); ++n) {
        const WriteLimit limit(n);
        // The test's write limit stands for a full disk, and says so.
        EXPECT_EQ(SaveOutcome(graph, target),
                  "Stream write error\n" + std::string(std::strerror(ENOSPC)))
            << "after " << n << " bytes";
        ExpectFolderUntouched("after " + std::to_string(n) + " bytes");
    }
    const WriteLimit enough(fileBytes.size());
    EXPECT_EQ(SaveOutcome(graph, target), "saved");
}

// A disk that fills up: the kernel refuses every byte past the file size
// limit, for every size short of the whole file.
TEST_F(GraphFileSave, DiskThatFillsUpAfterAnyNumberOfBytesKeepsTheOldFile) {
    for (std::size_t n = 0; n <= fileBytes.size(); ++n) {
        const ChildResult r = RunInChild(
            [&] { return SaveOutcome(graph, target); }, false,
            [n] {
                std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
                const rlimit limit{static_cast<rlim_t>(n), RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        if (n == fileBytes.size()) { // room for the whole file: the save goes through
            EXPECT_EQ(r.text, "saved");
            break;
        }
        // The system's reason: past the size limit, a write fails with EFBIG.
        EXPECT_EQ(r.text, "Stream write error\n" + std::string(std::strerror(EFBIG)))
            << "disk full after " << n << " bytes";
        ExpectFolderUntouched("disk full after " + std::to_string(n) + " bytes");
    }
}

namespace {

struct RefusedTarget {
    const char* what;
    bool unprivileged; // needs permission bits, which root ignores
    std::function<std::string(const QString& path)> reason; // the second line of the message
    // Makes the case in `folder` and gives the path to save to.
    std::function<QString(const QString& folder)> setUp;
};

std::vector<RefusedTarget> RefusedTargets() {
    return {
        {"folder without write permission", true,
         [](const QString&) { return std::string(std::strerror(EACCES)); },
         [](const QString& folder) {
             SetMode(folder, 0555);
             return folder + "/graph.gra";
         }},
        {"old file held read-only", true,
         [](const QString& path) {
             return "Existing file " + path.toStdString() + " is not writable";
         },
         [](const QString& folder) {
             SetMode(folder + "/graph.gra", 0444);
             return folder + "/graph.gra";
         }},
        {"a folder on the path is a file", false,
         [](const QString&) { return std::string(std::strerror(ENOTDIR)); },
         [](const QString& folder) { return folder + "/graph.gra/inner.gra"; }},
        {"missing folder", false, [](const QString&) { return std::string(std::strerror(ENOENT)); },
         [](const QString& folder) { return folder + "/missing/graph.gra"; }},
    };
}

} // namespace

TEST_F(GraphFileSave, TargetThatCannotBeCreatedKeepsTheOldFile) {
    for (const RefusedTarget& c : RefusedTargets()) {
        SCOPED_TRACE(c.what);
        SetMode(folder, 0755);
        SetMode(target, 0644);
        const QString path = c.setUp(folder);
        before = FolderContents(folder);
        const ChildResult r = RunInChild([&] { return SaveOutcome(graph, path); }, c.unprivileged);
        SetMode(folder, 0755); // so that the folder can be read and removed
        if (r.skipped) {
            // Only where root cannot be given up; nothing else is skipped.
            std::cout << "[ SKIPPED  ] " << c.what << ": " << r.text << "\n";
            continue;
        }
        EXPECT_EQ(r.text, "Cannot create file " + path.toStdString() + "\n" + c.reason(path));
        ExpectFolderUntouched(c.what);
    }
}
