/*
 * Exercises a memo control through real Qt widgets: how its text and lines round-trip, how it
 * scrolls, wraps and keeps margins, and how margin setting and paragraph reflow act on it. The
 * fixture gives each of its tests a fresh memo with a client area of 300 by 400, and its helpers
 * turn viewport coordinates into client ones so that carets can be held against the formatting
 * rectangle. Tests that measure scrolling or layout show the memo and let events run first.
 * Further tests pass other widgets to the reflow function. The main function creates the
 * application object before a test runs, because widgets cannot exist without it.
 */
#include "Platform/TMemo.h"
#include "Utility/UTextPanel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must live in the
// namespace of the Qt types, which is the global one unless Qt was built with its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

namespace {

// CR and LF made visible in failure messages.
std::string Visible(const QString& text) {
    // The two replacements can run in either order, since neither marker contains a CR or LF
    // itself.
    QString out = text;
    out.replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
    out.replace(QLatin1Char('\n'), QStringLiteral("<LF>"));
    return out.toStdString();
}

// A long paragraph that wraps several times in a memo 300 pixels wide.
const QString LongParagraph = QStringLiteral(
    "A spanning tree of a connected graph joins every vertex with the fewest edges, and a "
    "minimal one does so with the least total weight. Kruskal's algorithm takes the edges "
    "from the lightest up and keeps each one that joins two separate trees.");

class MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetClientSize(QSize(300, 400));
        // A fatal failure in SetUp keeps the test body from running, so the numbers in the tests
        // can rely on this client area.
        ASSERT_EQ(memo.ClientRect(), QRect(0, 0, 300, 400));
    }

    // Sizes the memo so that its client area has the given size.
    void SetClientSize(QSize client) {
        // The difference between the outer size and the contents rectangle is the frame, which is
        // added back. With a frame of one pixel on each side, a client area of 300 by 400 needs a
        // memo of 302 by 402.
        memo.resize(client + (memo.size() - memo.contentsRect().size()));
    }

    void ShowMemo() {
        memo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
        // Handles the layout and resize events still queued once the window is exposed, so that
        // geometry read afterwards is settled.
        QApplication::processEvents();
    }

    // The caret rectangle at a text position, in client coordinates.
    QRect CaretRectInClient(int position) const {
        QTextCursor cursor(memo.document());
        cursor.setPosition(position);
        // cursorRect answers in viewport coordinates. The shift below adds the viewport's place in
        // the memo and takes off the frame: a viewport at (11, 11) behind a one-pixel frame moves
        // the caret by (10, 10).
        const QRect inViewport = memo.cursorRect(cursor);
        return inViewport.translated(memo.viewport()->mapTo(&memo, QPoint(0, 0)) -
                                     memo.contentsRect().topLeft());
    }

    QRect ViewportInClient() const {
        return memo.viewport()->geometry().translated(-memo.contentsRect().topLeft());
    }

    TMemo memo;
};

TEST_F(MemoTest, TextComesBackWithCrLfBreaks) {
    struct Case {
        QString in;
        QString text;
        QStringList lines;
    };
    // A break ends a line rather than separating two, so "one\r\n" is one line, a lone "\r\n" is
    // one empty line and empty text has no lines. A lone CR or LF counts as a break as well and
    // comes back as CR LF.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"one", "one", {"one"}},
        {"one\r\ntwo", "one\r\ntwo", {"one", "two"}},
        {"one\r\n", "one\r\n", {"one"}},
        {"one\r\n\r\n", "one\r\n\r\n", {"one", ""}},
        {"\r\n", "\r\n", {""}},
        {"\r\n\r\n", "\r\n\r\n", {"", ""}},
        {"a\r\n\r\nb", "a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb", "a\r\nb", {"a", "b"}},
        {"a\rb", "a\r\nb", {"a", "b"}},
        {"a\r\rb", "a\r\n\r\nb", {"a", "", "b"}},
        {" lead\ttab trail ", " lead\ttab trail ", {" lead\ttab trail "}},
        {QString::fromUtf8("caf\xc3\xa9"),
         QString::fromUtf8("caf\xc3\xa9"),
         {QString::fromUtf8("caf\xc3\xa9")}},
    };
    for (const auto& c : cases) {
        memo.SetText(c.in);
        EXPECT_EQ(memo.Text(), c.text) << Visible(c.in);
        EXPECT_EQ(memo.Lines(), c.lines) << Visible(c.in);
    }
}

TEST_F(MemoTest, ClearEmptiesTheMemo) {
    memo.SetText("one\r\ntwo");
    memo.Clear();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_TRUE(memo.Lines().isEmpty());
}

TEST_F(MemoTest, AppendLineAddsALineAtTheEnd) {
    struct Case {
        QString initial;
        QStringList appended;
        QString text;
        QStringList lines;
    };
    // Each appended line gets its own closing break. Text that does not end in a break is closed
    // first, so "x" and "x\r\n" both become "x\r\nb\r\n", while an empty line already there is
    // kept.
    const std::vector<Case> cases = {
        {"", {"a"}, "a\r\n", {"a"}},
        {"", {"a", "b"}, "a\r\nb\r\n", {"a", "b"}},
        {"x", {"b"}, "x\r\nb\r\n", {"x", "b"}},
        {"x\r\n", {"b"}, "x\r\nb\r\n", {"x", "b"}},
        {"x\r\n\r\n", {"b"}, "x\r\n\r\nb\r\n", {"x", "", "b"}},
        {"", {"", "b"}, "\r\nb\r\n", {"", "b"}},
        {"", {"a", "", ""}, "a\r\n\r\n\r\n", {"a", "", ""}},
    };
    for (const auto& c : cases) {
        memo.SetText(c.initial);
        for (const auto& line : c.appended)
            memo.AppendLine(line);
        EXPECT_EQ(Visible(memo.Text()), Visible(c.text)) << Visible(c.initial);
        EXPECT_EQ(memo.Lines(), c.lines) << Visible(c.initial);
    }
}

TEST_F(MemoTest, AppendLineKeepsTheEndInView) {
    // A height of 80 pixels is far too small for a hundred lines, which gives the scroll bar a
    // range to move in.
    SetClientSize(QSize(200, 80));
    ShowMemo();
    QScrollBar* bar = memo.verticalScrollBar();
    for (int i = 0; i < 100; ++i)
        memo.AppendLine(QStringLiteral("line %1").arg(i));
    QApplication::processEvents();
    // Without a range the next check would hold trivially, as value and maximum would both be 0.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(memo.textCursor().atEnd());

    // Scrolled away by the user, the next line brings the end back.
    bar->setValue(0);
    memo.AppendLine("last");
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    // The appended line ends in a break, so the document's last block is empty and "last" stands
    // in the one before it.
    const QTextBlock last = memo.document()->lastBlock().previous();
    ASSERT_EQ(last.text(), "last");
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect(QTextCursor(last))));
}

TEST_F(MemoTest, SetLinesGivesWhatAppendingEachLineGives) {
    const std::vector<QStringList> cases = {
        {}, {"a"}, {"a", "b"}, {"", "b"}, {"a", "", ""}, {""}, {"x y", "  z  "},
    };
    // A second memo, filled line by line, is the reference that SetLines must match.
    TMemo appended;
    for (const QStringList& lines : cases) {
        // Runs each list over an empty memo and over old text, to show that SetLines replaces what
        // was there instead of adding to it.
        for (const QString& initial : {QString(), QStringLiteral("old\r\ntext")}) {
            appended.SetText(initial);
            appended.Clear();
            for (const QString& line : lines)
                appended.AppendLine(line);
            memo.SetText(initial);
            memo.SetLines(lines);
            EXPECT_EQ(Visible(memo.Text()), Visible(appended.Text())) << Visible(lines.join('|'));
            // The lists {} and {""} must stay distinct: the first gives no text, the second a
            // single break.
            EXPECT_EQ(memo.Lines(), lines);
            EXPECT_TRUE(memo.textCursor().atEnd());
        }
    }
}

TEST_F(MemoTest, SetLinesKeepsTheEndInView) {
    SetClientSize(QSize(200, 80));
    ShowMemo();
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("line %1").arg(i);
    memo.SetLines(lines);
    QApplication::processEvents();
    QScrollBar* bar = memo.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(MemoTest, WordWrapDecidesWhetherLongLinesWrap) {
    ShowMemo();
    EXPECT_TRUE(memo.WordWrap());
    memo.SetText(LongParagraph);
    // The line count of a block is valid only after layout, so pending events are run and the
    // layout is asked for the block before counting.
    const auto lineCount = [&] {
        QApplication::processEvents();
        const QTextBlock block = memo.document()->firstBlock();
        memo.document()->documentLayout()->blockBoundingRect(block); // lays the block out
        return block.layout()->lineCount();
    };
    EXPECT_GT(lineCount(), 1);
    memo.SetWordWrap(false);
    EXPECT_FALSE(memo.WordWrap());
    // The paragraph holds no breaks and is a single block, so with wrapping off it must be exactly
    // one line.
    EXPECT_EQ(lineCount(), 1);
    memo.SetWordWrap(true);
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_GT(lineCount(), 1);
}

TEST_F(MemoTest, FormattingRectIsTheClientAreaUntilSet) {
    EXPECT_EQ(memo.FormattingRect(), memo.ClientRect());
    memo.SetFormattingRect(QRect(10, 20, 250, 300));
    EXPECT_EQ(memo.FormattingRect(), QRect(10, 20, 250, 300));
    EXPECT_EQ(memo.ClientRect(), QRect(0, 0, 300, 400));
    // What lies beyond the client area is clipped.
    memo.SetFormattingRect(QRect(-5, -5, 400, 500));
    // The rectangle just set reaches from -5 to 395 across and from -5 to 495 down, so clipping
    // leaves the whole client area.
    EXPECT_EQ(memo.FormattingRect(), memo.ClientRect());
}

// A margin of -1 gives the same edge as 0. For 20, -1, 5, 30 the rectangle starts at (20, 0) and
// measures 300 - 20 - 5 = 275 by 400 - 30 = 370.
TEST_F(MemoTest, SetMemoMarginsSetsTheFormattingRect) {
    struct Case {
        int left, top, right, bottom;
        // Some cases build this from two corners. QRect counts its bottom right corner as inside,
        // hence the QPoint(1, 1) taken off: corners (10, 10) and (289, 389) make 280 by 380.
        QRect expected;
    };
    // Each call starts again from the client area, so the cases run in turn on
    // one memo.
    const std::vector<Case> cases = {
        {10, 10, 10, 10, QRect(QPoint(10, 10), QPoint(290, 390) - QPoint(1, 1))},
        {-1, 5, -1, 0, QRect(QPoint(0, 5), QPoint(300, 400) - QPoint(1, 1))},
        {0, 0, 0, 0, QRect(0, 0, 300, 400)},
        {-1, -1, -1, -1, QRect(0, 0, 300, 400)},
        {20, -1, 5, 30, QRect(20, 0, 275, 370)},
        {0, 0, 100, 0, QRect(0, 0, 200, 400)},
    };
    for (const auto& c : cases) {
        SetMemoMargins(&memo, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(memo.FormattingRect(), c.expected)
            << c.left << ", " << c.top << ", " << c.right << ", " << c.bottom;
        EXPECT_EQ(memo.ClientRect(), QRect(0, 0, 300, 400));
    }
}

TEST_F(MemoTest, TextIsLaidOutInsideTheMargins) {
    // Enough text for the vertical scroll bar to appear.
    QString text = LongParagraph;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("\r\nline %1").arg(i);
    memo.SetText(text);
    ShowMemo();
    // Both baselines are read with the scroll bar already showing, so its width cancels out and
    // only the margins account for the differences below.
    const QRect firstCaretBefore = CaretRectInClient(0);
    const int viewportWidthBefore = memo.viewport()->width();

    SetMemoMargins(&memo, 10, 10, 10, 10);
    QApplication::processEvents();
    const QRect area = memo.FormattingRect();
    ASSERT_EQ(area, QRect(10, 10, 280, 380));

    // The text moves by the margins, and its width shrinks by both sides.
    const QRect firstCaret = CaretRectInClient(0);
    EXPECT_GE(firstCaret.left(), 10);
    EXPECT_GE(firstCaret.top(), 10);
    EXPECT_EQ(firstCaret.topLeft() - firstCaretBefore.topLeft(), QPoint(10, 10));
    EXPECT_EQ(memo.viewport()->width(), viewportWidthBefore - 20);

    // The text area lies inside the rectangle and clear of the scroll bar.
    EXPECT_TRUE(area.contains(ViewportInClient())) << ViewportInClient().x();
    QScrollBar* bar = memo.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar's position is mapped to the memo because viewport geometry is in the memo's
    // coordinates too; intersects needs both in one system.
    const QRect barInMemo(bar->mapTo(&memo, QPoint(0, 0)), bar->size());
    EXPECT_FALSE(barInMemo.intersects(memo.viewport()->geometry()));

    // Every caret position of the wrapped paragraph lies inside the rectangle.
    const QTextBlock first = memo.document()->firstBlock();
    ASSERT_GT(first.layout()->lineCount(), 1);
    // A block's length includes its closing separator, so length() - 1 is the position behind the
    // last character, and that caret is checked too.
    for (int pos = first.position(); pos <= first.position() + first.length() - 1; ++pos) {
        const QRect caret = CaretRectInClient(pos);
        ASSERT_TRUE(area.contains(caret.topLeft()) && caret.right() < area.x() + area.width())
            << "position " << pos << " at " << caret.x() << ", " << caret.y();
    }
}

TEST_F(MemoTest, MarginsKeepTheirDistancesWhenTheMemoIsResized) {
    SetMemoMargins(&memo, 10, 10, 10, 10);
    // The margins were set at 300 by 400. Keeping 10 on each side must now give 480 by 280, not
    // the old rectangle.
    SetClientSize(QSize(500, 300));
    EXPECT_EQ(memo.ClientRect(), QRect(0, 0, 500, 300));
    EXPECT_EQ(memo.FormattingRect(), QRect(10, 10, 480, 280));
}

TEST_F(MemoTest, ReflowParagraphsReflowsAndSwitchesWordWrapOn) {
    // Wrapping starts off, so finding it on at the end proves that the reflow switched it on.
    memo.SetWordWrap(false);
    memo.SetText("Graphs are\r\nmade of\r\nvertices.\r\n\r\nTrees\r\nhave no cycle.\r\n");
    ReflowParagraphs(&memo);
    // Single breaks become blanks, including the one at the very end, which leaves the trailing
    // blank; the empty line between the paragraphs stays.
    EXPECT_EQ(Visible(memo.Text()),
              Visible("Graphs are made of vertices.\r\n\r\nTrees have no cycle. "));
    EXPECT_TRUE(memo.WordWrap());
}

TEST_F(MemoTest, ReflowParagraphsKeepsTheMargins) {
    SetMemoMargins(&memo, 10, 10, 10, 10);
    memo.SetText("a\r\nb");
    ReflowParagraphs(&memo);
    EXPECT_EQ(memo.FormattingRect(), QRect(10, 10, 280, 380));
    EXPECT_EQ(memo.Text(), "a b");
}

TEST(ReflowParagraphs, AClassDerivedFromTheMemoIsAMemoToo) {
    // Adds nothing to its base, so wrapping being switched on shows that the derived object got
    // the memo's treatment and not just a reflowed text.
    class TutorialMemo : public TMemo {};
    TutorialMemo memo;
    memo.SetWordWrap(false);
    memo.SetText("a\r\nb");
    ReflowParagraphs(&memo);
    EXPECT_EQ(memo.Text(), "a b");
    EXPECT_TRUE(memo.WordWrap());
}

TEST(ReflowParagraphs, OtherTextControlsOnlyGetTheirTextReflowed) {
    QLabel label;
    label.setWordWrap(false);
    label.setText("one\r\ntwo\r\n\r\nthree");
    ReflowParagraphs(&label);
    EXPECT_EQ(Visible(label.text()), Visible("one two\r\n\r\nthree"));
    // Unlike a memo, a label keeps its own wrapping setting.
    EXPECT_FALSE(label.wordWrap());

    QLineEdit edit;
    edit.setText("one\r\ntwo");
    ReflowParagraphs(&edit);
    EXPECT_EQ(Visible(edit.text()), Visible("one two"));

    // A widget without a text is left alone.
    QWidget plain;
    ReflowParagraphs(&plain);
    // Setting an undeclared property on a QObject would create a dynamic one, so an invalid value
    // shows that none was written.
    EXPECT_FALSE(plain.property("text").isValid());
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that. A value given by the caller wins; unset or empty means the tests run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the arguments it recognises from argc and argv, and GoogleTest then reads the
    // rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
