#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "editor/ui/ScriptHighlighter.h"

namespace {

// The format the highlighter gave the character at column of the only line of text.
QTextCharFormat FormatAt(const QString& line, int column) {
  QTextDocument document;
  ScriptHighlighter highlighter(&document);
  document.setPlainText(line);
  highlighter.rehighlight();  // a new highlighter otherwise waits for the event loop
  for (const QTextLayout::FormatRange& range : document.firstBlock().layout()->formats()) {
    if (range.start <= column && column < range.start + range.length) {
      return range.format;
    }
  }
  return QTextCharFormat();
}

bool IsError(const QTextCharFormat& format) {
  return format.underlineStyle() == QTextCharFormat::WaveUnderline;
}

struct LineCase {
  const char* label;
  const char* line;
  int column;
  const char* looksLike;  // another line whose format at looksLikeColumn must be the same
  int looksLikeColumn;
  bool error;
};

class ScriptHighlighterTest : public testing::TestWithParam<LineCase> {};

TEST_P(ScriptHighlighterTest, ColoursTheLineAsThePlayerReadsIt) {
  const LineCase& c = GetParam();
  const QTextCharFormat format = FormatAt(QString::fromUtf8(c.line), c.column);
  EXPECT_EQ(IsError(format), c.error);
  if (c.looksLike != nullptr) {
    EXPECT_EQ(format, FormatAt(QString::fromUtf8(c.looksLike), c.looksLikeColumn));
  }
}

// Lines compared with each other: a command literal, its arguments, a placeholder, a comment,
// a jump label, plain text; and the errors the player would pass over without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptHighlighterTest,
    testing::Values(
        LineCase{"UnknownCommand", "<Image Lod:bg.gif:>", 3, nullptr, 0, true},
        LineCase{"LessThanInText", "a < b", 0, nullptr, 0, true},
        LineCase{"KnownCommand", "<Image Load:bg.gif:>", 3, "<Wait Keys>", 2, false},
        LineCase{"LastCommandOfTheTable", "<DisabledRightClick>", 3, "<Wait Keys>", 2, false},
        LineCase{"Arguments", "<Image Load:bg.gif:>", 14, "<PlaySE:a.wav:>", 9, false},
        LineCase{"IncludeDirective", "<Include:extra.txt:>", 3, "<Wait Keys>", 2, false},
        LineCase{"IncludedName", "<Include:extra.txt:>", 11, "<PlaySE:a.wav:>", 9, false},
        LineCase{"PlaceholderInText", "値は%Flag09%です", 4, "<SetFlag:1:%StrFlag12%:>", 14, false},
        LineCase{"CommentIsNotACommand", "//<Image Load:bg.gif:>", 3, "//コメント", 2, false},
        LineCase{"JumpLabel", "//9996", 3, "//12", 2, false},
        LineCase{"TextIsPlain", "こんにちは", 1, nullptr, 0, false}));

TEST(ScriptHighlighterKindsTest, CommandsCommentsLabelsAndPlaceholdersDiffer) {
  const QTextCharFormat formats[] = {
      FormatAt(QStringLiteral("<Wait Keys>"), 2), FormatAt(QStringLiteral("<PlaySE:a.wav:>"), 9),
      FormatAt(QStringLiteral("//note"), 3),      FormatAt(QStringLiteral("//9996"), 3),
      FormatAt(QStringLiteral("%Flag01%"), 2),    FormatAt(QStringLiteral("text"), 1),
      FormatAt(QStringLiteral("<Nothing>"), 1)};
  for (size_t i = 0; i < std::size(formats); ++i) {
    for (size_t k = i + 1; k < std::size(formats); ++k) {
      EXPECT_NE(formats[i], formats[k]) << i << " " << k;
    }
  }
}

}  // namespace

namespace {

// Whether a line of the document carries colours.
bool Coloured(const QTextBlock& block) {
  return !block.layout()->formats().isEmpty();
}

// A long script is given to the text box uncoloured but for the lines at its top; the rest is
// coloured between events, and lines scrolled into view before their turn are coloured as they
// show. Edits made meanwhile are coloured at once.
TEST(ScriptHighlighterLazyTest, ALongScriptIsColouredBetweenEventsViewFirst) {
  QPlainTextEdit edit;
  edit.resize(400, 300);
  edit.show();
  ScriptHighlighter highlighter(edit.document());
  QObject::connect(&edit, &QPlainTextEdit::updateRequest, &highlighter,
                   [&] { highlighter.ColourView(&edit); });
  QStringList lines;
  for (int i = 0; i < 2000; ++i) {
    lines.append(QStringLiteral("<Wait Keys>"));
  }
  highlighter.SetText(&edit, lines.join(u'\n'));
  QTextDocument* document = edit.document();
  ASSERT_EQ(document->blockCount(), 2000);
  EXPECT_TRUE(Coloured(document->findBlockByNumber(0)));
  EXPECT_FALSE(Coloured(document->findBlockByNumber(1500)));
  ASSERT_TRUE(highlighter.Pending());

  // Lines far down come into view: they are coloured when the view is painted.
  QTextCursor far(document->findBlockByNumber(1500));
  edit.setTextCursor(far);
  edit.centerCursor();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Coloured(document->findBlockByNumber(1500)));

  far.insertText(QStringLiteral("<Imag>\n"));
  EXPECT_TRUE(IsError(document->findBlockByNumber(1500).layout()->formats().constFirst().format));

  for (int i = 0; i < 10000 && highlighter.Pending(); ++i) {
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(highlighter.Pending());
  EXPECT_TRUE(Coloured(document->findBlockByNumber(1200)));
  EXPECT_TRUE(Coloured(document->lastBlock()));
}

}  // namespace
