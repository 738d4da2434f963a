// File > "Export picture..." and quillet-mst --picture: every format read
// back by another program's reader (Qt's image and SVG readers, poppler,
// pdflatex) and compared with the window's own picture.

#include "Picture/ReasoningOverlay.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/TiesPanel.h"
#include "Picture/PictureExport.h"
#include "Picture/PictureTheme.h"
#include "Picture/TikzPicture.h"
#include "Platform/FileIO.h"
#include "Platform/TJob.h"
#include "Solvers/ReportText.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QFontInfo>

#include <cstdlib>
#include <functional>
#include <map>
#include <iostream>

using namespace window_test;

namespace {

// A tool that a test needs: missing, the test is skipped with the reason on
// a developer's machine and fails in CI, where the scripts install it.
#define REQUIRE_TOOL(tool)                                                                         \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty()) {                      \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                               \
                FAIL() << tool << " is not installed (scripts/deps.sh installs it)";               \
            GTEST_SKIP() << tool << " is not installed: this check did not run";                   \
        }                                                                                          \
    } while (false)

struct ToolRun {
    int ExitCode = -1;
    QByteArray Out;
};

ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QString& folder = QString()) {
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

// Pixels whose grey levels differ by more than `tolerance`.
int DifferingPixels(const QImage& a, const QImage& b, int tolerance) {
    EXPECT_EQ(a.size(), b.size());
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > tolerance;
    return count;
}

int InkPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qGray(picture.pixel(x, y)) < 128;
    return count;
}

// Ink near the point, within a small square: where a vertex's ring or a
// line must be.
bool InkNear(const QImage& picture, QPoint p, int reach = 2) {
    for (int y = p.y() - reach; y <= p.y() + reach; ++y)
        for (int x = p.x() - reach; x <= p.x() + reach; ++x)
            if (picture.valid(x, y) && qGray(picture.pixel(x, y)) < 128)
                return true;
    return false;
}

QImage Rendered(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << "QtSvg does not read the SVG";
    QImage picture(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

// The vertices of the exported graph: out-of-order positions, an entry each
// way between A and B, a name beyond ASCII, a negative weight.
const std::vector<VertexAt> Vertices = {
    {"A", 60, 70}, {"B", 190, 45}, {"C", 320, 80}, {"D", 100, 300}, {"\xC9", 250, 250}};
const std::vector<EdgeOf> Edges = {{0, 1, 4}, {1, 0, -3}, {1, 2, 12},
                                   {0, 3, 7}, {3, 4, 5},  {4, 2, 100}};

class PictureExportTest : public FileWindowTest {
protected:
    void SetUp() override {
        FileWindowTest::SetUp();
        StartWithDefault(Vertices, Edges);
        // Tree marks on show, as after a run.
        Graph().Node(0)->Edges[0].InTree = 1;
        Graph().Node(3)->Edges[0].InTree = 1;
        form->DrawGraph();
    }

    QString Export(const QString& name, int scale = 1, bool standalone = true) {
        const QString path = FileInFolder(name);
        dialogs.exportAnswers.push_back(TPictureExportChoice{path, scale, standalone});
        form->ExportPicture1->trigger();
        EXPECT_TRUE(dialogs.errors.empty())
            << (dialogs.errors.empty() ? "" : dialogs.errors.back().toStdString());
        return path;
    }

    QImage WindowPicture() const { return Picture().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(PictureExportTest, TheFileMenuOffersTheExportAfterSaveAs) {
    const QList<QAction*> items = form->File1->actions();
    const qsizetype saveAs = items.indexOf(form->SaveAs1);
    ASSERT_GE(saveAs, 0);
    ASSERT_LT(saveAs + 1, items.size());
    EXPECT_EQ(items[saveAs + 1], form->ExportPicture1);
    EXPECT_EQ(form->ExportPicture1->text().remove(QLatin1Char('&')),
              QStringLiteral("Export picture\u2026"));
}

TEST_F(PictureExportTest, ThePngAtOneScaleHoldsTheWindowsPixels) {
    const QImage exported(Export(QStringLiteral("graph.png")));
    ASSERT_EQ(exported.size(), QSize(DrawingAreaSize, DrawingAreaSize));
    EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32), WindowPicture());
    EXPECT_GT(InkPixels(exported), 1000) << "the picture is nearly blank";
}

TEST_F(PictureExportTest, ThePngAtTwiceTheScaleIsTheSamePictureFiner) {
    const QImage exported(Export(QStringLiteral("graph@2x.png"), 2));
    ASSERT_EQ(exported.size(), QSize(2 * DrawingAreaSize, 2 * DrawingAreaSize));
    // Every vertex ring and the wide tree line stand where they stand at 1x.
    for (const VertexAt& v : Vertices) {
        EXPECT_TRUE(InkNear(exported, QPoint(2 * (v.x + 10), 2 * v.y))) << v.name;
        EXPECT_FALSE(InkNear(exported, QPoint(2 * (v.x + 5), 2 * (v.y + 5)), 1)) << v.name;
    }
    const QImage halved = exported.scaled(DrawingAreaSize, DrawingAreaSize, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    const int differing =
        DifferingPixels(halved.convertToFormat(QImage::Format_RGB32), WindowPicture(), 128);
    EXPECT_LT(differing, DrawingAreaSize * DrawingAreaSize / 50) << differing;
}

TEST_F(PictureExportTest, TheSvgRendersToTheWindowsPicture) {
    const QByteArray svg = ReadBytes(Export(QStringLiteral("graph.svg")));
    ASSERT_FALSE(svg.isEmpty());
    const QImage rendered = Rendered(svg);
    const int differing = DifferingPixels(rendered, WindowPicture(), 128);
    EXPECT_LT(differing, DrawingAreaSize * DrawingAreaSize / 100) << differing;
    for (const VertexAt& v : Vertices)
        EXPECT_TRUE(InkNear(rendered, QPoint(v.x + 10, v.y))) << v.name;
}

// The families an SVG's text names, attribute by attribute, each list split
// at its commas and unquoted.
std::vector<QStringList> SvgFontFamilyLists(const QByteArray& svg) {
    std::vector<QStringList> lists;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView value = reader.attributes().value(QStringLiteral("font-family"));
        if (value.isNull())
            continue;
        QStringList families;
        for (const QString& item : value.toString().split(QLatin1Char(',')))
            families << item.trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        lists.push_back(families);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return lists;
}

const QStringList GenericFamilies{"sans-serif", "serif", "monospace"};

// Browsers know no "Sans Serif": the SVG's text names the family it was
// measured in, families that browsers have, and a generic family last.
TEST_F(PictureExportTest, TheSvgNamesRealFontFamiliesAndAGenericOne) {
    const QByteArray svg = ReadBytes(Export(QStringLiteral("fonts.svg")));
    const std::vector<QStringList> lists = SvgFontFamilyLists(svg);
    ASSERT_FALSE(lists.empty()) << "the SVG names no font";
    const QString drawnIn = QFontInfo(form->Image1->Canvas().Font).family();
    for (const QStringList& families : lists) {
        SCOPED_TRACE(families.join(QStringLiteral(", ")).toStdString());
        ASSERT_GE(families.size(), 2);
        EXPECT_TRUE(GenericFamilies.contains(families.last()));
        for (qsizetype i = 0; i + 1 < families.size(); ++i)
            EXPECT_FALSE(GenericFamilies.contains(families[i].toLower()) ||
                         families[i].compare(QStringLiteral("Sans Serif"), Qt::CaseInsensitive) ==
                             0 ||
                         families[i].compare(QStringLiteral("Sans"), Qt::CaseInsensitive) == 0)
                << "an alias of the font configuration: " << families[i].toStdString();
        EXPECT_EQ(families.first(), drawnIn) << "not the family the text was measured in";
    }
}

TEST(SvgFontFamilies, AnAliasBecomesRealFamiliesAndItsGenericOne) {
    struct Case {
        const char* family;
        const char* generic;
        bool keepsFamilyFirst;
    };
    const Case cases[] = {
        {"Sans Serif", "sans-serif", false}, {"sans-serif", "sans-serif", false},
        {"Serif", "serif", false},           {"Monospace", "monospace", false},
        {"DejaVu Sans", "sans-serif", true}, {"Liberation Serif", "sans-serif", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QStringList families =
            SvgFontFamilyLists(QStringLiteral("<svg><text font-family=\"%1\"/></svg>")
                                   .arg(SvgFontFamilies(QString::fromLatin1(c.family)))
                                   .toUtf8())
                .at(0);
        ASSERT_GE(families.size(), 2);
        EXPECT_EQ(families.last(), QString::fromLatin1(c.generic));
        EXPECT_EQ(families.count(families.last()), 1);
        if (c.keepsFamilyFirst) {
            EXPECT_EQ(families.first(), QString::fromLatin1(c.family));
        } else {
            EXPECT_FALSE(families.mid(0, families.size() - 1)
                             .contains(QString::fromLatin1(c.family), Qt::CaseInsensitive));
        }
        QStringList distinct = families;
        EXPECT_EQ(distinct.removeDuplicates(), 0);
    }
}

TEST_F(PictureExportTest, ThePdfIsOnePageOfTheWindowsPicture) {
    REQUIRE_TOOL("pdfinfo");
    const QString path = Export(QStringLiteral("graph.pdf"));
    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {path});
    ASSERT_EQ(info.ExitCode, 0) << info.Out.toStdString();
    EXPECT_TRUE(info.Out.contains("Pages:           1\n")) << info.Out.toStdString();
    // The drawing area at the picture's 96 dpi is 288.75 pt; PDF pages are
    // whole points.
    EXPECT_TRUE(info.Out.contains("Page size:       289 x 289 pts")) << info.Out.toStdString();

    const QString png = FileInFolder(QStringLiteral("page"));
    ASSERT_EQ(RunTool(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                       QStringLiteral("-singlefile"), path, png})
                  .ExitCode,
              0);
    const QImage whole = QImage(png + QStringLiteral(".png"));
    ASSERT_EQ(whole.size(), QSize(DrawingAreaSize + 1, DrawingAreaSize + 1));
    const QImage page =
        whole.copy(0, 0, DrawingAreaSize, DrawingAreaSize).convertToFormat(QImage::Format_RGB32);
    const int differing = DifferingPixels(page, WindowPicture(), 128);
    for (const VertexAt& v : Vertices)
        EXPECT_TRUE(InkNear(page, QPoint(v.x + 10, v.y))) << v.name;
    EXPECT_LT(differing, DrawingAreaSize * DrawingAreaSize / 100) << differing;
}

TEST_F(PictureExportTest, ExportingChangesNeitherTheGraphNorModified) {
    const std::string before = Graph().SaveToBytes();
    const QImage picture = WindowPicture();
    Export(QStringLiteral("graph.svg"));
    EXPECT_EQ(Graph().SaveToBytes(), before);
    EXPECT_FALSE(Probe().Modified());
    EXPECT_EQ(WindowPicture(), picture);
    // The dialog offers the graph file's name.
    ASSERT_EQ(dialogs.exportSuggestions.size(), 1u);
    EXPECT_EQ(dialogs.exportSuggestions[0], QStringLiteral("Default"));
}

TEST_F(PictureExportTest, CancellingTheDialogWritesNothing) {
    dialogs.exportAnswers.push_back(std::nullopt);
    form->ExportPicture1->trigger();
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Default.gra")});
}

// A failed export names the file, leaves any old file as it was and no
// temporary file beside it.
TEST_F(PictureExportTest, AFailedExportShowsTheFileAndLeavesNothingHalfWritten) {
    const struct {
        const char* What;
        QString Name;
        std::optional<std::size_t> WriteLimit;
        QString Message;
    } cases[] = {
        {"a folder that is not there", QStringLiteral("missing/graph.png"), std::nullopt,
         QStringLiteral("Cannot create file ")},
        {"a full disk, PNG", QStringLiteral("graph.png"), 100,
         QStringLiteral("Cannot write file ")},
        {"a full disk, PDF", QStringLiteral("graph.pdf"), 0, QStringLiteral("Cannot write file ")},
        {"a full disk, TikZ", QStringLiteral("graph.tex"), 10,
         QStringLiteral("Cannot write file ")},
        {"a name of no picture format", QStringLiteral("graph.gif"), std::nullopt,
         QStringLiteral("Cannot export to ")},
    };
    const QByteArray old = "the old file";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        dialogs.errors.clear();
        const QString path = FileInFolder(c.Name);
        if (!c.Name.contains(QLatin1Char('/')))
            WriteBytes(path, old);
        SetWriteLimitForTesting(c.WriteLimit);
        dialogs.exportAnswers.push_back(TPictureExportChoice{path, 1, true});
        form->ExportPicture1->trigger();
        SetWriteLimitForTesting(std::nullopt);
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_TRUE(dialogs.errors[0].startsWith(c.Message)) << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.errors[0].contains(path)) << dialogs.errors[0].toStdString();
        if (!c.Name.contains(QLatin1Char('/'))) {
            EXPECT_EQ(ReadBytes(path), old);
        }
        QStringList files = QDir(programFolder.path()).entryList(QDir::Files);
        files.sort();
        QStringList expected{QStringLiteral("Default.gra")};
        if (!c.Name.contains(QLatin1Char('/')))
            expected << c.Name;
        expected.sort();
        EXPECT_EQ(files, expected) << "a temporary file was left behind";
        QFile::remove(path);
    }
}

// The text that pdftotext finds on a page, every run of blanks and line
// breaks made one blank, ligatures (one glyph for "ff") spelled out.
QString PageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const ToolRun text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                              number, pdf, QStringLiteral("-")});
    EXPECT_EQ(text.ExitCode, 0) << text.Out.toStdString();
    return QString::fromUtf8(text.Out).normalized(QString::NormalizationForm_KC).simplified();
}

// File > "Export run as PDF...": a page per step of the run on show.
TEST_F(PictureExportTest, TheRunsPdfHasAPagePerStepWithItsMarksAndReport) {
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("pdftoppm");
    EXPECT_FALSE(form->ExportRun1->isEnabled()) << "no run is on show";
    Graph().ClearTreeMarks();
    form->KruskalsBtn->click();
    EXPECT_TRUE(form->ExportRun1->isEnabled()) << "while the run plays";
    dialogs.timer->RunOut();
    ASSERT_TRUE(form->ExportRun1->isEnabled());
    const std::string graphBefore = Graph().SaveToBytes();
    const QImage pictureBefore = WindowPicture();

    const QString path = FileInFolder(QStringLiteral("run.pdf"));
    dialogs.runExportAnswers.push_back(path);
    form->ExportRun1->trigger();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
    EXPECT_EQ(dialogs.exportSuggestions.back(), QStringLiteral("Default-run"));
    EXPECT_EQ(Graph().SaveToBytes(), graphBefore);
    EXPECT_EQ(WindowPicture(), pictureBefore) << "the export disturbed the window";

    // Five vertices in one piece: the opening step, four tree edges, then
    // the closing lines.
    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.Out.contains("Pages:           6\n")) << info.Out.toStdString();
    const QString prefix = FileInFolder(QStringLiteral("slide"));
    ASSERT_EQ(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                   QStringLiteral("96"), path, prefix})
                  .ExitCode,
              0);
    // The opening page holds no thick entry, each tree edge's page one
    // thick entry more than the one before, the closing page none; every
    // page's report holds more lines than the page before; the last page's
    // picture is the window's.
    std::vector<int> thick;
    std::vector<int> reportInk;
    for (int page = 1; page <= 6; ++page) {
        const QImage slide(prefix + QStringLiteral("-%1.png").arg(page));
        ASSERT_FALSE(slide.isNull()) << page;
        const QImage picture = slide.copy(0, 0, DrawingAreaSize, DrawingAreaSize)
                                   .convertToFormat(QImage::Format_RGB32);
        thick.push_back(InkPixels(picture));
        reportInk.push_back(InkPixels(slide.copy(
            DrawingAreaSize + 1, 0, slide.width() - DrawingAreaSize - 1, slide.height())));
        if (page == 6) {
            EXPECT_LT(DifferingPixels(picture, WindowPicture(), 128),
                      DrawingAreaSize * DrawingAreaSize / 100);
        }
    }
    for (int page = 1; page < 6; ++page) {
        if (page < 5) {
            EXPECT_GT(thick[page], thick[page - 1]) << "page " << page + 1;
        }
        EXPECT_GT(reportInk[page], reportInk[page - 1]) << "page " << page + 1;
    }
    EXPECT_EQ(thick[5], thick[4]) << "the closing step marks nothing";
}

// Every slide has the algorithm's name for a title and its step number; the
// first is the opening step: the report's header and nothing taken.
TEST_F(PictureExportTest, TheRunsSlidesOpenWithTheHeaderAndNumberTheirSteps) {
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("pdftotext");
    struct Case {
        const char* label;
        bool reasoning;
        QPushButton* button;
        const char* title;
    };
    const Case cases[] = {
        {"Kruskal's", false, form->KruskalsBtn, "Kruskal's Algorithm"},
        {"Prim's", false, form->PrimsBtn, "Prim's Algorithm"},
        {"Kruskal's, reasoning", true, form->KruskalsBtn, "Kruskal's Algorithm"},
        {"Prim's, reasoning", true, form->PrimsBtn, "Prim's Algorithm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (form->ShowReasoning1->isChecked() != c.reasoning)
            form->ShowReasoning1->trigger();
        Graph().ClearTreeMarks();
        c.button->click();
        dialogs.timer->RunOut();
        const TRunPlayer& player = *form->Run().Player();
        const int steps = player.StepCount();
        // The report's lines at the opening step: the header alone.
        TRunPlayer opening(player.Recording());
        const QStringList header = ReportTexts(opening.Lines(), player.Recording().Header.size());

        const QString path = FileInFolder(QStringLiteral("steps.pdf"));
        dialogs.runExportAnswers.push_back(path);
        form->ExportRun1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
        const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.Out.contains(QByteArray("Pages:           ") +
                                      QByteArray::number(steps + 1) + '\n'))
            << info.Out.toStdString();
        for (int page = 1; page <= steps + 1; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const QString text = PageText(path, page);
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.title))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Step %1 of %2").arg(page - 1).arg(steps)))
                << text.toStdString();
            if (page == 1) {
                // The rule of dashes aside, which the reader may join up.
                for (const QString& line : header)
                    if (line.contains(QRegularExpression(QStringLiteral("\\w")))) {
                        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
                    }
                EXPECT_FALSE(text.contains(QStringLiteral("Connect"))) << text.toStdString();
            }
        }
        EXPECT_TRUE(PageText(path, 2).contains(QStringLiteral("Connect")))
            << "the second page shows the first step";
        QFile::remove(path);
    }
}

// Pixels of the picture near one of the reasoning view's strokes.
int StrokePixels(const QImage& picture, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) < 40 &&
                     std::abs(c.green() - colour.green()) < 40 &&
                     std::abs(c.blue() - colour.blue()) < 40;
        }
    return count;
}

// With View > "Show reasoning" on, the slides are the reasoning view's steps,
// each with the window's overlays and the sentence the panel shows; off, the
// same run's slides carry no sentence.
TEST_F(PictureExportTest, TheRunsPdfCarriesTheReasoningWhenItsViewIsOn) {
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("pdftoppm");
    REQUIRE_TOOL("pdftotext");
    Graph().ClearTreeMarks();
    form->KruskalsBtn->click();
    dialogs.timer->RunOut();
    const QString plain = FileInFolder(QStringLiteral("plain.pdf"));
    dialogs.runExportAnswers.push_back(plain);
    form->ExportRun1->trigger();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();

    form->ShowReasoning1->trigger();
    ASSERT_TRUE(form->ShowReasoning1->isChecked());
    const QString reasoned = FileInFolder(QStringLiteral("reasoned.pdf"));
    dialogs.runExportAnswers.push_back(reasoned);
    form->ExportRun1->trigger();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();

    // The window at every step of the reasoning's recording: Kruskal's looks
    // at five entries (A-B's heavier one is skipped, the other four make the
    // tree; E-C is never looked at), then closes.
    // The opening step comes first, as a page of its own.
    const int steps = form->Run().Player()->StepCount();
    ASSERT_EQ(steps, 6);
    const int pages = steps + 1;
    std::vector<QString> sentences;
    std::vector<QImage> pictures;
    form->PlayerCommand(TRunCommand::ToStart);
    for (int position = 0; position <= steps; ++position) {
        if (position > 0)
            form->PlayerCommand(TRunCommand::StepForward);
        ASSERT_EQ(form->Run().Player()->Position(), position);
        sentences.push_back(form->ReasoningPanel->Sentence->text().simplified());
        pictures.push_back(WindowPicture());
    }

    const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {reasoned});
    EXPECT_TRUE(info.Out.contains(QByteArray("Pages:           ") + QByteArray::number(pages)))
        << info.Out.toStdString();
    const QString prefix = FileInFolder(QStringLiteral("slide"));
    ASSERT_EQ(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                   QStringLiteral("96"), reasoned, prefix})
                  .ExitCode,
              0);
    const QColor strokes[] = {reasoning_colours::BluishGreen, reasoning_colours::Vermillion,
                              reasoning_colours::Blue};
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const QString& sentence = sentences[static_cast<std::size_t>(page - 1)];
        if (page > 1) {
            ASSERT_FALSE(sentence.isEmpty());
        }
        const QString text = PageText(reasoned, page);
        EXPECT_TRUE(text.contains(sentence))
            << "the sentence \"" << sentence.toStdString() << "\" is not on the page:\n"
            << text.toStdString();
        if (page < pages && sentences[static_cast<std::size_t>(page)] != sentence) {
            EXPECT_FALSE(text.contains(sentences[static_cast<std::size_t>(page)]))
                << "the next step's sentence too";
        }

        const QImage slide(prefix + QStringLiteral("-%1.png").arg(page));
        ASSERT_FALSE(slide.isNull());
        EXPECT_GT(slide.height(), DrawingAreaSize) << "no room under the picture";
        const QImage picture = slide.copy(0, 0, DrawingAreaSize, DrawingAreaSize)
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage& window = pictures[static_cast<std::size_t>(page - 1)];
        EXPECT_LT(DifferingPixels(picture, window, 128), DrawingAreaSize * DrawingAreaSize / 100);
        // The overlays' strokes, as many as the window shows, give or take
        // the renderer's smoothing of their edges.
        for (const QColor& stroke : strokes) {
            const int inWindow = StrokePixels(window, stroke);
            const int onPage = StrokePixels(picture, stroke);
            EXPECT_LE(std::abs(onPage - inWindow), 50 + inWindow / 4)
                << stroke.name().toStdString() << ": " << onPage << " on the page, " << inWindow
                << " in the window";
        }
    }
    EXPECT_GT(StrokePixels(pictures[1], reasoning_colours::BluishGreen), 300)
        << "the first step draws no taken entry";

    // Off: the opening page, one page per tree edge and the closing one, as
    // high as the picture, and no sentence on any of them.
    const ToolRun plainInfo = RunTool(QStringLiteral("pdfinfo"), {plain});
    EXPECT_TRUE(plainInfo.Out.contains("Pages:           6\n")) << plainInfo.Out.toStdString();
    EXPECT_TRUE(plainInfo.Out.contains("Page size:       554 x 289 pts"))
        << plainInfo.Out.toStdString();
    for (int page = 1; page <= 6; ++page) {
        const QString text = PageText(plain, page);
        for (const QString& sentence : sentences)
            if (!sentence.isEmpty()) {
                EXPECT_FALSE(text.contains(sentence.left(20)))
                    << page << ": " << text.toStdString();
            }
    }
}

// Compiles the TikZ document in the folder; the page at 96 dpi, or a null
// image (with a failure) when pdflatex refuses it.
QImage CompileTikz(const QString& folder, const std::string& document) {
    const QString tex = folder + QStringLiteral("/picture.tex");
    WriteBytes(tex, QByteArray::fromStdString(document));
    const ToolRun latex =
        RunTool(QStringLiteral("pdflatex"),
                {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"), tex},
                folder);
    if (latex.ExitCode != 0) {
        ADD_FAILURE() << "pdflatex failed:\n" << latex.Out.toStdString();
        return {};
    }
    const QString png = folder + QStringLiteral("/page");
    EXPECT_EQ(RunTool(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                       QStringLiteral("-singlefile"), folder + QStringLiteral("/picture.pdf"), png})
                  .ExitCode,
              0);
    return QImage(png + QStringLiteral(".png"));
}

// The TikZ text, compiled by pdflatex and looked at on the page.
class TikzExport : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // A failed compilation keeps its folder, with the log, for a look.
    void TearDown() override {
        if (HasFailure()) {
            folder.setAutoRemove(false);
            std::cerr << "LaTeX files kept in " << folder.path().toStdString() << "\n";
        }
    }

    QImage Compile(const std::string& document) { return CompileTikz(folder.path(), document); }

    static int Occurrences(const std::string& text, const std::string& what) {
        int count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++count;
        return count;
    }
};

// Names that LaTeX reads as commands, a blank, Latin-1 letters, control
// codes; a negative weight, an entry each way, a tree entry, and a vertex far
// outside the drawing area (beyond what TeX can measure).
const char* const AwkwardNames[] = {"#", "$", "%", "&", "\\",   "^",    "_",    "{",    "}",
                                    "~", " ", "<", "|", "\xE9", "\xFF", "\x07", "\x85", "Z"};

void BuildAwkwardGraph(TGraphList& graph) {
    int i = 0;
    for (const char* name : AwkwardNames) {
        graph.AddNode(name, 30 + (i % 6) * 60, 40 + (i / 6) * 120);
        ++i;
    }
    graph.AddNode("\xFE", 2000000000, -2000000000);
    auto node = [&](const char* name) {
        int index = -1;
        EXPECT_TRUE(graph.Find(name, index)) << name;
        return graph.Node(index);
    };
    graph.SortAndIndex();
    graph.AddEdge(node("#"), node("$"), -3);
    graph.AddEdge(node("$"), node("#"), 4);
    graph.AddEdge(node("$"), node("{"), 2147483646);
    graph.AddEdge(node("{"), node("\xFE"), 9);
    graph.AddEdge(node("\xE9"), node("\xFF"), 1);
    node("\xE9")->Edges[0].InTree = 1;
}

// Rows of grey across the line, in the column x from y - 6 to y + 6.
int LineRows(const QImage& page, int x, int y) {
    int rows = 0;
    for (int row = y - 6; row <= y + 6; ++row)
        rows += qGray(page.pixel(x, row)) < 200;
    return rows;
}

TEST_F(TikzExport, AStandaloneDocumentCompilesAndShowsTheVertices) {
    REQUIRE_TOOL("pdflatex");
    REQUIRE_TOOL("pdftoppm");
    TGraphList graph;
    BuildAwkwardGraph(graph);
    const std::string text = TikzPicture(graph, 10, true);
    // A node per vertex inside the box TeX can hold, an edge per entry that
    // crosses it, one of them thick.
    EXPECT_EQ(Occurrences(text, "\\node[vertex]"), graph.Count() - 1);
    EXPECT_EQ(Occurrences(text, "\\draw[edge]"), 4);
    EXPECT_EQ(Occurrences(text, "\\draw[tree]"), 1);
    EXPECT_NE(text.find("{-3}"), std::string::npos);
    EXPECT_NE(text.find("(30,-40)"), std::string::npos) << "y is not flipped";

    const QImage page = Compile(text);
    ASSERT_FALSE(page.isNull());
    // The page is the drawing area, to the rounding of its 288.75 pt.
    EXPECT_LE(std::abs(page.width() - DrawingAreaSize), 1) << page.width();
    EXPECT_LE(std::abs(page.height() - DrawingAreaSize), 1) << page.height();
    for (int k = 0; k < graph.Count(); ++k) {
        const TNode& v = *graph.Node(k);
        const auto first = static_cast<unsigned char>(graph.Get(k)[0]);
        // Control codes are spelled out, so their discs are wider.
        if (v.X > DrawingAreaSize || first < 0x20 || (first >= 0x7F && first < 0xA0))
            continue;
        EXPECT_TRUE(InkNear(page, QPoint(v.X + 10, v.Y))) << "no ring right of " << k;
        EXPECT_TRUE(InkNear(page, QPoint(v.X, v.Y - 10))) << "no ring above " << k;
    }
    // The tree entry (\xE9 to \xFF) is wider than the thin one from "#" to
    // "$"; both run across, and are measured a quarter of the way along.
    auto quarter = [&](const char* from, const char* to) {
        int a = -1, b = -1;
        EXPECT_TRUE(graph.Find(from, a) && graph.Find(to, b));
        const TNode& p = *graph.Node(a);
        const TNode& q = *graph.Node(b);
        EXPECT_EQ(p.Y, q.Y);
        return LineRows(page, (3 * p.X + q.X) / 4, p.Y);
    };
    EXPECT_GE(quarter("\xE9", "\xFF"), 3);
    EXPECT_LE(quarter("#", "$"), 2);
    EXPECT_GE(quarter("#", "$"), 1);
}

TEST_F(TikzExport, ThePictureAlonePastesIntoADocument) {
    REQUIRE_TOOL("pdflatex");
    REQUIRE_TOOL("pdftoppm");
    TGraphList graph;
    BuildAwkwardGraph(graph);
    const std::string picture = TikzPicture(graph, 10, false);
    EXPECT_EQ(picture.find("\\documentclass"), std::string::npos);
    EXPECT_EQ(picture.find("\\begin{document}"), std::string::npos);
    EXPECT_NE(picture.find("\\begin{tikzpicture}"), std::string::npos);
    const QImage page = Compile("\\documentclass{article}\n\\usepackage[T1]{fontenc}\n"
                                "\\usepackage{lmodern}\n\\usepackage{tikz}\n"
                                "\\begin{document}\nA figure:\n\n" +
                                picture + "\n\\end{document}\n");
    EXPECT_FALSE(page.isNull());
}

// Rows across the line in the column x from y - 6 to y + 6 that stand off
// the ground's grey.
int RowsOffGround(const QImage& page, int x, int y, int ground) {
    int rows = 0;
    for (int row = y - 6; row <= y + 6; ++row)
        rows += std::abs(qGray(page.pixel(x, row)) - ground) > 60;
    return rows;
}

// In a theme other than Classic the TikZ picture is drawn in the theme,
// overlay and all, and compiles; Classic's is the picture without a theme,
// byte for byte.
TEST_F(TikzExport, ThePictureFollowsTheTheme) {
    REQUIRE_TOOL("pdflatex");
    REQUIRE_TOOL("pdftoppm");
    // A tree entry A-B across the area, measured near A (away from its
    // weight); the overlay takes
    // C-A and rejects B-C.
    TGraphList graph;
    graph.AddNode("A", 60, 200);
    graph.AddNode("B", 300, 200);
    graph.AddNode("C", 180, 60);
    graph.SortAndIndex();
    graph.AddEdge(graph.Node(0), graph.Node(1), 5);
    graph.AddEdge(graph.Node(1), graph.Node(2), 7);
    graph.AddEdge(graph.Node(2), graph.Node(0), 3);
    graph.Node(0)->Edges[0].InTree = 1;
    TReasoningFrame frame;
    frame.Groups = {0, -1, 0};
    frame.Edges = {{{2, 0}, TEdgeRole::Taken}, {{1, 0}, TEdgeRole::Rejected}};
    const std::string classic = TikzPicture(graph, 10, true, &frame);

    const struct {
        TThemeKind Kind;
        int Ground;      // the page's grey away from the drawing
        int TreeRows;    // at least this wide, the tree's line
        bool TreeDashed; // the tree's line with gaps along it
        bool BlackAndWhite;
        bool DarkTints; // the overlay's weight boxes dark
        const char* Font;
    } cases[] = {
        {TThemeKind::Projector, 255, 5, false, false, false, "\\bfseries\\fontsize{12}"},
        {TThemeKind::Dark, 30, 3, false, false, true, "\\footnotesize"},
        {TThemeKind::HighContrast, 255, 4, true, true, false, "\\bfseries\\fontsize{11}"},
    };
    const TPictureTheme plain = PictureTheme(TThemeKind::Classic);
    EXPECT_EQ(TikzPicture(graph, 10, true, &frame, {}, &plain), classic);
    for (const auto& c : cases) {
        const TPictureTheme theme = PictureTheme(c.Kind);
        SCOPED_TRACE(ThemeKey(c.Kind).toStdString());
        const std::string text = TikzPicture(graph, 10, true, &frame, {}, &theme);
        EXPECT_NE(text, classic);
        EXPECT_NE(text.find(c.Font), std::string::npos) << text;
        static const QRegularExpression rgb(
            QStringLiteral("rgb,255:red,(\\d+);green,(\\d+);blue,(\\d+)"));
        bool onlyBlackAndWhite = true;
        for (const QRegularExpressionMatch& m : rgb.globalMatch(QString::fromStdString(text))) {
            const QColor colour(m.captured(1).toInt(), m.captured(2).toInt(),
                                m.captured(3).toInt());
            onlyBlackAndWhite = onlyBlackAndWhite && (colour == Qt::black || colour == Qt::white);
        }
        EXPECT_EQ(onlyBlackAndWhite, c.BlackAndWhite) << text;
        static const QRegularExpression tint(
            QStringLiteral("node\\[weight,fill=\\{rgb,255:red,(\\d+);green,(\\d+);blue,(\\d+)\\}"));
        int tints = 0;
        for (const QRegularExpressionMatch& m : tint.globalMatch(QString::fromStdString(text))) {
            ++tints;
            const int grey =
                qGray(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            EXPECT_EQ(grey < 100, c.DarkTints) << grey;
        }
        EXPECT_EQ(tints, 2) << "the overlay's weights";

        const QImage page = Compile(text);
        ASSERT_FALSE(page.isNull());
        EXPECT_LE(std::abs(qGray(page.pixel(3, 3)) - c.Ground), 2) << qGray(page.pixel(3, 3));
        EXPECT_GE(RowsOffGround(page, 75, 200, c.Ground), c.TreeRows);
        // Along the tree's line: ink, and with dashes gaps between.
        int changes = 0;
        bool inked = true;
        for (int x = 80; x <= 150; ++x) {
            const bool ink = std::abs(qGray(page.pixel(x, 200)) - c.Ground) > 60;
            changes += ink != inked;
            inked = ink;
        }
        EXPECT_EQ(changes >= 4, c.TreeDashed) << changes;
        if (c.Kind == TThemeKind::Dark) {
            EXPECT_GT(qGray(page.pixel(75, 200)), 150) << "the tree's line is not light";
        }
    }
}

TEST_F(PictureExportTest, TheWindowsTikzIsTheGraphWithItsTreeMarks) {
    const QString path = Export(QStringLiteral("graph.tex"), 1, false);
    const std::string text = ReadBytes(path).toStdString();
    EXPECT_EQ(text, TikzPicture(Graph(), NodeRadius, false));
    EXPECT_NE(text.find("\\draw[tree] (60,-70) -- (190,-45);"), std::string::npos) << text;
}

// With the reasoning view on, the TikZ picture carries the view's marks as
// the window shows them at each step: compiled, the strokes of each colour
// are about as many as the window's; off, the text is the plain picture's.
TEST_F(PictureExportTest, TheTikzCarriesTheReasoningOverlayWhenItsViewIsOn) {
    REQUIRE_TOOL("pdflatex");
    REQUIRE_TOOL("pdftoppm");
    struct Case {
        const char* label;
        QPushButton* button;
    };
    const Case cases[] = {{"Kruskal's", form->KruskalsBtn}, {"Prim's", form->PrimsBtn}};
    const QColor strokes[] = {reasoning_colours::BluishGreen, reasoning_colours::Vermillion,
                              reasoning_colours::Blue, reasoning_colours::Orange};
    QTemporaryDir latex;
    ASSERT_TRUE(latex.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!form->ShowReasoning1->isChecked())
            form->ShowReasoning1->trigger();
        Graph().ClearTreeMarks();
        c.button->click();
        dialogs.timer->RunOut();
        const int steps = form->Run().Player()->StepCount();
        form->PlayerCommand(TRunCommand::ToStart);
        int coloured = 0;
        for (int position = 1; position <= steps; ++position) {
            SCOPED_TRACE("position " + std::to_string(position));
            form->PlayerCommand(TRunCommand::StepForward);
            const std::string text = ReadBytes(Export(QStringLiteral("view.tex"))).toStdString();
            EXPECT_NE(text, TikzPicture(Graph(), NodeRadius, true));
            const QImage page = CompileTikz(latex.path(), text);
            ASSERT_FALSE(page.isNull());
            const QImage picture = page.copy(0, 0, DrawingAreaSize, DrawingAreaSize)
                                       .convertToFormat(QImage::Format_RGB32);
            const QImage window = WindowPicture();
            for (const QColor& stroke : strokes) {
                const int inWindow = StrokePixels(window, stroke);
                const int onPage = StrokePixels(picture, stroke);
                coloured += inWindow;
                EXPECT_LE(std::abs(onPage - inWindow), 60 + inWindow / 4)
                    << stroke.name().toStdString() << ": " << onPage << " on the page, " << inWindow
                    << " in the window";
            }
        }
        EXPECT_GT(coloured, 1000) << "the run drew hardly any marks to compare";
        // Off again: the plain picture, with the run's tree marks.
        form->ShowReasoning1->trigger();
        EXPECT_EQ(ReadBytes(Export(QStringLiteral("plain.tex"))).toStdString(),
                  TikzPicture(Graph(), NodeRadius, true));
    }
}

// quillet-mst --picture writes what the window's export writes, with no
// marks, and needs no display.
class PictureCli : public FileWindowTest {
protected:
    ToolRun RunMst(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUILLET_MST_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError()};
    }
};

TEST_F(PictureCli, WritesEachFormatAsTheWindowExportsIt) {
    StartWithDefault(Vertices, Edges);
    const QString graph = DefaultFile();
    for (const char* name : {"cli.png", "cli.svg", "cli.pdf", "cli.tex"}) {
        SCOPED_TRACE(name);
        const QString out = FileInFolder(QString::fromLatin1(name));
        const ToolRun run = RunMst({QStringLiteral("--picture"), graph, out});
        ASSERT_EQ(run.ExitCode, 0) << run.Out.toStdString();
        ASSERT_TRUE(QFile::exists(out));
    }
    EXPECT_EQ(QImage(FileInFolder(QStringLiteral("cli.png"))).convertToFormat(QImage::Format_RGB32),
              Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_LT(DifferingPixels(Rendered(ReadBytes(FileInFolder(QStringLiteral("cli.svg")))),
                              Picture().convertToFormat(QImage::Format_RGB32), 128),
              DrawingAreaSize * DrawingAreaSize / 100);
    EXPECT_EQ(ReadBytes(FileInFolder(QStringLiteral("cli.tex"))).toStdString(),
              TikzPicture(Graph(), NodeRadius, true));
}

TEST_F(PictureCli, RefusesWhatItCannotWrite) {
    WriteGraphFile(DefaultFile(), Vertices, Edges);
    const struct {
        const char* What;
        QStringList Arguments;
        int ExitCode;
        QString Message;
    } cases[] = {
        {"an unknown extension",
         {QStringLiteral("--picture"), DefaultFile(), FileInFolder("a.gif")},
         2,
         QStringLiteral("Usage:")},
        {"a graph file that is not there",
         {QStringLiteral("--picture"), FileInFolder("none.gra"), FileInFolder("a.png")},
         1,
         QStringLiteral("Cannot open file ")},
        {"a folder that is not there",
         {QStringLiteral("--picture"), DefaultFile(), FileInFolder("no/a.png")},
         1,
         QStringLiteral("Cannot create file ")},
        {"no output", {QStringLiteral("--picture"), DefaultFile()}, 2, QStringLiteral("Usage:")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const ToolRun run = RunMst(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_TRUE(QString::fromUtf8(run.Out).contains(c.Message)) << run.Out.toStdString();
        EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("Default.gra")});
    }
}

// A theme other than Classic on show: the picture exports follow it unless
// the dialog's choice of Classic is taken, and then they are byte for byte
// the export made with Classic on show. With Classic on show the dialog
// offers no choice.
TEST_F(PictureExportTest, AnExportInClassicUnderAnotherThemeIsTheClassicExport) {
    const struct { const char* Name; } formats[] = {{"graph.png"}, {"graph.svg"}, {"graph.tex"}};
    std::vector<QByteArray> classic;
    for (const auto& f : formats) {
        classic.push_back(ReadBytes(Export(QString::fromLatin1(f.Name))));
        EXPECT_FALSE(dialogs.classicOffered.back()) << f.Name;
    }
    for (QAction* theme : {form->ThemeProjector1, form->ThemeDark1, form->ThemeHighContrast1}) {
        theme->trigger();
        SCOPED_TRACE(theme->text().toStdString());
        for (std::size_t i = 0; i < std::size(formats); ++i) {
            const QString name = QString::fromLatin1(formats[i].Name);
            const QByteArray themed = ReadBytes(Export(QStringLiteral("themed-") + name));
            EXPECT_TRUE(dialogs.classicOffered.back()) << formats[i].Name;
            EXPECT_NE(themed, classic[i]) << formats[i].Name << " did not follow the theme";
            const QString path = FileInFolder(QStringLiteral("classic-") + name);
            dialogs.exportAnswers.push_back(TPictureExportChoice{path, 1, true, true});
            form->ExportPicture1->trigger();
            ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
            EXPECT_EQ(ReadBytes(path), classic[i]) << formats[i].Name;
        }
        EXPECT_EQ(QImage(FileInFolder(QStringLiteral("themed-graph.png")))
                      .convertToFormat(QImage::Format_RGB32),
                  WindowPicture())
            << "the themed PNG is not the window's picture";
    }
}

// The run's slides follow the theme on show, or Classic when the dialog says
// so: then every page is the page made with Classic on show.
TEST_F(PictureExportTest, TheRunsSlidesFollowTheThemeOrClassicWhenAsked) {
    REQUIRE_TOOL("pdftoppm");
    Graph().ClearTreeMarks();
    form->ShowReasoning1->trigger();
    form->KruskalsBtn->click();
    dialogs.timer->RunOut();
    ASSERT_TRUE(form->ExportRun1->isEnabled());
    const auto pages = [&](const QString& name, bool classic) {
        const QString path = FileInFolder(name + QStringLiteral(".pdf"));
        dialogs.runExportAnswers.push_back(TRunExportChoice(path, classic));
        form->ExportRun1->trigger();
        EXPECT_TRUE(dialogs.errors.empty());
        const QString prefix = FileInFolder(name);
        EXPECT_EQ(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("96"), path, prefix})
                      .ExitCode,
                  0);
        std::vector<QImage> images;
        for (int page = 1;; ++page) {
            const QImage slide(prefix + QStringLiteral("-%1.png").arg(page));
            if (slide.isNull())
                break;
            images.push_back(slide.convertToFormat(QImage::Format_RGB32));
        }
        return images;
    };
    const std::vector<QImage> classic = pages(QStringLiteral("classic"), false);
    EXPECT_FALSE(dialogs.classicOffered.back());
    ASSERT_EQ(classic.size(), 7u);
    form->ThemeDark1->trigger();
    const std::vector<QImage> dark = pages(QStringLiteral("dark"), false);
    EXPECT_TRUE(dialogs.classicOffered.back());
    ASSERT_EQ(dark.size(), classic.size());
    for (const QImage& page : dark) {
        EXPECT_EQ(qGray(page.pixel(3, 3)), qGray(0x1E1E1E)) << "a slide's picture is not dark";
        EXPECT_EQ(qGray(page.pixel(page.width() - 3, 3)), 255) << "the report's side is not white";
    }
    const std::vector<QImage> asked = pages(QStringLiteral("asked"), true);
    ASSERT_EQ(asked.size(), classic.size());
    for (std::size_t i = 0; i < classic.size(); ++i)
        EXPECT_EQ(asked[i], classic[i]) << "page " << i + 1;
}

// A PDF's bytes but for the second it was made at.
QByteArray Undated(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

// A large graph's picture is painted off the window's thread from copies of
// what it shows: the very file that the window's thread writes, in every
// format, with tree marks, the reasoning's overlay mid-run, the entries that
// differ drawn dashed, a theme, and Classic under a theme.
TEST_F(PictureExportTest, ALargePictureIsPaintedOffTheWindowsThreadAlike) {
    // Kruskal's and Prim's trees differ in one entry of equal weight.
    form.reset();
    StartWithDefault({{"A", 60, 70}, {"B", 300, 60}, {"C", 310, 300}, {"D", 80, 290}},
                     {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    struct Case {
        const char* Name;
        std::function<void()> Set;
        bool Classic = false;
    };
    const Case cases[] = {
        {"tree marks",
         [&] {
             form->KruskalsBtn->click();
             dialogs.timer->RunOut();
         }},
        {"overlay mid-run",
         [&] {
             form->ShowReasoning1->trigger();
             form->KruskalsBtn->click();
             form->PlayerCommand(TRunCommand::ToStart);
             form->PlayerCommand(TRunCommand::StepForward);
             form->PlayerCommand(TRunCommand::StepForward);
         }},
        {"dashed difference",
         [&] {
             form->PlayerCommand(TRunCommand::ToEnd);
             form->ShowReasoning1->trigger();
             form->KruskalsBtn->click();
             dialogs.timer->RunOut();
             form->PrimsBtn->click();
             dialogs.timer->RunOut();
             ASSERT_TRUE(form->TiesPanel1->DifferenceBtn->isEnabled());
             form->TiesPanel1->DifferenceBtn->click();
             ASSERT_FALSE(form->TiesPanel1->DashedEntries().empty());
         }},
        {"dark theme", [&] { form->ThemeDark1->trigger(); }},
        {"classic under the theme", [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Set();
        for (const char* extension : {"png", "svg", "pdf", "tex"}) {
            SCOPED_TRACE(extension);
            const auto exported = [&](const QString& name, std::uint64_t items) {
                const QString path = FileInFolder(name + QLatin1Char('.') + extension);
                Probe().Files().LongWorkPictureItems = items;
                dialogs.exportAnswers.push_back(TPictureExportChoice{path, 1, true, c.Classic});
                form->ExportPicture1->trigger();
                EXPECT_TRUE(dialogs.errors.empty());
                return Undated(ReadBytes(path));
            };
            const QByteArray here = exported(QStringLiteral("here"), 1u << 30);
            const std::size_t views = dialogs.progressViews.size();
            const QByteArray worker = exported(QStringLiteral("worker"), 0);
            EXPECT_EQ(dialogs.progressViews.size(), views + 1) << "not painted by a job";
            EXPECT_FALSE(here.isEmpty());
            EXPECT_EQ(worker, here);
        }
    }
}

// Cancelled, the picture's job writes nothing: cancelled before it starts,
// or while it paints (after which it may be left to end on its own). The
// folder, the graph and the unsaved mark stay as they were.
TEST_F(PictureExportTest, ACancelledLargePictureWritesNothing) {
    // 5000 vertices and 15000 entries: painted in far more than 5 ms.
    std::vector<VertexAt> vertices;
    std::vector<EdgeOf> edges;
    for (int i = 0; i < 5000; ++i)
        vertices.push_back({std::to_string(10000 + i), 10 + i % 360, 10 + i / 14});
    for (int i = 0; i < 5000; ++i)
        for (const int step : {1, 7, 61})
            edges.push_back({i, (i + step) % 5000, i % 9});
    form.reset();
    StartWithDefault(vertices, edges);
    const QString path = FileInFolder(QStringLiteral("picture.png"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    const auto folder = [&] {
        std::map<QString, QByteArray> contents;
        for (const QFileInfo& info : QDir(FolderPath()).entryInfoList(QDir::Files | QDir::Hidden))
            contents[info.fileName()] = ReadBytes(info.filePath());
        return contents;
    };
    const auto before = folder();
    const std::string graph = Graph().SaveToBytes();
    const bool modified = Probe().Modified();
    Probe().Files().LongWorkTiming = {0, 5};
    for (const bool atShow : {true, false}) {
        SCOPED_TRACE(atShow ? "at show" : "at the first update");
        dialogs.progressScript = [atShow](ScriptedProgress& view) {
            view.cancelOnShow = atShow;
            view.onUpdate = [&view, atShow] {
                if (!atShow)
                    view.Cancel();
            };
        };
        dialogs.exportAnswers.push_back(TPictureExportChoice{path});
        form->ExportPicture1->trigger();
        ASSERT_FALSE(dialogs.progressViews.empty());
        EXPECT_EQ(dialogs.progressViews.back()->closes, 1);
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(folder(), before);
        EXPECT_EQ(Graph().SaveToBytes(), graph);
        EXPECT_EQ(Probe().Modified(), modified);
    }
    // Left to end, a cancelled job still writes nothing once it has.
    WaitForLeftJobs();
    EXPECT_EQ(folder(), before);
}

} // namespace
