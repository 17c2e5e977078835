#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "player/engine/MainLoop.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/ReadLines.h"
#include "player/reader/ReaderFixture.h"
#include "player/reader/SaveSlots.h"
#include "player/reader/SlotFile.h"

// Saving and loading where the bar cannot be reached or play stands inside a line: the page-full
// wait of a long text, the list choice window and the text input dialog; and skip hurrying the
// text and transitions it runs through.

namespace {

class SaveAtEveryWaitTest : public ReaderTest {
 protected:
  void TearDown() override {
    if (CurrentAdvance() != Advance::Off) {
      ToggleAdvance(CurrentAdvance());
    }
    ReaderTest::TearDown();
  }

  static void Play(const QString& script) {
    EXPECT_EQ(LoadFirstScript(script), QString());
    RunPlay();
  }

  // Answers, once it is up, the modal window that holds a child of the name.
  static void AnswerWindowWith(const QString& child, const std::function<void(QWidget*)>& answer) {
    QTimer::singleShot(5, [child, answer] {
      QWidget* window = QApplication::activeModalWidget();
      if (window != nullptr && window->findChild<QWidget*>(child) != nullptr) {
        answer(window);
      } else {
        AnswerWindowWith(child, answer);
      }
    });
  }

  // Takes the entry of the menu that pops up next, with the keyboard as a reader would.
  static void PickFromMenu(const QString& entry) {
    QTimer::singleShot(5, [entry] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) {
        PickFromMenu(entry);
        return;
      }
      for (QAction* action : menu->actions()) {
        if (action->text() == entry) {
          menu->setActiveAction(action);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
      }
      ADD_FAILURE() << "no entry " << entry.toStdString();
      menu->close();
    });
  }

  // The slot button of the slot page.
  static QToolButton* SlotButton(QWidget* page, int slot) {
    return page->findChild<QToolButton*>(
        QStringLiteral("Slot%1").arg(slot, 2, 10, QLatin1Char('0')));
  }

  // A right click on the dialog's background, the entry of its menu, then the slot.
  static void ThroughDialogMenu(QWidget* dialog, const QString& entry, int slot) {
    PickFromMenu(entry);
    AnswerWindowWith(QStringLiteral("Slot01"), [slot](QWidget* page) {
      QTest::mouseClick(SlotButton(page, slot), Qt::LeftButton);
    });
    QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {}, QPoint(3, dialog->height() - 3));
  }

  // Answers the list choice window with the row, the text input dialog with a text.
  static void AnswerDialog(QWidget* dialog, int answer) {
    if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("List1"))) {
      list->setCurrentRow(answer);
    } else {
      dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))
          ->setText(answer == 0 ? QStringLiteral("一回目") : QStringLiteral("二回目"));
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  }

  void WriteDialogScripts() {
    QStringList list(30);
    list[0] = "<SetFlag:7:1:>";
    list[1] = QStringLiteral("<Select:2:上:10:下:20:>");
    list[11] = "<SetFlag:1:1:>";
    list[12] = "<Jump to:5000:>";
    list[21] = "<SetFlag:1:2:>";
    list[22] = "<Jump to:5000:>";
    WriteScript("list.txt", list);
    WriteScript("input.txt", {"<SetFlag:7:2:>", QStringLiteral("<SetStrings:3:名前:名前を入力:>"),
                              "<Jump to:5000:>"});
  }
};

// Saved at one dialog, the slot is loaded from the other dialog's menu: play goes on at the saved
// dialog, which opens again and takes another answer.
TEST_F(SaveAtEveryWaitTest, SavedAtADialogAndLoadedFromTheOtherOpensTheSavedDialogAgain) {
  WriteDialogScripts();
  struct Case {
    QString savedIn;
    QString savedDialog;  // the child that tells the saved dialog
    QString loadedFrom;
    QString otherDialog;
  };
  for (const Case& c : {Case{"list.txt", "List1", "input.txt", "Text1"},
                        Case{"input.txt", "Text1", "list.txt", "List1"}}) {
    SCOPED_TRACE(c.savedIn.toStdString());
    QFile::remove(SlotPath(1));
    State() = PlayerState{};
    AnswerWindowWith(c.savedDialog, [](QWidget* dialog) {
      ThroughDialogMenu(dialog, QStringLiteral("セーブ"), 1);
      AnswerDialog(dialog, 0);
    });
    Play(c.savedIn);
    const std::optional<PlaySnapshot> saved = ReadSlot(1);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->wait, WaitKind::Dialog);

    State() = PlayerState{};
    AnswerWindowWith(c.otherDialog, [](QWidget* dialog) {
      ThroughDialogMenu(dialog, QStringLiteral("ロード"), 1);
    });
    AnswerWindowWith(c.savedDialog, [](QWidget* dialog) { AnswerDialog(dialog, 1); });
    Play(c.loadedFrom);
    const PlayerState& s = State();
    EXPECT_EQ(s.ScriptName, c.savedIn);
    EXPECT_EQ(s.CurrentLine, 5000);
    EXPECT_EQ(s.Flags[7], c.savedIn == "list.txt" ? 1 : 2);
    EXPECT_EQ(s.Flags[1], c.savedIn == "list.txt" ? 2 : 0);
    EXPECT_EQ(s.StrFlags[3], c.savedIn == "list.txt" ? QString() : QStringLiteral("二回目"));
  }
}

// A text longer than the page waits at "▽" inside its line: saved there and loaded later, the
// page and the rest of the text come back as they were.
TEST_F(SaveAtEveryWaitTest, AFullPageInsideALineSavesAndLoadsThere) {
  QString text;
  for (int i = 0; i < 900; ++i) {
    text += QChar(u'あ' + i % 80);
  }
  WriteScript("top.txt",
              {"<SetFontColor:255:255:255:>", text, "<SetFlag:8:1:>", "<Jump to:5000:>"});
  QImage atSave;
  QImage afterSave;
  WaitKind nextWait = WaitKind::None;
  const int steps = RunAtWaits([] { Play(QStringLiteral("top.txt")); },
                               {[&] {
                                  ASSERT_EQ(CurrentWait(), WaitKind::PageFull);
                                  EXPECT_GT(CurrentWaitAt(), 0);
                                  atSave = Surfaces().Fore.Image().copy();
                                  AnswerWindowWith(QStringLiteral("Slot01"), [](QWidget* page) {
                                    QTest::mouseClick(SlotButton(page, 1), Qt::LeftButton);
                                  });
                                  ClickButton(QStringLiteral("セーブ"));
                                },
                                [&] {
                                  EXPECT_EQ(CurrentWait(), WaitKind::PageFull);
                                  // The slot page shows the line's first words.
                                  EXPECT_EQ(ReadSlotContents(1).summary.words, text.left(40));
                                  Click(Qt::LeftButton);
                                },
                                [&] {
                                  afterSave = Surfaces().Fore.Image().copy();
                                  nextWait = CurrentWait();
                                  EXPECT_NE(afterSave, atSave);
                                  AnswerWindowWith(QStringLiteral("Slot01"), [](QWidget* page) {
                                    QTest::mouseClick(SlotButton(page, 1), Qt::LeftButton);
                                  });
                                  ClickButton(QStringLiteral("ロード"));
                                },
                                [&] {
                                  EXPECT_EQ(CurrentWait(), WaitKind::PageFull);
                                  EXPECT_EQ(Surfaces().Fore.Image(), atSave);
                                  Click(Qt::LeftButton);
                                },
                                [&] {
                                  EXPECT_EQ(CurrentWait(), nextWait);
                                  EXPECT_EQ(Surfaces().Fore.Image(), afterSave);
                                  Click(Qt::LeftButton);
                                },
                                // The rest of the text's pages, then its line's wait.
                                [&] { Click(Qt::LeftButton); }, [&] { Click(Qt::LeftButton); },
                                [&] { Click(Qt::LeftButton); }, [&] { Click(Qt::LeftButton); }});
  EXPECT_GE(steps, 5);
  EXPECT_EQ(State().Flags[8], 1);
  EXPECT_EQ(State().CurrentLine, 5000);
}

// Skip prints read lines and shows transitions at once; the first unread line is printed step by
// step as before, and skip stops at its wait.
TEST_F(SaveAtEveryWaitTest, SkipHurriesTheTextAndTransitionsOfReadLines) {
  WriteScript("top.txt",
              {"<StepText:1:>", QStringLiteral("一行目の言葉"), "<Image Update:3:>",
               QStringLiteral("二行目の言葉"), QStringLiteral("三行目の言葉"), "<Jump to:5000:>"});
  MarkLineRead("top.txt", 1);
  MarkLineRead("top.txt", 3);
  ToggleAdvance(Advance::Skip);
  // What play let through to the window's events while it printed or ran a transition.
  QList<int> slowLines;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const PlayerState& s = State();
    if ((s.PrintingText != 0 || s.EffectBusy == 1) && !slowLines.contains(s.CurrentLine + 1)) {
      slowLines.append(s.CurrentLine + 1);
    }
  });
  watch.start();
  const int steps = RunAtWaits([] { Play(QStringLiteral("top.txt")); }, {[&] {
                                 EXPECT_EQ(State().CurrentLine + 1, 4);
                                 EXPECT_EQ(CurrentAdvance(), Advance::Off);
                                 Click(Qt::LeftButton);
                               }});
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(slowLines, QList<int>{4});
}

}  // namespace
