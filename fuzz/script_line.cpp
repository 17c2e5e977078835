// Fuzzes the script line interpreter. An input is a short script (CP932, or any text encoding the
// player reads): its lines are loaded as the playing script and run line by line as play runs
// them, jumps and loops included, for a bounded number of steps. The player runs with its
// real window and surfaces, offscreen; every wait for the reader is answered at once.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Cp932.h"
#include "core/platform/Waiting.h"
#include "platform/Folders.h"
#include "player/PlayerWindow.h"
#include "player/engine/MainLoop.h"
#include "player/engine/PlayerState.h"
#include "player/engine/ScriptError.h"

namespace {

// Lines of one input, and the lines run for it (jumps may run a line again).
constexpr int kMostLines = 64;
constexpr int kMostSteps = 64;

// Thrown where the player would end the process.
struct PlayEnded {};

struct Player {
  QTemporaryDir folder;
  PlayerWindow* window = nullptr;
  QTimer reader;
};

Player* player = nullptr;

// The reader of the fuzzed novel: answers a dialog with its first choice or the text "a" and OK,
// and an in-window choice with its first item.
void AnswerWaits() {
  PlayerState& s = State();
  s.InputArrived = 1;
  s.KeyBuffer = 13;
  s.MouseBuffer = 1;
  if (s.ChoiceOpen != 0) {
    s.ChoiceOpen = 0;
    s.ChoiceIndex = 0;
  }
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr) {
    return;
  }
  if (auto* list = dialog->findChild<QListWidget*>()) {
    list->setCurrentRow(0);
  }
  if (auto* text = dialog->findChild<QLineEdit*>()) {
    text->setText(QStringLiteral("a"));
  }
  if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"))) {
    ok->setEnabled(true);
    ok->click();
  }
}

void ResetFolder(const QString& path) {
  QDir(path).removeRecursively();
  QDir().mkpath(path);
}

}  // namespace

extern "C" [[noreturn]] void __wrap__Z10EndProcessi(int) {
  throw PlayEnded{};
}

// A timed wait (<Hold>, the frames of an effect) ends at once.
extern "C" void __wrap__Z9WaitUntilRK5ClockR9EventWaitd8Delivery(const Clock&, EventWait&, double,
                                                                 Delivery) {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Never destroyed: libFuzzer ends the process by exit(), after Qt's own statics are gone.
  new QApplication(*argc, *argv);
  player = new Player;
  const QByteArray windows = (player->folder.path() + QStringLiteral("/windows")).toLocal8Bit();
  setenv("ZUNTA_WINDOWS_DIR", windows.constData(), 1);
  SetNovelFolder(player->folder.path() + QStringLiteral("/novel"));
  player->window = new PlayerWindow;
  player->window->show();
  QObject::connect(&player->reader, &QTimer::timeout, &AnswerWaits);
  player->reader.start(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetFolder(player->folder.path() + QStringLiteral("/novel"));
  ResetFolder(player->folder.path() + QStringLiteral("/windows"));
  // A fresh state; the surfaces are kept (play starts by giving them the window's size), as
  // making them anew for every input would take most of the time.
  PlayerState& s = State();
  s = PlayerState{};
  const QStringList lines =
      SplitLines(DecodeTextFile(std::string(reinterpret_cast<const char*>(data), size)));
  for (int i = 0; i < lines.size() && i < kMostLines; ++i) {
    s.ScriptLines[i] = lines[i];
  }
  s.ScriptName = QStringLiteral("fuzz.txt");
  try {
    PreparePlay();
    // Message skip held: page waits, key waits and timed effects pass at once.
    s.MessageSkipEnabled = 1;
    s.SkipKeyHeld = 1;
    for (int i = 0, steps = 0; i <= PlayerState::kLastLine && steps < kMostSteps; ++steps) {
      i = RunLine(i);
    }
  } catch (const ScriptError&) {
  } catch (const PlayEnded&) {
  }
  return 0;
}
