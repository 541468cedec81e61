// Modal services: message box, input prompt, open and save dialogs, the web browser; with the
// test hooks on they answer from queues and record what would have been shown.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QPushButton>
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
// The folder of the last file chosen in any file dialog of this run.
std::string g_last_folder;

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

// The message box as it is shown; its standard buttons take the toolkit's current translation.
void BuildMessageBox(QMessageBox &box, const std::string &title, const std::string &text, GuiMessageButtons buttons,
                     GuiMessageIcon icon) {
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
}

void BuildInputDialog(QInputDialog &dialog, const std::string &title, const std::string &prompt,
                      const std::string &default_text, bool masked) {
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(Q(prompt));
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(Q(default_text));
}

// The program adds its extensions itself, so it also asks about replacing a file itself, once the
// extension is on the name (GuiSaveFileDialogAsking).
void BuildFileDialog(QFileDialog &dialog, GuiShownKind kind) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind == GUI_SHOWN_OPEN_FILE ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == GUI_SHOWN_OPEN_FILE ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    GuiLocaliseFileDialog(dialog);
}

// Where a dialog opens: where the caller says (the open project's folder), else the last folder used
// in this run, else the user's home, never the folder the program was started from.
std::string StartFolder(const std::string &start) {
    if (!start.empty()) return start;
    if (!g_last_folder.empty()) return g_last_folder;
    return S(QDir::homePath());
}

void RememberFolder(const std::string &chosen) {
    if (!chosen.empty()) g_last_folder = S(QFileInfo(Q(chosen)).absolutePath());
}

std::string FileDialog(GuiShownKind kind, const std::string &title, const std::string &start_path,
                       const std::string &filter) {
    const std::string start = StartFolder(start_path);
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
        RememberFolder(answer);
        return answer;
    }
    QFileDialog dialog(DialogParent(), Q(title), Q(start), QtFilter(filter));
    BuildFileDialog(dialog, kind);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
    const std::string chosen = S(dialog.selectedFiles().first());
    RememberFolder(chosen);
    return chosen;
}

// Two names for one file (a relative and an absolute path, a link and its file).
bool SameFile(const std::string &a, const std::string &b) {
    if (a.empty() || b.empty()) return false;
    const QFileInfo fa(Q(a)), fb(Q(b));
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

bool GuiModalHooksOn() { return g_hooks; }

int GuiMessageBox(const std::string &title, const std::string &text, GuiMessageButtons buttons, GuiMessageIcon icon) {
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
    BuildMessageBox(box, title, text, buttons, icon);
    int result = box.exec();
    switch (result) {
    case QMessageBox::Yes: return GUI_ANSWER_YES;
    case QMessageBox::No: return GUI_ANSWER_NO;
    case QMessageBox::Cancel: return GUI_ANSWER_CANCEL;
    default:
        return buttons == GUI_MB_OK ? GUI_ANSWER_OK : (buttons == GUI_MB_YES_NO ? GUI_ANSWER_NO : GUI_ANSWER_CANCEL);
    }
}

bool GuiInputPrompt(const std::string &title, const std::string &prompt, const std::string &default_text, bool masked,
                    std::string *answer) {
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
    QInputDialog dialog(DialogParent());
    BuildInputDialog(dialog, title, prompt, default_text, masked);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && answer) *answer = S(dialog.textValue());
    return ok;
}

std::string GuiOpenFileDialog(const std::string &title, const std::string &start_path, const std::string &filter) {
    return FileDialog(GUI_SHOWN_OPEN_FILE, title, start_path, filter);
}

std::string GuiSaveFileDialog(const std::string &title, const std::string &start_path, const std::string &filter) {
    return FileDialog(GUI_SHOWN_SAVE_FILE, title, start_path, filter);
}

namespace {

// Whether the existing file at `path` may be replaced (true for Yes), asked with the toolkit's own
// question of its save dialog, in its translation of the language in force.
bool GuiConfirmReplaceFile(const std::string &title, const std::string &path) {
    const QString text = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(Q(path)).fileName());
    return GuiMessageBox(title, S(text), GUI_MB_YES_NO, GUI_ICON_WARNING) == GUI_ANSWER_YES;
}

}  // namespace

std::string GuiSaveFileDialogAsking(const std::string &title, const std::string &start_path, const std::string &filter,
                                    std::string (*complete)(const std::string &), const std::string &own_path) {
    for (;;) {
        const std::string chosen = GuiSaveFileDialog(title, start_path, filter);
        if (chosen.empty()) return chosen;
        const std::string path = complete ? complete(chosen) : chosen;
        // Only an existing file (or a link to one) is replaced; a folder, pipe or device under the
        // name is refused by the save with its reason. The document's own file asks nothing.
        if (!QFileInfo(Q(path)).isFile()) return chosen;
        if (SameFile(path, own_path)) return chosen;
        if (GuiConfirmReplaceFile(title, path)) return chosen;
        // "No" goes back to the dialog, as the toolkit's own question does.
    }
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

std::vector<std::string> GuiTestDialogTexts(GuiShownKind kind, int buttons) {
    std::vector<std::string> texts;
    if (kind == GUI_SHOWN_MESSAGE) {
        QMessageBox box;
        BuildMessageBox(box, "", "", GuiMessageButtons(buttons), GUI_ICON_NONE);
        for (QAbstractButton *button : box.findChild<QDialogButtonBox *>()->buttons())
            texts.push_back(S(button->text()));
    } else if (kind == GUI_SHOWN_INPUT) {
        QInputDialog dialog;
        BuildInputDialog(dialog, "", "", "", true);
        texts = {S(dialog.okButtonText()), S(dialog.cancelButtonText())};
    } else if (kind == GUI_SHOWN_OPEN_FILE || kind == GUI_SHOWN_SAVE_FILE) {
        QFileDialog dialog(nullptr, "", "", "*.qdm");
        dialog.setOption(QFileDialog::DontUseNativeDialog);  // the toolkit's own dialog, whose labels we read
        BuildFileDialog(dialog, kind);
        for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject})
            texts.push_back(S(dialog.labelText(label)));
    }
    return texts;
}

// --- hooks --------------------------------------------------------------------------------------

void GuiTestSetModalHooks(bool on) {
    g_hooks = on;
    if (on) g_last_folder.clear();  // each test starts as a new run
}

const std::vector<GuiShown> &GuiTestShown() { return g_shown; }

void GuiTestClearShown() { g_shown.clear(); }

void GuiTestRecordShown(const GuiShown &shown) { g_shown.push_back(shown); }

void GuiTestQueueMessageAnswer(int answer) { g_message_answers.push_back(answer); }

void GuiTestQueueInputAnswer(bool confirmed, const std::string &text) { g_input_answers.push_back({confirmed, text}); }

void GuiTestQueueFileAnswer(const std::string &path) { g_file_answers.push_back(path); }

void GuiResetModalHooks() {
    g_hooks = false;
    g_shown.clear();
    g_message_answers.clear();
    g_input_answers.clear();
    g_file_answers.clear();
    g_last_folder.clear();
}
