/*
 * Builds the text input dialog on a 409 x 97 DarkenedDialog with a white prompt, a one-line box
 * and an OK button. The caller sets the prompt and default text, runs the dialog and then reads
 * the answer from PlayerState.InputText, which only OK writes.
 */
#include "player/interaction/TextInputDialog.h"

#include "platform/SurfaceFonts.h"
#include "player/engine/PlayerState.h"

TextInputDialog::TextInputDialog() : DarkenedDialog(409, 97) {
  setWindowTitle(QStringLiteral("入力してください"));

  Label1 = new QLabel(QStringLiteral("～を入力してください"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 8);
  Label1->setFont(MakeQtFont({QStringLiteral("ＭＳ Ｐゴシック"), 9, true, false}));
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  Label1->setPalette(palette);
  // Sized to the default prompt here; AskForText sets its own prompt and adjusts the label again.
  Label1->adjustSize();

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(8, 32, 393, 18);

  Command1 = AddOkButton(QRect(8, 56, 393, 33));

  // Emptying the box disables OK, so OK confirms only text that is not empty; before the first
  // edit the button keeps the state AddOkButton gave it.
  connect(Text1, &QLineEdit::textChanged, this,
          [this](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
  // SkipKeyHeld goes back to 0, so after the answer ImageUpdate no longer counts message skip as
  // held.
  connect(Command1, &QPushButton::clicked, this, [this] {
    PlayerState& s = State();
    s.InputText = Text1->text();
    s.SkipKeyHeld = 0;
    accept();
  });
}
