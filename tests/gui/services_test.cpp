// Modal services answered from the test queues and recorded, printing to a PDF file, the web
// address recorded instead of opened, the single-instance lock and the desktop size.
#include "tests/gui/gui_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Queues the answers beforehand, calls the service, then reads from GuiTestShown() what a person
// would have seen, so no dialog waits for input. The fixture switches these hooks on and clears
// the record, so indexes start at 0 in each test. Calls are recorded in order, including cancelled
// ones and those that found no queued answer. Printing runs in a fixed order: dialog, job, drawing
// on the printer, further pages, end of job. The lock test uses forked processes, since a lock's
// effect on others cannot be seen from one process alone.
TEST_F(GuiTest, MessageBoxAnswersFromTheQueueAndRecordsWhatItShowed) {
  // Answers are used in the order queued: the first box gets CANCEL, the second NO.
  GuiTestQueueMessageAnswer(GUI_ANSWER_CANCEL);
  GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
  EXPECT_EQ(GuiMessageBox("TARVOLIN QDM v8.08", "Möchten Sie die Änderungen in 'neu' speichern ?",
                          GUI_MB_YES_NO_CANCEL, GUI_ICON_QUESTION),
            GUI_ANSWER_CANCEL);
  EXPECT_EQ(GuiMessageBox("Tarvolin QDM v 8.08", "läuft", GUI_MB_YES_NO), GUI_ANSWER_NO);
  EXPECT_EQ(GuiMessageBox("HINWEIS", "x", GUI_MB_OK, GUI_ICON_INFO), GUI_ANSWER_OK);  // queue empty
  const auto &shown = GuiTestShown();
  // The third box had no queued answer but is recorded all the same.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Kind, GUI_SHOWN_MESSAGE);
  EXPECT_EQ(shown[0].Title, "TARVOLIN QDM v8.08");
  EXPECT_EQ(shown[0].Text, "Möchten Sie die Änderungen in 'neu' speichern ?");
  EXPECT_EQ(shown[0].Buttons, GUI_MB_YES_NO_CANCEL);
  EXPECT_EQ(shown[0].Icon, GUI_ICON_QUESTION);
  EXPECT_EQ(shown[1].Buttons, GUI_MB_YES_NO);
  EXPECT_EQ(shown[2].Icon, GUI_ICON_INFO);
}

TEST_F(GuiTest, InputPromptAnswersOrCancels) {
  GuiTestQueueInputAnswer(true, "geheim");
  GuiTestQueueInputAnswer(false, "");
  // A marker value: it shows below that a cancelled prompt leaves the caller's string alone.
  std::string answer = "unchanged";
  EXPECT_TRUE(GuiInputPrompt("Zugang", "Code:", "", true, &answer));
  EXPECT_EQ(answer, "geheim");
  // Set again, because the first prompt has overwritten it.
  answer = "unchanged";
  EXPECT_FALSE(GuiInputPrompt("Zugang", "Code:", "vor", false, &answer));
  EXPECT_EQ(answer, "unchanged");
  EXPECT_FALSE(GuiInputPrompt("Zugang", "Code:", "", false, &answer));  // empty queue: cancelled
  const auto &shown = GuiTestShown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Kind, GUI_SHOWN_INPUT);
  EXPECT_TRUE(shown[0].Masked);
  EXPECT_EQ(shown[1].Text, "Code:");
  // The proposed text is recorded even though this prompt was cancelled.
  EXPECT_EQ(shown[1].DefaultText, "vor");
  EXPECT_FALSE(shown[1].Masked);
}

TEST_F(GuiTest, FileDialogsReturnTheQueuedPathAsChosen) {
  GuiTestQueueFileAnswer("/tmp/projekt");  // no extension is added
  GuiTestQueueFileAnswer("");
  EXPECT_EQ(GuiSaveFileDialog("Speichern...", "neu.qdm", "*.qdm"), "/tmp/projekt");
  EXPECT_EQ(GuiOpenFileDialog("Öffnen...", "", "Tarvolin Querschnitt (*.qxs)|*.qxs"), "");
  EXPECT_EQ(GuiOpenFileDialog("Öffnen...", "", "*.qdm"), "");
  const auto &shown = GuiTestShown();
  // The third dialog found the queue empty, yet it counts as shown.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Kind, GUI_SHOWN_SAVE_FILE);
  EXPECT_EQ(shown[0].Title, "Speichern...");
  EXPECT_EQ(shown[0].DefaultText, "neu.qdm");
  EXPECT_EQ(shown[0].Filter, "*.qdm");
  EXPECT_EQ(shown[1].Kind, GUI_SHOWN_OPEN_FILE);
  EXPECT_EQ(shown[1].Filter, "Tarvolin Querschnitt (*.qxs)|*.qxs");
}

TEST_F(GuiTest, WebAddressIsRecordedNotOpened) {
  GuiOpenUrl("https://example.invalid/elemente");
  const auto &shown = GuiTestShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Kind, GUI_SHOWN_URL);
  EXPECT_EQ(shown[0].Text, "https://example.invalid/elemente");
}

// Two pages printed into a PDF: the file is a PDF with two pages; the printable area of A4 at
// 300 dpi lies within 2480 x 3508 pixels.
TEST_F(GuiTest, PrintingToAPdfFile) {
  std::string path = ::testing::TempDir() + "gui_print.pdf";
  // Removes a file left by an earlier run, so the content read at the end can only be from this
  // job.
  std::remove(path.c_str());
  EXPECT_FALSE(GuiPrintDialog());  // nothing queued: cancelled
  // The second argument is the resolution. A4 is 210 x 297 mm, so at 300 dpi it has 210 / 25.4 x
  // 300 = 2480 by 297 / 25.4 x 300 = 3508 pixels; margins make the printable area smaller.
  GuiTestQueuePrintAnswer(path, 300);
  ASSERT_TRUE(GuiPrintDialog());
  int w = GuiPrinterWidth(), h = GuiPrinterHeight();
  EXPECT_GT(w, 2000);
  EXPECT_LE(w, 2480);
  EXPECT_GT(h, 3000);
  EXPECT_LE(h, 3508);
  EXPECT_EQ(GuiPrinterDpiY(), 300);
  ASSERT_TRUE(GuiBeginPrintJob("neu"));
  // Drawing on the printer needs a running job; the same call is refused once the job has ended.
  ASSERT_TRUE(GuiBeginDrawingPrinter());
  EXPECT_EQ(GuiTargetWidth(), w);
  ASSERT_TRUE(GuiLoadFontPixels(50, "Tahoma", 76));
  GuiSetDrawFont(50);
  GuiSetTextBackground(false, GuiRgb(255, 255, 255));
  // A font of 76 pixels must measure about that much here. A result scaled to the screen's
  // resolution would be far smaller.
  EXPECT_GT(GuiTextHeight("Projekt:"), 70);  // device pixels of the printer
  GuiDrawText(236, 236, "Projekt:", GuiRgb(0, 0, 0));
  GuiDrawLine(212, 401, 2200, 401, GuiRgb(0, 0, 0));
  ASSERT_TRUE(GuiCreateImage(250, 976, 396));
  GuiDrawImage(250, 212, 1000, 2000, 800);
  ASSERT_TRUE(GuiNewPrinterPage());
  // Drawing simply continues on the new page, without another GuiBeginDrawingPrinter.
  GuiDrawText(236, 236, "Seite: 2", GuiRgb(0, 0, 0));
  GuiEndPrintJob();
  // Ending the job has ended the drawing as well, without a call to GuiEndDrawing.
  EXPECT_FALSE(GuiDrawing());
  EXPECT_FALSE(GuiBeginDrawingPrinter());
  std::ifstream in(path, std::ios::binary);
  std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(pdf.size(), 100u);
  EXPECT_EQ(pdf.substr(0, 4), "%PDF");
  // A PDF also holds "/Type /Pages" for the page tree. The [^s] leaves that out, so only single
  // pages are counted.
  std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 2);
  // The cancelled dialog is entry 0, so the answered one is entry 1.
  ASSERT_EQ(GuiTestShown().size(), 2u);
  EXPECT_EQ(GuiTestShown()[1].Kind, GUI_SHOWN_PRINT);
  std::remove(path.c_str());
}

// A print into a new file that fails on a later page reports the failure and leaves no partial PDF.
TEST_F(GuiTest, APrintToANewFileThatFailsLeavesNoFile) {
  std::string path = ::testing::TempDir() + "gui_print_failed.pdf";
  std::remove(path.c_str());
  GuiTestQueuePrintAnswer(path, 300);
  ASSERT_TRUE(GuiPrintDialog());
  // The failure is set for page 2: the job and its first page start normally, and
  // GuiNewPrinterPage fails.
  GuiTestFailPrintJobAt(2);
  ASSERT_TRUE(GuiBeginPrintJob("neu"));
  ASSERT_TRUE(GuiBeginDrawingPrinter());
  GuiDrawLine(212, 401, 2200, 401, GuiRgb(0, 0, 0));
  EXPECT_FALSE(GuiNewPrinterPage());
  // The failure is remembered, so the end of the job reports it too.
  EXPECT_FALSE(GuiEndPrintJob());
  EXPECT_FALSE(std::ifstream(path).good()) << "the failed job's file stays";
  // Still needed if the check above fails, since EXPECT lets the test go on.
  std::remove(path.c_str());
}

TEST_F(GuiTest, SingleInstanceLockIsExclusiveAndDiesWithItsHolder) {
  std::string path = ::testing::TempDir() + "gui_instance_test.lock";
  // A path of its own keeps the test apart from a running program's lock.
  GuiTestSetInstanceLockPath(path);
  EXPECT_EQ(GuiInstanceLockPath("Tarvolin-QDM"), path);
  ASSERT_EQ(GuiAcquireInstanceLock("Tarvolin-QDM"), GUI_INSTANCE_FIRST);
  // Even the process that holds the lock gets EXISTS when it asks again.
  EXPECT_EQ(GuiAcquireInstanceLock("Tarvolin-QDM"), GUI_INSTANCE_EXISTS);
  // Another process finds it taken.
  pid_t child = fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing its
  // copied output buffers. The result travels back as the exit status, 0 for the expected answer.
  if (child == 0) _exit(GuiAcquireInstanceLock("Tarvolin-QDM") == GUI_INSTANCE_EXISTS ? 0 : 1);
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The parent has to let go first, or the next child could not become the holder.
  GuiReleaseInstanceLock();
  // A holder that ends without releasing (a crash) leaves the lock free for the next start.
  child = fork();
  if (child == 0) {
    GuiAcquireInstanceLock("Tarvolin-QDM");
    // EXISTS on the second call shows that the child held the lock when it ended without releasing
    // it.
    _exit(GuiAcquireInstanceLock("Tarvolin-QDM") == GUI_INSTANCE_EXISTS ? 0 : 1);
  }
  // Waits until the child is gone; only then must the lock be free again.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(GuiAcquireInstanceLock("Tarvolin-QDM"), GUI_INSTANCE_FIRST);
  GuiReleaseInstanceLock();
  GuiTestSetInstanceLockPath("/nonexistent-dir/x.lock");
  // A lock file that cannot be created gives FAILED, which a caller can tell from another running
  // instance.
  EXPECT_EQ(GuiAcquireInstanceLock("Tarvolin-QDM"), GUI_INSTANCE_FAILED);
  GuiTestSetInstanceLockPath("");
  EXPECT_NE(GuiInstanceLockPath("Tarvolin-QDM").find("Tarvolin-QDM"), std::string::npos);
  std::remove(path.c_str());
}

TEST_F(GuiTest, DesktopSizeCanBePretended) {
  EXPECT_GT(GuiDesktopWidth(), 0);
  EXPECT_GT(GuiDesktopHeight(true), 0);
  GuiTestSetDesktopSize(1024, 767);
  EXPECT_EQ(GuiDesktopWidth(), 1024);
  EXPECT_EQ(GuiDesktopHeight(), 767);
  // The pretended height is returned in both forms, with nothing taken off.
  EXPECT_EQ(GuiDesktopHeight(true), 767);
  GuiTestSetDesktopSize(0, 0);
  EXPECT_GT(GuiScreenDpiY(), 0);
}

// Fonts: the screen-point size gives points x dpi / 72 pixels; a font that cannot be made is
// refused and leaves the number free.
TEST_F(GuiTest, FontsByNumber) {
  ASSERT_TRUE(GuiLoadFont(1240, "Tahoma", 8));
  EXPECT_TRUE(GuiFontExists(1240));
  // A size of 0 is refused, and number 1241 stays unused.
  EXPECT_FALSE(GuiLoadFont(1241, "Tahoma", 0));
  EXPECT_FALSE(GuiFontExists(1241));
  ASSERT_TRUE(GuiLoadFont(11, "Arial", 12, GUI_FONT_BOLD));
  ASSERT_TRUE(GuiLoadFont(1, "Arial", 12));
  // Fonts and images are numbered separately: image 1 exists beside font 1. Its small size does
  // not matter, as only text widths are measured on it.
  ASSERT_TRUE(GuiCreateImage(1, 10, 10));
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiSetDrawFont(1);
  int normal = GuiTextWidth("Schwingungsnachweis");
  GuiSetDrawFont(11);
  int bold = GuiTextWidth("Schwingungsnachweis");
  GuiEndDrawing();
  // Both fonts are Arial 12, so the weight alone accounts for the difference in width.
  EXPECT_GT(bold, normal);
  GuiFreeFont(1240);
  EXPECT_FALSE(GuiFontExists(1240));
}
