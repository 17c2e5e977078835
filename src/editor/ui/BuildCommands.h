#pragma once

class EditingWindow;

// The editing window's build commands: "コンパイル後実行" (F5) builds the project under its
// executable name and starts the program, "別名コンパイル" asks for a new name first (Form6), and
// "オートインポート" lists the files that the open script names.
void ConnectBuildCommands(EditingWindow& window);
