// The toolkit's own translations of its standard dialogs (message-box buttons, input prompt, file
// dialog), switched with the program's language so that no dialog speaks another language.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> g_translator;
std::string g_language;

}  // namespace

bool GuiSetLanguage(const std::string &code) {
    if (!QApplication::instance()) return false;
    if (g_translator) QApplication::removeTranslator(g_translator.get());
    g_translator.reset();
    g_language = code;
    QLocale::setDefault(QLocale(Q(code)));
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
