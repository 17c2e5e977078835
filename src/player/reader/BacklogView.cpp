#include "player/reader/BacklogView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWheelEvent>

#include "platform/SurfaceFonts.h"
#include "player/presentation/DisplaySurfaces.h"
#include "player/presentation/FullScreen.h"
#include "player/reader/Backlog.h"

namespace {

// How much of the picture's light is left behind the words.
constexpr int kDimAlpha = 190;

// The margin around the words, in the window's pixels.
constexpr int kMargin = 40;

// Every kept page, oldest first, the current one last, a rule between pages.
QString BacklogText() {
  QStringList pages = BacklogPages();
  const QString current = CurrentPageText();
  if (!current.isEmpty()) {
    pages.append(current);
  }
  return pages.join(QStringLiteral("\n――――――――――――\n"));
}

}  // namespace

BacklogView::BacklogView(QWidget* window) : QWidget(window), text_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("Backlog"));
  setFocusPolicy(Qt::StrongFocus);
  // Pointer moves end here, so the pointer position that scripts read stays as it was.
  setMouseTracking(true);
  text_->setObjectName(QStringLiteral("BacklogText"));
  text_->setFrameShape(QFrame::NoFrame);
  text_->setFocusPolicy(Qt::NoFocus);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; color: white; }"));
  text_->viewport()->setAutoFillBackground(false);
  text_->viewport()->setMouseTracking(true);
  text_->viewport()->installEventFilter(this);
  window->installEventFilter(this);
  hide();
}

void BacklogView::Open() {
  if (!testAttribute(Qt::WA_SetFont)) {
    text_->setFont(MakeQtFont({QStringLiteral("ＭＳ ゴシック"), 12, false, false}));
  }
  dimmed_ = Surfaces().Fore.Image().copy();
  QPainter painter(&dimmed_);
  painter.fillRect(dimmed_.rect(), QColor(0, 0, 0, kDimAlpha));
  painter.end();
  if (!pause_) {
    pause_.emplace();
  }
  text_->setPlainText(BacklogText());
  Arrange();
  show();
  raise();
  setFocus();
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

void BacklogView::Close() {
  pause_.reset();
  hide();
  parentWidget()->setFocus();
}

void BacklogView::Arrange() {
  setGeometry(parentWidget()->rect());
  const QRect shown = PictureRect(size(), dimmed_.size());
  text_->setGeometry(shown.adjusted(kMargin, kMargin / 2, -kMargin / 2, -kMargin / 2));
}

bool BacklogView::eventFilter(QObject* watched, QEvent* event) {
  // While open, the window's own keys and clicks (its input for play) come here instead.
  if (watched == parent()) {
    if (!isVisible()) {
      return false;
    }
    switch (event->type()) {
      case QEvent::Resize:
        Arrange();
        return false;
      case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
      case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
  // The wheel turned down with the newest words already in view closes the backlog.
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QScrollBar* bar = text_->verticalScrollBar();
    if (wheel->angleDelta().y() < 0 && bar->value() >= bar->maximum()) {
      Close();
      return true;
    }
  }
  return false;
}

void BacklogView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(PictureRect(size(), dimmed_.size()), dimmed_);
}

void BacklogView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Close();
}

// Keys never reach play while the backlog is open; Esc closes it.
void BacklogView::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->key() == Qt::Key_Escape) {
    Close();
  }
}

void BacklogView::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}

void BacklogView::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (event->angleDelta().y() < 0) {
    Close();
  }
}
