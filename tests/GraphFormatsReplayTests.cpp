// Every seed of the foreign-format fuzzers, and every input that ever broke
// one, keeps the readers' contract: it reads and writes back to the same
// graph, or fails with one clear error.

#include "fuzz/ForeignFormatContract.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(FuzzInputs, KeepTheReadersContract) {
    const struct {
        const char* folder;
        TGraphFormat format;
    } folders[] = {
        {"corpus-graphml", TGraphFormat::GraphML},
        {"regressions-graphml", TGraphFormat::GraphML},
        {"corpus-dot", TGraphFormat::Dot},
        {"regressions-dot", TGraphFormat::Dot},
        {"corpus-edgelist", TGraphFormat::BlankEdgeList},
        {"regressions-edgelist", TGraphFormat::BlankEdgeList},
    };
    int seeds = 0;
    for (const auto& f : folders) {
        const QDir dir(QStringLiteral(QUILLET_FUZZ_DIR "/") + QString::fromLatin1(f.folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            SCOPED_TRACE((dir.path() + u'/' + name).toStdString());
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(foreign_contract::Check(
                          f.format, {bytes.constData(), static_cast<std::size_t>(bytes.size())}),
                      "");
            ++seeds;
        }
    }
    EXPECT_GE(seeds, 30) << "the seed folders are missing";
}

} // namespace
