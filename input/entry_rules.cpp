// Text rules of the main window's entry fields that work on the text and caret alone: the
// decimal-point rules, pasted text brought into the form typing produces, character counts.
#include "input/input.h"

#include <algorithm>
#include <vector>

namespace {

// Byte length of the UTF-8 character that starts with `lead` (1 for a stray byte).
size_t CharacterBytes(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The text split into its characters, each kept as its UTF-8 bytes.
std::vector<std::string> SplitCharacters(const std::string &text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min(CharacterBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string Join(const std::vector<std::string> &chars) {
    std::string out;
    for (const std::string &c : chars) out += c;
    return out;
}

// The form typing leaves in a decimal field: no comma and at most one point.
bool IsTypedDecimalForm(const std::vector<std::string> &chars) {
    int points = 0;
    for (const std::string &c : chars) {
        if (c == ",") return false;
        if (c == ".") ++points;
    }
    return points <= 1;
}

int CountPoints(const std::vector<std::string> &chars) {
    return int(std::count(chars.begin(), chars.end(), std::string(".")));
}

// The rules as they act on one character just typed in front of the caret.
void ApplyTypedCharacterRules(std::vector<std::string> &chars, EntryText &entry) {
    if (std::find(chars.begin(), chars.end(), std::string(",")) != chars.end()) {
        const int p = entry.Caret;
        chars[p - 1].assign(1, '.');
        entry.Caret = p;
        entry.FocusWanted = true;
    }
    if (CountPoints(chars) > 1) {
        const int p = entry.Caret;
        chars.erase(chars.begin() + (p - 1));
        entry.Caret = p - 1;
        entry.FocusWanted = true;
    }
}

// Text that arrived in one piece: every comma read as a point, only the first point kept. The focus
// stays where it is: such text may also be found when the user leaves the field.
void NormalisePastedDecimalText(std::vector<std::string> &chars, EntryText &entry) {
    std::vector<std::string> out;
    bool pointSeen = false;
    int caret = entry.Caret;
    for (int i = 0; i < int(chars.size()); ++i) {
        std::string c = chars[i] == "," ? std::string(".") : chars[i];
        if (c == ".") {
            if (pointSeen) {
                if (i < entry.Caret) --caret;
                continue;
            }
            pointSeen = true;
        }
        out.push_back(c);
    }
    chars = out;
    entry.Caret = caret;
}

} // namespace

int32_t CharacterCount(const std::string &text) { return int32_t(SplitCharacters(text).size()); }

std::string FirstCharacters(const std::string &text, int32_t n) {
    std::vector<std::string> chars = SplitCharacters(text);
    if (n < 0) n = 0;
    if (int32_t(chars.size()) > n) chars.resize(size_t(n));
    return Join(chars);
}

void ApplyDecimalPointRulesTo(EntryText &entry) {
    std::vector<std::string> chars = SplitCharacters(entry.Text);
    entry.Caret = std::clamp(entry.Caret, 0, int32_t(chars.size()));
    if (IsTypedDecimalForm(chars)) return;
    const int p = entry.Caret;
    bool oneTyped = false;
    if (p >= 1 && (chars[p - 1] == "," || chars[p - 1] == ".")) {
        std::vector<std::string> before = chars;
        before.erase(before.begin() + (p - 1));
        oneTyped = IsTypedDecimalForm(before);
    }
    if (oneTyped)
        ApplyTypedCharacterRules(chars, entry);
    else
        NormalisePastedDecimalText(chars, entry);
    entry.Text = Join(chars);
}

void KeepDigitsOnly(EntryText &entry) {
    std::vector<std::string> chars = SplitCharacters(entry.Text);
    std::vector<std::string> out;
    int caret = std::clamp(entry.Caret, 0, int32_t(chars.size()));
    const int oldCaret = caret;
    for (int i = 0; i < int(chars.size()); ++i) {
        const bool digit = chars[i].size() == 1 && chars[i][0] >= '0' && chars[i][0] <= '9';
        if (digit)
            out.push_back(chars[i]);
        else if (i < oldCaret)
            --caret;
    }
    entry.Text = Join(out);
    entry.Caret = caret;
}
