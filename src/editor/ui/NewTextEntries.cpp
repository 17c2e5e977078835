#include "editor/ui/NewTextEntries.h"

#include "editor/ui/CommandTemplates.h"
#include "editor/ui/EditingWindow.h"
#include "editor/ui/FontSettingsDialog.h"
#include "editor/ui/NewFileDialog.h"
#include "editor/ui/NewTexts.h"
#include "editor/ui/StartDialog.h"

void ConnectNewNovel(StartDialog& start) {
  QObject::connect(start.MakeNewNovelButton(), &QPushButton::clicked, &start, [&start] {
    const NewTextKind kind =
        start.WizardOption()->isChecked() ? NewTextKind::Wizard : NewTextKind::Template;
    if (MakeNewNovel(start.State(), &start, start.NewNovelPath(), kind)) {
      start.Succeed();
    }
  });
}

void ConnectNewTextEntries(EditingWindow& window) {
  // The dialog lives as long as the window, hidden between uses, so it keeps its name and choice.
  auto* newFile = new NewFileDialog(window.State(), &window);
  // The file made is opened in the window, at its first line.
  QObject::connect(window.NewFileAction(), &QAction::triggered, &window, [&window, newFile] {
    const bool made = newFile->exec() == QDialog::Accepted;
    window.RebuildList();
    if (made) {
      window.OpenTextAtLine(newFile->NameBox()->text(), 1);
    }
  });
  QObject::connect(window.FontSettingsAction(), &QAction::triggered, &window, [&window] {
    FontSettingsDialog dialog(window.State().WizardText, &window);
    if (dialog.exec() != QDialog::Accepted) {
      return;
    }
    // The six lines the dialog composed go above the caret's line; with no file open the text
    // box is disabled and nothing is inserted.
    QString block = dialog.FontBlock();
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    block.chop(1);
    InsertCommandLine(window.Text1(), block);
  });
}
