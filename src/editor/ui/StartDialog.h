#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "editor/project/EditorState.h"

// The start dialog (Form1): continue the last project, open a project file, make a new novel or
// an empty one. An OK that succeeds accepts the dialog, which hides it; closing it with its close
// box rejects it, and the caller then ends the program. It is hidden, never destroyed, so it
// keeps its texts and choice when the editing window shows it again; the continue frame then
// offers the project opened last, this session's included. With no last project to continue, it
// starts on the new-novel frame.
class StartDialog : public QDialog {
 public:
  explicit StartDialog(EditorState& state, QWidget* parent = nullptr);

  EditorState& State() { return state_; }

  // The four option buttons and their frames, in the order they stand in the dialog.
  QRadioButton* NewNovelOption() { return option2_; }
  QRadioButton* ContinueOption() { return option1_; }
  QRadioButton* LoadOption() { return option3_; }
  QRadioButton* EmptyNovelOption() { return option4_; }
  QGroupBox* NewNovelFrame() { return newNovel_; }
  QGroupBox* ContinueFrame() { return continueLastNovel_; }
  QGroupBox* LoadFrame() { return loadNovel_; }
  QGroupBox* EmptyNovelFrame() { return convert_; }

  QLineEdit* ContinueProjectBox() { return continueProject_; }

  // The continue frame's list of the projects opened recently (name and folder, the latest
  // first; one that no longer exists is marked missing), and its button that takes the chosen
  // one off the list. A double click opens the project.
  QTreeWidget* RecentList() { return recent_; }
  QPushButton* RemoveRecentButton() { return removeRecent_; }
  void OpenRecent(QTreeWidgetItem* item);
  void RemoveChosenRecent();
  QLineEdit* LoadFileNameBox() { return loadFileName_; }
  QLineEdit* FileNameToConvertBox() { return fileNameToConvert_; }

  // The new-novel frame: its file name, "雛形を適応" (Option6), "ウィザードで作成" (Option5) and
  // its OK button, whose procedure calls Succeed() when the novel has been made.
  QLineEdit* NewNovelFileNameBox() { return newNobeLFileName_; }
  QRadioButton* TemplateOption() { return option6_; }
  QRadioButton* WizardOption() { return option5_; }
  QPushButton* MakeNewNovelButton() { return doMakeNewNovel_; }

  QPushButton* BrowseLoadButton() { return browseLoad_; }
  QPushButton* BrowseSaveButton() { return browseSave_; }
  QPushButton* BrowseToConvertButton() { return browsetoCOnvert_; }
  QPushButton* ContinueButton() { return doContinue_; }
  QPushButton* LoadProjectButton() { return doLoadProject_; }
  QPushButton* EmptyNovelButton() { return doCOnvert_; }

  // The project path in the new-novel frame: a name typed without an extension gets ".QRX", as
  // one chosen with "参照" does, and the box shows the path so completed.
  QString NewNovelPath() { return CompletedPath(newNobeLFileName_); }

  // Ends the dialog's modal showing after an OK has made a project current.
  void Succeed() { accept(); }

  // What ExecOverProject returns when Esc closed the dialog: the open project stays.
  static constexpr int kBackToProject = 2;

  // Shows the dialog modally over an open project: Esc closes it with kBackToProject; the close
  // box still rejects it. Returns the dialog's result.
  int ExecOverProject();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChosenFrame();
  QGroupBox* AddFrame(const QString& caption, const QString& label, QLineEdit** box,
                      QPushButton** browse, QPushButton** ok);
  void Browse(QLineEdit* box, bool saveMode);
  void LoadFrom(const QString& path);
  void FillRecentList();
  void MakeEmptyNovel();
  static QString CompletedPath(QLineEdit* box);

  EditorState& state_;
  bool overProject_ = false;  // shown from the editing window, over a project
  QRadioButton* option1_;
  QRadioButton* option2_;
  QRadioButton* option3_;
  QRadioButton* option4_;
  QGroupBox* newNovel_ = nullptr;
  QGroupBox* continueLastNovel_ = nullptr;
  QGroupBox* loadNovel_ = nullptr;
  QGroupBox* convert_ = nullptr;
  QLineEdit* continueProject_ = nullptr;
  QLineEdit* loadFileName_ = nullptr;
  QLineEdit* newNobeLFileName_ = nullptr;
  QLineEdit* fileNameToConvert_ = nullptr;
  QRadioButton* option5_ = nullptr;
  QRadioButton* option6_ = nullptr;
  QPushButton* browseLoad_ = nullptr;
  QPushButton* browseSave_ = nullptr;
  QPushButton* browsetoCOnvert_ = nullptr;
  QPushButton* doContinue_ = nullptr;
  QPushButton* doLoadProject_ = nullptr;
  QPushButton* doMakeNewNovel_ = nullptr;
  QPushButton* doCOnvert_ = nullptr;
  QTreeWidget* recent_ = nullptr;
  QPushButton* removeRecent_ = nullptr;
};
