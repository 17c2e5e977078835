#include "ProjectFixture.h"
#include "editor/project/EditorSettings.h"

namespace {

using SettingsTest = ProjectFixture;

TEST_F(SettingsTest, RecordsStartEmptyAndKeepWhatIsWritten) {
  EXPECT_TRUE(ReadLastProject().isEmpty());
  EXPECT_TRUE(ReadEditorFont().name.isEmpty());
  EXPECT_TRUE(ReadEditorFont().size.isEmpty());
  WriteLastProject(QStringLiteral("/home/a/ノベル.QRX"));
  WriteEditorFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral(" 12")});
  EXPECT_EQ(ReadLastProject(), QStringLiteral("/home/a/ノベル.QRX"));
  EXPECT_EQ(ReadEditorFont().name, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(ReadEditorFont().size, QStringLiteral(" 12"));
}

TEST_F(SettingsTest, TestsKeepTheirRecordsAwayFromTheUsersOwn) {
  const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZUNTANEDII"),
                        QStringLiteral("ZUNTANEDII"));
  EXPECT_TRUE(store.fileName().contains(QStringLiteral("qttest")))
      << store.fileName().toStdString();
}

}  // namespace
