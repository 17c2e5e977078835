#pragma once

class EditingWindow;
class StartDialog;

// Connects the places where new things are made: the start dialog's new-novel OK, which makes
// the novel from the template or with the wizard and then ends the dialog.
void ConnectNewNovel(StartDialog& start);

// Connects the editing window's "新規作成(&N)", which shows the new-file dialog and then rebuilds
// the file list (also after a cancel), and the command menu's "フォント設定(&F)", which shows the
// font settings dialog and, when it is closed with OK, inserts its six font commands at the
// caret when a file is open.
void ConnectNewTextEntries(EditingWindow& window);
