// Modal services: message box, input prompt, open and save dialogs, the web browser; with the
// test hooks on they answer from queues and record what would have been shown.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include <deque>

namespace {

struct InputAnswer {
  bool confirmed;
  std::string text;
};

bool g_hooks = false;
std::vector<GuiShown> g_shown;
std::deque<int> g_message_answers;
std::deque<InputAnswer> g_input_answers;
std::deque<std::string> g_file_answers;

QWidget *DialogParent() { return QApplication::activeWindow(); }

// "Name (*.a)|*.a|Other (*.b)|*.b" -> "Name (*.a);;Other (*.b)"; a plain "*.a" stays as it is.
QString QtFilter(const std::string &filter) {
  if (filter.find('|') == std::string::npos) return Q(filter);
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i], pattern = parts[i + 1];
    out << (name.contains('(') ? name : name + " (" + QString(pattern).replace(';', ' ') + ")");
  }
  return out.join(";;");
}

std::string FileDialog(GuiShownKind kind, const std::string &title, const std::string &start,
                       const std::string &filter) {
  if (g_hooks) {
    GuiShown shown;
    shown.Kind = kind;
    shown.Title = title;
    shown.DefaultText = start;
    shown.Filter = filter;
    GuiTestRecordShown(shown);
    if (g_file_answers.empty()) return std::string();
    std::string answer = g_file_answers.front();
    g_file_answers.pop_front();
    return answer;
  }
  // The program adds its extensions and asks about overwriting itself.
  QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
  QString path = kind == GUI_SHOWN_OPEN_FILE
                     ? QFileDialog::getOpenFileName(DialogParent(), Q(title), Q(start), QtFilter(filter),
                                                    nullptr, options)
                     : QFileDialog::getSaveFileName(DialogParent(), Q(title), Q(start), QtFilter(filter),
                                                    nullptr, options);
  return S(path);
}

}  // namespace

bool GuiModalHooksOn() { return g_hooks; }

int GuiMessageBox(const std::string &title, const std::string &text, GuiMessageButtons buttons,
                  GuiMessageIcon icon) {
  if (g_hooks) {
    GuiShown shown;
    shown.Kind = GUI_SHOWN_MESSAGE;
    shown.Title = title;
    shown.Text = text;
    shown.Buttons = buttons;
    shown.Icon = icon;
    GuiTestRecordShown(shown);
    if (!g_message_answers.empty()) {
      int answer = g_message_answers.front();
      g_message_answers.pop_front();
      return answer;
    }
    return buttons == GUI_MB_OK ? GUI_ANSWER_OK : GUI_ANSWER_YES;
  }
  QMessageBox box(DialogParent());
  box.setWindowTitle(Q(title));
  box.setText(Q(text));
  switch (icon) {
    case GUI_ICON_INFO: box.setIcon(QMessageBox::Information); break;
    case GUI_ICON_WARNING: box.setIcon(QMessageBox::Warning); break;
    case GUI_ICON_ERROR: box.setIcon(QMessageBox::Critical); break;
    case GUI_ICON_QUESTION: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  if (buttons == GUI_MB_YES_NO) set = QMessageBox::Yes | QMessageBox::No;
  if (buttons == GUI_MB_YES_NO_CANCEL) set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  box.setStandardButtons(set);
  if (buttons == GUI_MB_YES_NO) box.setEscapeButton(QMessageBox::No);
  int result = box.exec();
  switch (result) {
    case QMessageBox::Yes: return GUI_ANSWER_YES;
    case QMessageBox::No: return GUI_ANSWER_NO;
    case QMessageBox::Cancel: return GUI_ANSWER_CANCEL;
    default: return buttons == GUI_MB_OK ? GUI_ANSWER_OK : (buttons == GUI_MB_YES_NO ? GUI_ANSWER_NO : GUI_ANSWER_CANCEL);
  }
}

bool GuiInputPrompt(const std::string &title, const std::string &prompt,
                    const std::string &default_text, bool masked, std::string *answer) {
  if (g_hooks) {
    GuiShown shown;
    shown.Kind = GUI_SHOWN_INPUT;
    shown.Title = title;
    shown.Text = prompt;
    shown.DefaultText = default_text;
    shown.Masked = masked;
    GuiTestRecordShown(shown);
    if (g_input_answers.empty()) return false;
    InputAnswer queued = g_input_answers.front();
    g_input_answers.pop_front();
    if (queued.confirmed && answer) *answer = queued.text;
    return queued.confirmed;
  }
  bool ok = false;
  QString text = QInputDialog::getText(DialogParent(), Q(title), Q(prompt),
                                       masked ? QLineEdit::Password : QLineEdit::Normal,
                                       Q(default_text), &ok);
  if (ok && answer) *answer = S(text);
  return ok;
}

std::string GuiOpenFileDialog(const std::string &title, const std::string &start_path,
                              const std::string &filter) {
  return FileDialog(GUI_SHOWN_OPEN_FILE, title, start_path, filter);
}

std::string GuiSaveFileDialog(const std::string &title, const std::string &start_path,
                              const std::string &filter) {
  return FileDialog(GUI_SHOWN_SAVE_FILE, title, start_path, filter);
}

void GuiOpenUrl(const std::string &url) {
  if (g_hooks) {
    GuiShown shown;
    shown.Kind = GUI_SHOWN_URL;
    shown.Text = url;
    GuiTestRecordShown(shown);
    return;
  }
  QDesktopServices::openUrl(QUrl(Q(url)));  // starts the browser directly, no shell
}

// --- hooks --------------------------------------------------------------------------------------

void GuiTestSetModalHooks(bool on) { g_hooks = on; }

const std::vector<GuiShown> &GuiTestShown() { return g_shown; }

void GuiTestClearShown() { g_shown.clear(); }

void GuiTestRecordShown(const GuiShown &shown) { g_shown.push_back(shown); }

void GuiTestQueueMessageAnswer(int answer) { g_message_answers.push_back(answer); }

void GuiTestQueueInputAnswer(bool confirmed, const std::string &text) {
  g_input_answers.push_back({confirmed, text});
}

void GuiTestQueueFileAnswer(const std::string &path) { g_file_answers.push_back(path); }

void GuiResetModalHooks() {
  g_hooks = false;
  g_shown.clear();
  g_message_answers.clear();
  g_input_answers.clear();
  g_file_answers.clear();
}
