// The cross-section editor's two focus orders (Tab, Right and Left; Up and Down), built from the
// grid as it stands, and the step along one of them. Qt-free.
#include "section/section.h"

#include <algorithm>
#include <iterator>

// Both lists hold control numbers, a field's base number plus its layer, and BuildEditorFocusOrder
// refills them in full.
std::vector<int32_t> FocusOrderListA;
std::vector<int32_t> FocusOrderListB;

void BuildEditorFocusOrder() {
    int n = LayerCount;
    bool individual = EditorIndividualWidths();
    std::vector<int32_t> &a = FocusOrderListA, &b = FocusOrderListB;
    a = {LayerNumberChoice, AdditionalWeightField, ElementWidthField};
    // Layers run from the top one down here, while the second list climbs from layer 1.
    for (int i = n; i >= 1; --i) {
        bool innerCross = i > 1 && i < n && EditorCrossBox(i);
        a.push_back(WoodGradeChoice + i);
        a.push_back(LayerThicknessField + i);
        if (individual) {
            if (innerCross) {
                for (int c : {CrossShareField + i, BoardWidthField + i, BoardWidthField + 10 * 6 + i}) a.push_back(c);
            } else {
                // Twelve fields per layer, ten numbers apart: for layer 3 the offsets run 3, 13,
                // up to 113.
                for (int j = 0; j <= 11; ++j) a.push_back(BoardWidthField + 10 * j + i);
            }
        } else {
            if (EditorCrossBox(i)) {
                a.push_back(CrossShareField + i);
                a.push_back(CrossBoardWidthField + i);
            } else {
                a.push_back(NetWidthField + i);
            }
            // A contact width carries the number of the layer above its joint, so layer 1 has
            // none.
            if (i > 1) a.push_back(ContactWidthField + i);
        }
    }
    b.clear();
    if (individual) {
        for (int k = 6; k >= 1; --k)
            for (int i = 1; i <= n; ++i) {
                // A cross layer joins just the round k = 1, whose two offsets are 60 and 0; k = 6
                // gives 110 and 50.
                if (EditorCrossBox(i) && k != 1) continue;
                b.push_back(BoardWidthField + 10 * (k + 5) + i);
                b.push_back(BoardWidthField + 10 * (k - 1) + i);
            }
    } else {
        for (int i = 2; i <= n; ++i) b.push_back(ContactWidthField + i);
        for (int i = 1; i <= n; ++i)
            if (!EditorCrossBox(i)) b.push_back(NetWidthField + i);
    }
    for (int i = 2; i <= n - 1; ++i)
        if (EditorCrossBox(i)) {
            b.push_back(CrossShareField + i);
            b.push_back(CrossBoardWidthField + i);
        }
    for (int i = 1; i <= n; ++i) b.push_back(LayerThicknessField + i);
    for (int i = 1; i <= n; ++i) b.push_back(WoodGradeChoice + i);
    for (int c : {AdditionalWeightField, ElementWidthField, LayerNumberChoice}) b.push_back(c);
    // A rebuild also puts the remembered focus back on the first entry of list A.
    LastFocusedControl = LayerNumberChoice;
}

int32_t NextInFocusOrder(const std::vector<int32_t> &list, int32_t from, bool forward) {
    if (list.empty()) return from;
    size_t last = list.size() - 1;
    auto it = std::find(list.begin(), list.end(), from);
    // A control outside the list counts as the last entry, so a forward step from it lands on the
    // first one.
    size_t at = (it == list.end()) ? last : size_t(it - list.begin());
    if (forward) return list[at == last ? 0 : at + 1];
    return list[at == 0 ? last : at - 1];
}
