#include "player/reader/ReaderLayer.h"

#include <QMenu>
#include <QWheelEvent>
#include <QWidget>

#include "platform/Messages.h"
#include "player/engine/EndOfPlay.h"
#include "player/engine/PlayPhase.h"
#include "player/engine/PlayRestart.h"
#include "player/engine/PlayerState.h"
#include "player/engine/WaitPoint.h"
#include "player/interaction/DarkenedDialog.h"
#include "player/interaction/ExitBar.h"
#include "player/presentation/FullScreen.h"
#include "player/reader/AutoSkip.h"
#include "player/reader/Backlog.h"
#include "player/reader/BacklogView.h"
#include "player/reader/PlaySnapshot.h"
#include "player/reader/ReaderBar.h"
#include "player/reader/ReaderSettings.h"
#include "player/reader/SettingsDialog.h"
#include "player/reader/SlotPage.h"

namespace {

// Play can be saved and loaded while it waits for the reader at a text, click, key or choice
// wait, with no view of an earlier screen open.
bool AtResumableWait() {
  const PlayerState& s = State();
  return CurrentPlayPhase() == PlayPhase::Playing && CurrentWait() != WaitKind::None &&
         s.EffectBusy != 1 && s.TextHidden != 1 && s.PrevPageShown != 1;
}

// Auto and skip can be switched while play runs.
bool PlayRuns() {
  return CurrentPlayPhase() == PlayPhase::Playing;
}

// The wheel turned up over the picture opens the backlog.
class WheelOpensBacklog : public QObject {
 public:
  WheelOpensBacklog(BacklogView* backlog, QObject* parent) : QObject(parent), backlog_(backlog) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel && !backlog_->isVisible() &&
        static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 && AtResumableWait()) {
      backlog_->Open();
      return true;
    }
    return false;
  }

 private:
  BacklogView* backlog_;
};

// Shows a page of the reader's until it is closed; auto, skip and their delays stand still
// meanwhile.
int OpenPage(QDialog& page) {
  const AdvancePause pause;
  return page.exec();
}

void SaveDialog(QWidget* window) {
  if (!AtResumableWait()) {
    return;
  }
  SlotPage page(window, TakeSnapshot(window));
  OpenPage(page);
}

// A load ends the wait play stands in: play goes on from the loaded point instead.
void LoadDialog(QWidget* window) {
  if (!AtResumableWait()) {
    return;
  }
  SlotPage page(window, std::nullopt);
  if (OpenPage(page) != QDialog::Accepted || !page.Loaded()) {
    return;
  }
  const PlaySnapshot loaded = *page.Loaded();
  throw PlayRestart{loaded.state.CurrentLine + 1, [loaded, window] {
                      ApplySnapshot(loaded, window);
                      ResumeWait(loaded);
                    }};
}

// The settings page; OK keeps the settings for the novel and makes play follow them at once.
void SettingsPage(QWidget* window) {
  SettingsDialog dialog(window, LoadReaderSettings());
  if (OpenPage(dialog) != QDialog::Accepted) {
    return;
  }
  const ReaderSettings chosen = dialog.Chosen();
  if (!SaveReaderSettings(chosen)) {
    ShowMessage(
        window, QMessageBox::Warning, QStringLiteral("ZUNTA"),
        QStringLiteral("設定を保存できませんでした。次に起動したときは元の設定に戻ります。"));
  }
  ApplyReaderSettings(chosen);
  if (chosen.fullScreen != (State().FullScreen != 0)) {
    SwitchFullScreen(chosen.fullScreen ? kTrue : 0);
  }
}

// A right click on the list choice window or the text input dialog offers saving and loading
// there, since the bar cannot be reached while they are open.
void OfferSaveAndLoadAtDialogs(QWidget* window) {
  SetDialogOffer([window](QWidget* dialog, const QPoint& at) {
    QMenu menu(dialog);
    const QAction* save = menu.addAction(QStringLiteral("セーブ"));
    const QAction* load = menu.addAction(QStringLiteral("ロード"));
    const QAction* chosen = menu.exec(at);
    if (chosen == save) {
      SaveDialog(window);
    } else if (chosen == load) {
      LoadDialog(window);
    }
  });
}

// Play starts in full screen when the reader chose so, once it has set the window up for play.
void StartInFullScreenWhenChosen() {
  SetPlayPreparedListener([] {
    if (LoadReaderSettings().fullScreen && State().FullScreen == 0) {
      SwitchFullScreen(kTrue);
    }
  });
}

}  // namespace

void InstallReaderLayer(QWidget* window) {
  ApplyReaderSettings(LoadReaderSettings());
  StartInFullScreenWhenChosen();
  KeepBacklog();
  InstallAutoSkip(window);
  OfferSaveAndLoadAtDialogs(window);
  auto* backlog = new BacklogView(window);
  window->installEventFilter(new WheelOpensBacklog(backlog, window));
  std::vector<ReaderButton> buttons = {
      {QStringLiteral("セーブ"), [window] { SaveDialog(window); }, AtResumableWait},
      {QStringLiteral("ロード"), [window] { LoadDialog(window); }, AtResumableWait},
      {QStringLiteral("ログ"),
       [backlog] {
         if (AtResumableWait()) {
           backlog->Open();
         }
       },
       AtResumableWait},
      {QStringLiteral("オート"), [] { ToggleAdvance(Advance::Auto); }, PlayRuns,
       [] { return CurrentAdvance() == Advance::Auto; }},
      {QStringLiteral("スキップ"), [] { ToggleAdvance(Advance::Skip); }, PlayRuns,
       [] { return CurrentAdvance() == Advance::Skip; }},
      {QStringLiteral("設定"), [window] { SettingsPage(window); }},
      {QStringLiteral("全画面"), [] { SwitchFullScreen(State().FullScreen != 0 ? 0 : -1); }},
      {QStringLiteral("終了"), CloseRequest},
  };
  CreateReaderBar(ExitBarWidget(), buttons);
}
