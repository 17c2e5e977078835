#pragma once

#include <QAction>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>

#include "editor/project/EditorSettings.h"
#include "editor/project/EditorState.h"
#include "editor/ui/ScriptEdit.h"

class ReplaceDialog;
class ScriptHighlighter;
class ScriptCheckPanel;
class StartDialog;

// The script editing window (Form2): the open script of the project, the project's file list
// with a picture preview under it, a status bar, and the menus for files, editing, the project,
// compiling, tools and command templates.
class EditingWindow : public QMainWindow {
 public:
  EditingWindow(EditorState& state, StartDialog* startDialog);

  EditorState& State() { return state_; }
  ScriptEdit* Text1() { return text1_; }
  ScriptHighlighter* Highlighter() { return highlighter_; }
  QListView* List1() { return list1_; }
  QLabel* Image1() { return image1_; }
  QWidget* Picture1() { return picture1_; }
  QSplitter* Splitter() { return split_; }
  QLabel* CaretPanel() { return caretPanel_; }
  QLabel* ArgumentPanel() { return argumentPanel_; }
  QLabel* CapsPanel() { return capsPanel_; }
  QLabel* DatePanel() { return datePanel_; }

  // Entries whose actions belong to other parts of the editor, which connect them: "新規作成(&N)",
  // "コンパイル後実行" (F5), "ここから実行" (F6), "別名コンパイル", "オートインポート" and the
  // command menu's "フォント設定(&F)".
  QAction* NewFileAction() { return menuNew_; }
  QAction* CompileAndRunAction() { return runAfterCompile_; }
  QAction* PlayFromCaretAction() { return playFromCaret_; }
  QAction* CompileAsAction() { return makeAs_; }
  QAction* AutoImportAction() { return autoImport_; }
  QAction* FontSettingsAction() { return setFont_; }

  // The entries of the window's own menus.
  QAction* SaveAction() { return menuSave_; }
  QAction* AddFilesAction() { return addFiles_; }
  QAction* RevertAction() { return menuResume_; }
  QAction* ExitAction() { return menuExit_; }
  QAction* BackToStartAction() { return menuNewProject_; }
  QAction* FindAction() { return menuFind_; }
  QAction* FindNextAction() { return findNext_; }
  QAction* ReplaceAction() { return replace_; }
  QAction* GoToLineAction() { return goToLine_; }
  QAction* LineNumbersAction() { return lineNumbers_; }
  QAction* WordWrapAction() { return wordWrap_; }
  ReplaceDialog* Replacer() { return replaceDialog_; }
  QAction* EditorFontAction() { return menuOption_; }
  QAction* ScriptCheckAction() { return scriptCheck_; }

  // The path of the open text file; empty while none is open.
  const QString& OpenPath() const { return openPath_; }

  // Saves the open text to its file. On failure a message names the file and the text stays,
  // still marked as modified; returns whether it was written (true with no file open).
  bool SaveOpenText();

  // SaveOpenText when the open text holds unsaved changes; true when there are none.
  bool SaveOpenTextIfModified();

  // When the open text has unsaved changes, asks "変更を保存しますか？": Yes saves, No discards,
  // Cancel keeps the text. Returns whether the caller may go on.
  bool SettleUnsavedText();

  // Refills the file list from the project file.
  void RebuildList();

  // Shows the project the start dialog made current: the file list refilled, and its "top.txt",
  // when it has one, open with the keyboard in its text.
  void OpenChosenProject();

  // The actions of the file list, by row (0 is the folder row, -1 no row).
  void PreviewRow(int row);
  void DoubleClickRow(int row);
  void DeleteRow(int row);
  void DropFiles(const QStringList& paths);
  // "ファイルを追加...": files chosen in a file dialog are added as dropped files are.
  void AddChosenFiles();

  // Opens the project's text file name, unless it is open already, puts the caret at the start
  // of line (counted from 1) and makes the file's row the list's current one. Returns whether
  // the file is open.
  bool OpenTextAtLine(const QString& name, int line);

  // Looks for text from the caret on, wrapping to the start; selects it when found.
  bool FindText(const QString& text);

  // Every 30 s while the open text holds unsaved edits, a copy of it is kept beside the editor's
  // settings; opening the script after a crash offers it ("復元しますか？"). Saving or discarding
  // the edits removes it.
  QTimer* RecoveryTimer() { return &recoveryTimer_; }
  void KeepRecoveryCopy();

  // Whether the open script has been deleted on disk since it was opened or saved.
  bool DeletedOnDisk() const { return deletedOnDisk_; }

  // Puts the caret at the start of line (counted from 1, as the file counts its lines) and
  // brings it into view.
  void PutCaretOnLine(int line);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // The file menu's entries between the project's scripts and the file list: a menu of the
  // scripts, the next and the previous script, and the keyboard's way to the file list.
  void AddScriptSwitching(QMenu* menu);
  void BuildStatusBar();
  // The size and maximised state of the window when it was last closed, from the settings store.
  void RestoreWindowSize();
  void KeepWindowSize();
  void LayOut();
  void PlaceListAndPicture();
  void UpdateCaption();
  // Names the project and the open file in the caption, as opening a file from the list does.
  void CaptionProjectAndFile();
  void UpdateCaretPanel();   // the caret's line and column, and the arguments of its command
  void UpdateClockPanels();  // Caps Lock and the date
  void ApplyEditorFont(const QString& name, double points);
  void LoadEditorFont();
  void ChooseEditorFont();
  // Shows the text read from path, and offers a newer copy of unsaved edits kept for it.
  void ShowText(const QString& path, const QString& text);
  // The open script changed on disk: read it again when the window holds no unsaved edits, else
  // ask which to keep; a deleted script is marked in the caption.
  void OpenFileChangedOnDisk();
  // Reads the open script again, the caret staying on its line.
  void ReloadKeepingCaret();
  void WatchOpenFile();
  void CloseText();
  bool OpenTextRow(const QString& row);
  void Revert();
  void BackToStart();
  void AskFind();
  void FindNext();
  void AskReplace();
  void AskGoToLine();
  // Shows the text as the view record says: line numbers, wrapping.
  void ApplyView(const EditorViewRecord& view);
  void SwitchView();
  bool SaveProjectFile();
  int SelectedRow() const;
  // Makes the row that names the file the list's current one, when the list has it.
  void SelectRowOf(const QString& name);
  QString RowText(int row) const;

  // The caption before any file is opened from the list.
  static inline const QString kFreshCaption = QStringLiteral("ZUNTA ノベルエディタ");

  EditorState& state_;
  StartDialog* startDialog_;
  QString caption_ = kFreshCaption;  // without the "*" of unsaved changes
  QString openPath_;                 // where the open text came from and is saved to
  QString lastFind_;
  double fontPoints_ = 12;
  bool endingAtOnce_ = false;  // the start dialog was closed: end without saving anything
  bool deletedOnDisk_ = false;
  QFileSystemWatcher diskWatch_;
  QTimer recoveryTimer_;
  int copiedRevision_ = -1;  // the text's revision in the recovery copy; -1 when none was written

  QWidget* toolbar1_ = nullptr;
  QSplitter* split_ = nullptr;
  ScriptEdit* text1_ = nullptr;
  ScriptHighlighter* highlighter_ = nullptr;
  ReplaceDialog* replaceDialog_ = nullptr;
  QListView* list1_ = nullptr;
  QWidget* picture1_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* caretPanel_ = nullptr;
  QLabel* argumentPanel_ = nullptr;  // the arguments of the command on the caret's line
  QLabel* capsPanel_ = nullptr;
  QLabel* datePanel_ = nullptr;
  ScriptCheckPanel* checkPanel_ = nullptr;
  QTimer panelTimer_;

  QAction* menuNew_ = nullptr;
  QAction* menuSave_ = nullptr;
  QAction* addFiles_ = nullptr;
  QAction* menuResume_ = nullptr;
  QAction* menuExit_ = nullptr;
  QAction* menuFind_ = nullptr;
  QAction* findNext_ = nullptr;
  QAction* replace_ = nullptr;
  QAction* goToLine_ = nullptr;
  QAction* lineNumbers_ = nullptr;
  QAction* wordWrap_ = nullptr;
  QAction* menuNewProject_ = nullptr;
  QAction* runAfterCompile_ = nullptr;
  QAction* playFromCaret_ = nullptr;
  QAction* makeAs_ = nullptr;
  QAction* autoImport_ = nullptr;
  QAction* menuOption_ = nullptr;
  QAction* scriptCheck_ = nullptr;
  QAction* setFont_ = nullptr;
};
