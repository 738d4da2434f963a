#pragma once

// Graph files for the window tests: written with the store's own writer, or
// spelled out byte by byte when a test needs a broken one.

#include "GraphStore/UTGraphSearch.h"
#include "support/GraphTable.h"
#include "support/WindowFixture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

using ::EdgeOf;
using ::VertexAt;
using ::WriteGraphFile;

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Little-endian 32-bit fields, as the graph file holds them.
inline QByteArray Int32(std::int32_t value) {
    QByteArray bytes;
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((u >> shift) & 0xFF);
    return bytes;
}

inline std::vector<std::string> NamesOf(const TGraphList& graph) {
    std::vector<std::string> names;
    for (int i = 0; i < graph.Count(); ++i)
        names.push_back(graph.Get(i));
    return names;
}

// The names in a graph file, read back by the store; empty when it cannot be read.
inline std::vector<std::string> NamesInFile(const QString& path) {
    TGraphList graph;
    try {
        graph.LoadGraph(path);
    } catch (const Exception&) {
        return {};
    }
    return NamesOf(graph);
}

inline bool IsAllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

inline int CountPixels(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

// A started window whose graph came from files that the test wrote, and
// which closes without quitting the test program.
class FileWindowTest : public WindowFixture {
protected:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    QString DefaultFile() const { return FolderPath() + QStringLiteral("Default.gra"); }

    void StartWithDefault(const std::vector<VertexAt>& vertices,
                          const std::vector<EdgeOf>& edges = {}) {
        WriteGraphFile(DefaultFile(), vertices, edges);
        StartWindow();
    }

    QString Status() const { return form->StaticText2->text(); }
    std::vector<std::string> Names() const { return NamesOf(Graph()); }
};

} // namespace window_test
