#include "player/reader/ReaderBar.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "platform/HandlerGuard.h"
#include "platform/SurfaceFonts.h"

namespace {

// The row of buttons: it keeps itself at the right end of the bar, as high as the bar, and asks
// each button whether it can be used whenever the bar comes up and, while the bar is up, each time
// play hands the window's thread to its events (it waits, or yields between frames). Play changes
// its state inside commands, between events, so that is when a button can have become usable or
// not and a mode switched off (skip at an unread line).
class ButtonRow : public QWidget {
 public:
  ButtonRow(QWidget* bar, const std::vector<ReaderButton>& buttons)
      : QWidget(bar), buttons_(buttons) {
    setObjectName(QStringLiteral("ReaderBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(0);
    for (const ReaderButton& button : buttons_) {
      auto* control = new QToolButton(this);
      control->setText(button.label);
      control->setAutoRaise(true);
      control->setFocusPolicy(Qt::NoFocus);
      control->setToolButtonStyle(Qt::ToolButtonTextOnly);
      control->setCheckable(static_cast<bool>(button.checked));
      const std::function<void()> run = button.run;
      connect(control, &QToolButton::clicked, this, [this, run] {
        RunHandler(run);
        Refresh();
      });
      layout->addWidget(control);
      controls_.push_back(control);
    }
    bar->installEventFilter(this);
    // Depending on the kind of event loop, a round of events begins with one signal or the other.
    if (const auto* dispatcher = QAbstractEventDispatcher::instance()) {
      connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ButtonRow::RefreshShown);
      connect(dispatcher, &QAbstractEventDispatcher::awake, this, &ButtonRow::RefreshShown);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
      Arrange();
    }
    return false;
  }

 private:
  // Takes the font the first time the bar comes up, as the bar's label does, fits the row to the
  // bar and updates which buttons can be used.
  void Arrange() {
    if (!testAttribute(Qt::WA_SetFont)) {
      setFont(MakeQtFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, false, false}));
    }
    Refresh();
    const auto* bar = parentWidget();
    const int height = bar->height();
    for (QToolButton* control : controls_) {
      control->setFixedHeight(height);
    }
    const int width = sizeHint().width();
    setGeometry(bar->width() - width, 0, width, height);
  }

  // Which buttons can be used now, and which modes are on.
  void Refresh() {
    for (size_t i = 0; i < controls_.size(); ++i) {
      controls_[i]->setEnabled(buttons_[i].available());
      if (buttons_[i].checked) {
        controls_[i]->setChecked(buttons_[i].checked());
      }
    }
  }

  void RefreshShown() {
    if (isVisible()) {
      Refresh();
    }
  }

  std::vector<ReaderButton> buttons_;
  std::vector<QToolButton*> controls_;
};

}  // namespace

void CreateReaderBar(QWidget* bar, const std::vector<ReaderButton>& buttons) {
  new ButtonRow(bar, buttons);
}
