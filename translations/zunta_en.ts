<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>zunta</name>
    <message>
        <source>--root の後にフォルダがありません。</source>
        <translation>--root needs a folder after it.</translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>使い方: zunta [オプション] [スクリプト | フォルダ]
ノベルを再生します。

  スクリプト        最初のスクリプトファイル。今いるフォルダからのパスで、
                    そのファイルのフォルダがノベルのフォルダになります。
  フォルダ          そのフォルダの &quot;top.txt&quot; から再生します。
  どちらもなければ、プレイヤーと同じフォルダの &quot;top.txt&quot; を再生し、
  それもなければ最初のスクリプトを尋ねます。

オプション:
</source>
        <translation>Usage: zunta [OPTION]... [SCRIPT | FOLDER]
Plays a novel.

  SCRIPT            the first script file, a path from the current folder;
                    its folder becomes the novel&apos;s folder.
  FOLDER            plays the &quot;top.txt&quot; in that folder.
  With neither, plays the &quot;top.txt&quot; beside the player, and without one
  asks for the first script.

Options:
</translation>
    </message>
    <message>
        <source>  --root フォルダ   ノベルのフォルダ。スクリプトはその中の名前で、
                    そこに &quot;top.txt&quot; があればそれが先です。
</source>
        <translation>  --root FOLDER     the novel&apos;s folder. The script is a name inside it,
                    and a &quot;top.txt&quot; there comes first.
</translation>
    </message>
    <message>
        <source>  -h, --help        この使い方を表示して終わります。
</source>
        <translation>  -h, --help        print this usage and exit.
</translation>
    </message>
    <message>
        <source>  --version         バージョンを表示して終わります。
</source>
        <translation>  --version         print the version and exit.
</translation>
    </message>
    <message>
        <source>  --                これより後はオプションではなくスクリプトの名前です。
</source>
        <translation>  --                what follows is the script&apos;s name, not options.
</translation>
    </message>
    <message>
        <source>--line の行番号は 1 から %1 までの整数です: %2</source>
        <translation>--line needs a whole number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>--line の後に行番号がありません。</source>
        <translation>--line needs a line number after it.</translation>
    </message>
    <message>
        <source>  --line 行番号     最初のスクリプトをその行（1 から数えます）から再生します。
                    --root と一緒なら、名前のスクリプトが &quot;top.txt&quot; より先です。
</source>
        <translation>  --line LINE       start the first script at that line (counted from 1).
                    With --root, the script named comes before &quot;top.txt&quot;.
</translation>
    </message>
</context>
<context>
    <name>zuntaedit</name>
    <message>
        <source>使い方: zuntaedit --check PROJECT.QRX</source>
        <translation>Usage: zuntaedit --check PROJECT.QRX</translation>
    </message>
    <message>
        <source>  --check PROJECT.QRX    スクリプトをチェックし、見つけたことを「ファイル:行: 内容」の形で
                         1 件 1 行で表示します。エラーがあれば終了コードは 1 です
</source>
        <translation>  --check PROJECT.QRX    checks the scripts and prints each finding on one line
                         as &quot;file:line: text&quot;; the exit status is 1 when there
                         is an error
</translation>
    </message>
    <message>
        <source>  --build PROJECT.QRX    プロジェクトをひとつのプログラムにまとめます（起動はしません）
</source>
        <translation>  --build PROJECT.QRX    binds the project into one program (without starting
                         it)
</translation>
    </message>
    <message>
        <source>    --exe NAME           まとめるプログラムの名前
</source>
        <translation>    --exe NAME           the name of the program to write
</translation>
    </message>
    <message>
        <source>    --pad                ファイルの合計が小さすぎるとき、足りない大きさのダミーファイルを
                         作ってプロジェクトに追加します
</source>
        <translation>    --pad                when the project&apos;s files are too small in total, makes
                         a filler file of the missing size and adds it to the
                         project
</translation>
    </message>
    <message>
        <source>  --help                 この説明を表示します
</source>
        <translation>  --help                 prints this usage
</translation>
    </message>
    <message>
        <source>  --version              版を表示します
</source>
        <translation>  --version              prints the version
</translation>
    </message>
    <message>
        <source>%1 は使えない引数です。</source>
        <translation>cannot use the arguments %1</translation>
    </message>
    <message>
        <source>使い方: zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]</source>
        <translation>Usage: zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]</translation>
    </message>
    <message>
        <source>使い方: zuntaedit [PROJECT.QRX]
       zuntaedit --check PROJECT.QRX
       zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]

  PROJECT.QRX            そのプロジェクトの編集画面を開きます（なければ起動画面）
</source>
        <translation>Usage: zuntaedit [PROJECT.QRX]
       zuntaedit --check PROJECT.QRX
       zuntaedit --build PROJECT.QRX [--exe NAME] [--pad] [--lean]

  PROJECT.QRX            opens the editing window on that project (without
                         one, the start dialog)
</translation>
    </message>
    <message>
        <source>    --lean               プレイヤーだけを前に付けた小さいプログラムにします（ZUNTA が
                         インストールされたシステム用）。付けなければ、プレイヤーと
                         それが使うライブラリ・フォント・音色を持ち、何も入っていない
                         Linux デスクトップで動くプログラムになります
</source>
        <translation>    --lean               bind the player alone in front, a small program for
                         systems with zunta installed. Without it, the program
                         carries the player and the libraries, font and
                         SoundFont it uses, and runs on a Linux desktop that
                         has nothing installed
</translation>
    </message>
</context>
</TS>
