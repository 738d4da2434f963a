// Where the program finds the files that come with it: beside itself first,
// then in the shared data folder of an installed program.

#include "Desktop/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A prefix as `cmake --install` makes it: PREFIX/bin/ and PREFIX/share/quillet/.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefix.isValid());
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/quillet")));
    }

    QString Bin() const { return prefix.path() + QStringLiteral("/bin/"); }
    QString Shared() const { return prefix.path() + QStringLiteral("/share/quillet/"); }

    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir prefix;
};

TEST_F(DataFilesTest, TheSharedFolderIsBesideTheProgramsFolder) {
    EXPECT_EQ(SharedDataFolder(Bin()), Shared());
    // Also for a folder named without its last separator.
    EXPECT_EQ(SharedDataFolder(prefix.path() + QStringLiteral("/bin")), Shared());
}

TEST_F(DataFilesTest, TheProgramsFolderComesFirstThenTheSharedFolder) {
    const QString name = QStringLiteral("Default.gra");
    EXPECT_TRUE(FindProgramFile(Bin(), name).isEmpty());

    Touch(Shared() + name);
    EXPECT_EQ(FindProgramFile(Bin(), name), Shared() + name);

    Touch(Bin() + name);
    EXPECT_EQ(FindProgramFile(Bin(), name), Bin() + name);

    // Another name is looked up on its own.
    EXPECT_TRUE(FindProgramFile(Bin(), QStringLiteral("about.html")).isEmpty());
}

} // namespace
