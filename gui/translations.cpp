// The toolkit's own translations of its standard dialogs (message-box buttons, input prompt, file
// dialog), switched with the program's language so that no dialog speaks another language, and the
// locale of that language (Swiss German, French, Italian) for the dates, sizes and types the file
// dialog lists.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> g_translator;
std::string g_language;

// The locale of a program language: the program is Swiss, so its three languages take the Swiss
// conventions of each.
QLocale LocaleOf(const std::string &code) {
    if (code == "de") return QLocale(QLocale::German, QLocale::Switzerland);
    if (code == "fr") return QLocale(QLocale::French, QLocale::Switzerland);
    if (code == "it") return QLocale(QLocale::Italian, QLocale::Switzerland);
    return QLocale(Q(code));
}

// The words of the file list's type column. The toolkit's French and Italian catalogues lack them
// and would show "Folder"; its German one has them, the same words.
struct FileTypeWords {
    const char *Code, *Folder, *FileOfSuffix, *File;
};
constexpr FileTypeWords kFileTypeWords[] = {
    {"de", "Ordner", "%1-Datei", "Datei"},
    {"fr", "Dossier", "Fichier %1", "Fichier"},
    {"it", "Cartella", "File %1", "File"},
};

// The file dialog's list with the size, type and date columns in the locale and words of the
// program's language; names and everything else as the toolkit's model has them.
class LocalisedFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale locale;
        if (index.column() == 1) return info.isDir() ? QVariant(QString()) : QVariant(locale.formattedDataSize(info.size()));
        if (index.column() == 3) return locale.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        for (const FileTypeWords &w : kFileTypeWords) {
            if (g_language != w.Code) continue;
            if (info.isDir()) return QString::fromUtf8(w.Folder);
            if (info.suffix().isEmpty()) return QString::fromUtf8(w.File);
            return QString::fromUtf8(w.FileOfSuffix).arg(info.suffix());
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void GuiLocaliseFileDialog(QFileDialog &dialog) { dialog.setProxyModel(new LocalisedFileList(&dialog)); }

std::vector<std::string> GuiTestFileListRow(const std::string &folder, const std::string &name) {
    QFileSystemModel files;
    LocalisedFileList list;
    list.setSourceModel(&files);
    const QModelIndex root = files.setRootPath(Q(folder));
    // The toolkit lists a folder on a thread of its own; its entries come in as events.
    QElapsedTimer waited;
    waited.start();
    while (files.rowCount(root) == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QModelIndex entry = files.index(Q(folder + "/" + name));
    std::vector<std::string> row;
    if (!entry.isValid()) return row;
    for (int column = 0; column < 4; ++column)
        row.push_back(S(list.data(list.mapFromSource(entry.siblingAtColumn(column)), Qt::DisplayRole).toString()));
    return row;
}

bool GuiSetLanguage(const std::string &code) {
    if (!QApplication::instance()) return false;
    if (g_translator) QApplication::removeTranslator(g_translator.get());
    g_translator.reset();
    g_language = code;
    QLocale::setDefault(LocaleOf(code));
    auto translator = std::make_unique<QTranslator>();
    // English is the toolkit's own language; every other one comes from the installed catalogues.
    if (code == "en" ||
        !translator->load(QLocale(Q(code)), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return code == "en";
    QApplication::installTranslator(translator.get());
    g_translator = std::move(translator);
    return true;
}

std::string GuiLanguage() { return g_language; }

void GuiResetLanguage() {
    if (g_translator && QApplication::instance()) QApplication::removeTranslator(g_translator.get());
    g_translator.reset();
    g_language.clear();
}
