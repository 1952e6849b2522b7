#include "qtview/file_filter.h"
#include "qtview/qt_dialogs.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// Runs `inspect` on the modal dialog as soon as it is open (a modal exec()
// needs a timer started before it opens).
void whenModalOpens(std::function<void(QWidget&)> inspect)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        inspect(*modal);
    });
    poll->start(10);
}

}  // namespace

// The game's filter form, pairs split by '|', becomes Qt's ";;" list.
TEST(FileFilter, GameFiltersBecomeQtNameFilters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ShinDigs (*.qbx)|*.qbx|", "ShinDigs (*.qbx)"},
        {"ShinDigs (*.qbx)|*.qbx", "ShinDigs (*.qbx)"},
        {"Text|*.txt;*.log|All (*.*)|*.*|", "Text (*.txt *.log);;All (*.*)"},
        {"", ""},
        {"Lonely description|", ""},
    };
    for (const auto& [game, qt] : cases) EXPECT_EQ(qtview::qtNameFilters(game).toStdString(), qt) << game;
}

// The game breaks lines with a carriage return, alone or before a line feed.
TEST(FileFilter, CarriageReturnsBreakLines)
{
    EXPECT_EQ(qtview::qtLines("a\rb\r\nc\nd").toStdString(), "a\nb\nc\nd");
}

// The box carries the title, the text with its line breaks and the buttons
// asked for, is application-modal, and reports the button pressed.
TEST(QtDialogs, MessageBoxShowsTitleTextAndButtons)
{
    qtview::QtDialogs dialogs;
    whenModalOpens([](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Quibbotron");
        EXPECT_EQ(box->text(), "You lose.\nTry again?");
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.message("Quibbotron", "You lose.\rTry again?", tk::MsgButtons::YesNo), tk::MsgAnswer::No);

    whenModalOpens([](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.message("Quibbotron", "Done Saving.", tk::MsgButtons::Ok), tk::MsgAnswer::Ok);
}

// Qt's own file dialog starts in the folder with the name and filter asked
// for; cancel is reported as no file.
TEST(QtDialogs, FileDialogStartsWhereAskedAndReportsCancel)
{
    const auto folder = tk::testing::makeTempFolder("qtdialogs");
    qtview::QtDialogs dialogs;
    const tk::FileRequest request{.save = true,
                                  .title = "Save Dance",
                                  .fileName = "ShinDig1.qbx",
                                  .filter = "ShinDigs (*.qbx)|*.qbx|",
                                  .folder = folder};
    whenModalOpens([&](QWidget& w) {
        auto* d = qobject_cast<QFileDialog*>(&w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Save Dance");
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d->nameFilters(), QStringList{"ShinDigs (*.qbx)"});
        EXPECT_EQ(std::filesystem::path(d->directory().absolutePath().toStdString()), folder);
        EXPECT_EQ(d->findChild<QLineEdit*>("fileNameEdit")->text(), "ShinDig1.qbx");
        d->reject();
    });
    EXPECT_EQ(dialogs.chooseFile(request), std::nullopt);

    whenModalOpens([](QWidget& w) {
        auto* d = qobject_cast<QFileDialog*>(&w);
        ASSERT_TRUE(d);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    });
    EXPECT_EQ(dialogs.chooseFile(request), folder / "ShinDig1.qbx");
    std::filesystem::remove_all(folder);
}
