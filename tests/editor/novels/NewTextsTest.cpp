/*
 * Tests for making a new novel project, either from the template or through the two-step wizard of
 * a font dialog and then a detail dialog. Each test queues its answers to the dialogs and message
 * boxes on a ModalScript, calls MakeNewNovel, and compares the files written against bytes rebuilt
 * here. Those bytes come from the CP932 encoding of a line list, or from the data files beside the
 * editor binary. The wizard cases edit kAllTicked by index to get the script they expect. The
 * tests also cover refusals: a text CP932 cannot hold, a folder that cannot be made, a missing
 * data file, and existing files the user chooses to keep.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

#include "common/Cp932.h"
#include "editor/project/ProjectFixture.h"
#include "editor/ui/FontSettingsDialog.h"
#include "editor/ui/ModalScript.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/WizardDetailDialog.h"

namespace {

// The lines of the wizard's script with every box ticked and the initial values, "%FONT%" standing
// for the six font commands.
const QStringList kAllTicked = {
    "//-------",
    "<Image Load :black.gif:> //画像読み込み",
    "<SetCaption :新規ノベル:> //キャプション設定",
    "%FONT%",
    "<Select:2:文字は一行ごとに:9996:文字は一文字ごとに(多少遅いです):9997:>",
    "//9996",
    "<SetFlag:9:0:>",
    "<Jump to:9998:>",
    "//9997",
    "<SetFlag:9:1:>",
    "//9998",
    "<StepText:%Flag09%:>",
    "<Image Draw:0:0:640:480:0:0:>",
    "<Image Update:3:>",
    "<PTO>",
    "",
    "",
};

// The six font commands that stand in for "%FONT%", in the order the wizard writes them, with the
// initial dialog values; non-negative numbers carry a leading space.
const QStringList kFontBlock = {
    "<SetFontItalic: 0:>",           "<SetFontBold: 0:>",        "<SetFontShadowColor : 0: 0: 0:>",
    "<SetFontColor : 0: 120: 255:>", "<SetShadowOffset: 2: 2:>", "<SetFontSize: 18:>",
};

// The bytes of a script of lines joined by CR LF.
std::string ScriptBytes(QStringList lines) {
  // The placeholder sits at index 3 of kAllTicked, so the font lines fill indices 3 to 8 and the
  // text-step block follows from index 9.
  const int font = lines.indexOf("%FONT%");
  if (font >= 0) {
    lines.removeAt(font);
    // Each line goes in at font + i, which keeps the six commands in kFontBlock's order; inserting
    // all of them at font would reverse them.
    for (int i = 0; i < kFontBlock.size(); ++i) {
      lines.insert(font + i, kFontBlock[i]);
    }
  }
  // The two trailing empty entries of kAllTicked make the script end "<PTO>\r\n\r\n".
  return EncodeCp932(lines.join("\r\n"));
}

std::string DataFile(const QString& name) {
  // A data file that cannot be read compares as "<missing>", so the expectation fails with a
  // readable value instead of throwing on an empty optional.
  return ReadWholeFile(QStringLiteral(ZUNTA_BIN_DIR "/") + name).value_or("<missing>");
}

class NewTextsTest : public ProjectFixture {
 protected:
  QString ProjectPath() const { return Path(QStringLiteral("novel.QRX")); }

  // Makes a novel while the queued modal steps answer the windows it opens.
  bool MakeNovel(NewTextKind kind) {
    // There is no parent widget, and the project file goes into the fixture's folder as novel.QRX.
    const bool made = MakeNewNovel(state_, nullptr, ProjectPath(), kind);
    // Checked before the result is returned, so callers can ASSERT on the result while the modal
    // check is still reported.
    EXPECT_TRUE(modals_.Done());
    return made;
  }

  // Confirms the next dialog as its OK button does.
  void ThenConfirm() {
    modals_.Then<QDialog>([](QDialog* dialog) { dialog->accept(); });
  }

  std::string ProjectFileExpected() const {
    // Four CR LF lines: the executable name, the project folder, then the two files a new novel
    // lists.
    return EncodeCp932("Untitled.EXE\r\n" + Folder() + "\r\ntop.txt\r\nblack.gif\r\n");
  }

  EditorState state_;
  ModalScript modals_;
};

TEST_F(NewTextsTest, NovelFromTheTemplateCopiesBothDataFilesAndListsThem) {
  ASSERT_TRUE(MakeNovel(NewTextKind::Template));
  EXPECT_EQ(Read("novel.QRX"), ProjectFileExpected());
  EXPECT_EQ(Read("top.txt"), DataFile("hinagata.txt"));
  EXPECT_EQ(Read("black.gif"), DataFile("black.gif"));
  EXPECT_EQ(state_.ProjectPath, ProjectPath());
  // The list shows the folder as its first row, marked with "+", followed by the file names in
  // project order.
  EXPECT_EQ(state_.List1.stringList(), QStringList({"+" + Folder(), "top.txt", "black.gif"}));
}

struct WizardCase {
  const char* name;
  bool caption;
  bool picture;
  bool textStep;
};

class WizardScriptTest : public NewTextsTest, public testing::WithParamInterface<WizardCase> {};

TEST_P(WizardScriptTest, WritesTheScriptOfTheTickedBoxes) {
  const WizardCase c = GetParam();
  QStringList expected = kAllTicked;
  // Removes indices 4 to 11 of kAllTicked, the eight lines from <Select> through <StepText>, which
  // leaves the picture and caption lines at 1 and 2.
  if (!c.textStep) {
    expected.erase(expected.begin() + 4, expected.begin() + 12);
  }
  // The caption line goes before the picture line: removing index 1 first would shift the caption
  // line to index 1, and removeAt(2) would then drop the font placeholder.
  if (!c.caption) {
    expected.removeAt(2);
  }
  if (!c.picture) {
    expected.removeAt(1);
  }
  // The first dialog, the font step, is confirmed as it stands, so the script keeps kFontBlock's
  // values.
  ThenConfirm();
  modals_.Then<QDialog>([c](QDialog* window) {
    auto* detail = dynamic_cast<WizardDetailDialog*>(window);
    ASSERT_NE(detail, nullptr);
    // The boxes open ticked, and Check(0), Check(1) and Check(2) stand for caption, picture and
    // text step; clicking a box unticks it where the case wants it off.
    const bool ticks[] = {c.caption, c.picture, c.textStep};
    for (int i = 0; i < 3; ++i) {
      if (!ticks[i]) {
        detail->Check(i)->click();
      }
    }
    detail->accept();
  });
  ASSERT_TRUE(MakeNovel(NewTextKind::Wizard));
  EXPECT_EQ(Read("top.txt"), ScriptBytes(expected));
  EXPECT_EQ(Read("novel.QRX"), ProjectFileExpected());
  EXPECT_EQ(Read("black.gif"), DataFile("black.gif"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, WizardScriptTest,
                         testing::Values(WizardCase{"AllTicked", true, true, true},
                                         WizardCase{"NoneTicked", false, false, false},
                                         WizardCase{"OnlyTextStep", false, false, true},
                                         WizardCase{"NoTextStep", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewTextsTest, WizardTakesTheFontDialogsSettingsAndTheTextsAsTyped) {
  // The first dialog of the wizard is the font dialog; the -3 set on its scroll bar turns up as
  // the first value of the shadow offset.
  modals_.Then<QDialog>([](QDialog* window) {
    window->findChild<QScrollBar*>("HScroll1")->setValue(-3);
    window->accept();
  });
  modals_.Then<QDialog>([](QDialog* window) {
    auto* detail = dynamic_cast<WizardDetailDialog*>(window);
    // Text(0) feeds the caption command and Text(1) the image to load; the image name need not
    // exist as a file.
    detail->Text(0)->setText(QStringLiteral("夜の町"));
    detail->Text(1)->setText(QStringLiteral("ないかもしれない.bmp"));
    detail->accept();
  });
  ASSERT_TRUE(MakeNovel(NewTextKind::Wizard));
  const QStringList lines = SplitLines(DecodeCp932(Read("top.txt")));
  EXPECT_EQ(lines[1], QStringLiteral("<Image Load :ないかもしれない.bmp:> //画像読み込み"));
  EXPECT_EQ(lines[2], QStringLiteral("<SetCaption :夜の町:> //キャプション設定"));
  // Index 7 is the fifth font line, 3 + 4, since the font lines start at 3; the negative value
  // takes the place of the leading space, giving ":-3:".
  EXPECT_EQ(lines[7], QStringLiteral("<SetShadowOffset:-3: 2:>"));
}

// A character that CP932 cannot hold would be written as "?"; the script is refused instead.
TEST_F(NewTextsTest, WizardTextThatCp932CannotHoldIsNotWritten) {
  ThenConfirm();
  modals_.Then<QDialog>([](QDialog* window) {
    // The character beyond CP932 is placed in the caption text, and the test then expects its
    // single message box to quote that character.
    dynamic_cast<WizardDetailDialog*>(window)->Text(0)->setText(QStringLiteral("夜\U0001F319"));
    window->accept();
  });
  modals_.Answer(QMessageBox::Ok);
  EXPECT_FALSE(MakeNovel(NewTextKind::Wizard));
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(QStringLiteral("\U0001F319")));
  // The refusal happens before anything is written, so top.txt does not exist afterwards.
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("top.txt"))));
}

TEST_F(NewTextsTest, DetailBoxesEnableTheirTextWhileTicked) {
  QString text;
  // The dialog is made directly, with no wizard running, to test its boxes and CompleteScript
  // alone.
  WizardDetailDialog detail(text);
  detail.Check(1)->click();
  EXPECT_FALSE(detail.Text(1)->isEnabled());
  EXPECT_TRUE(detail.Text(0)->isEnabled());
  detail.Check(1)->click();
  EXPECT_TRUE(detail.Text(1)->isEnabled());
  // Only the ticks count, not whether a text box is enabled.
  detail.Text(0)->setEnabled(false);
  // Text(0) is disabled by hand while its box stays ticked, and the caption command is still
  // written.
  EXPECT_TRUE(detail.CompleteScript(QString()).contains(QStringLiteral("<SetCaption :")));
}

// A missing folder is made, folders above it too; one that cannot be made is named and nothing is
// written.
TEST_F(NewTextsTest, MissingFolderIsMadeOrNamedWhenItCannotBe) {
  const QString path = Path(QStringLiteral("absent/deeper/novel.QRX"));
  // Both "absent" and "deeper" are missing, and both are made.
  EXPECT_TRUE(MakeNewNovel(state_, nullptr, path, NewTextKind::Template));
  EXPECT_EQ(Read("absent/deeper/top.txt"), DataFile("hinagata.txt"));
  EXPECT_EQ(state_.ProjectPath, path);

  // A regular file named "file" stands where the folder "file/" would have to be made.
  Write("file", "in the way");
  modals_.Answer(QMessageBox::Ok);
  EXPECT_FALSE(
      MakeNewNovel(state_, nullptr, Path(QStringLiteral("file/novel.QRX")), NewTextKind::Template));
  // Exactly one message is shown, and it names the folder with its trailing separator.
  EXPECT_EQ(modals_.Texts(),
            QStringList{QStringLiteral("フォルダ「%1」を作れません。").arg(Path("file/"))});
  EXPECT_EQ(Read("file"), "in the way");
  // The failed call leaves ProjectPath at the project made by the successful call above.
  EXPECT_EQ(state_.ProjectPath, path);
}

struct MissingDataCase {
  const char* name;
  NewTextKind kind;
  const char* present;  // the one data file beside the editor
  const char* missing;
};

class MissingDataTest : public NewTextsTest, public testing::WithParamInterface<MissingDataCase> {};

TEST_P(MissingDataTest, NamesTheFileAndWritesNothing) {
  const MissingDataCase c = GetParam();
  QTemporaryDir program;
  // The temporary program folder holds only c.present, so the data file the kind needs is the one
  // missing.
  ASSERT_TRUE(WriteWholeFile(program.filePath(c.present), DataFile(c.present)).isEmpty());
  state_.ProgramFolder = program.path();
  modals_.Answer(QMessageBox::Ok);
  ASSERT_FALSE(MakeNovel(c.kind));
  ASSERT_EQ(modals_.Texts().size(), 1);
  EXPECT_TRUE(modals_.Texts()[0].contains(c.missing));
  // Both the folder and ProjectPath stay empty, so a missing data file is reported before anything
  // of the project is written.
  EXPECT_TRUE(QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(state_.ProjectPath.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingDataTest,
    testing::Values(MissingDataCase{"Template", NewTextKind::Template, "black.gif", "hinagata.txt"},
                    MissingDataCase{"Picture", NewTextKind::Wizard, "hinagata.txt", "black.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewTextsTest, ExistingFilesAreReplacedOnlyWhenTheUserSaysSo) {
  Write("top.txt", "my own story\r\n");
  Write("black.gif", "my own picture");
  // Keeping "top.txt" skips the wizard: no dialog opens for it.
  modals_.Answer(QMessageBox::No);
  modals_.Answer(QMessageBox::Yes);
  ASSERT_TRUE(MakeNovel(NewTextKind::Wizard));
  // The questions name each existing file by the project folder followed by its name, with top.txt
  // asked before black.gif.
  EXPECT_EQ(
      modals_.Texts(),
      QStringList({QStringLiteral("%1top.txt は既にあります。置き換えますか？").arg(Folder()),
                   QStringLiteral("%1black.gif は既にあります。置き換えますか？").arg(Folder())}));
  EXPECT_EQ(Read("top.txt"), "my own story\r\n");
  EXPECT_EQ(Read("black.gif"), DataFile("black.gif"));
  EXPECT_EQ(Read("novel.QRX"), ProjectFileExpected());

  // This time top.txt is replaced and black.gif kept, so top.txt becomes the template text.
  modals_.Answer(QMessageBox::Yes);
  modals_.Answer(QMessageBox::No);
  ASSERT_TRUE(MakeNovel(NewTextKind::Template));
  EXPECT_EQ(Read("top.txt"), DataFile("hinagata.txt"));
}

}  // namespace
