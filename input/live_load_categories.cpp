// The imposed-load categories of the two design codes (EN 1995-1-1 in French has its own values and
// two categories more), the load-duration items and the combination-factor pairs.
#include "input/input.h"

#include <iterator>

// Holds the imposed-load categories as fixed tables and answers lookups by design code, language
// and list item. TableFor picks the table, and the count, text and row lookups all go through it,
// so they agree on which items exist. Rows name their combination factors by index into the pair
// table, so a change in the order of the pairs would silently give categories other factors.
const PsiPair LiveLoadPsiPairs[7] = {
    {"0,0 / 0,0", 0.0f, 0.0f}, {"0,5 / 0,0", 0.5f, 0.0f}, {"0,6 / 0,0", 0.6f, 0.0f},
    {"0,7 / 0,2", 0.7f, 0.2f}, {"0,7 / 0,3", 0.7f, 0.3f}, {"0,7 / 0,6", 0.7f, 0.6f},
    {"1,0 / 0,8", 1.0f, 0.8f},
};

namespace {

// Indices into LiveLoadPsiPairs: Psi73 = 4 reaches the pair 0.7 / 0.3.
constexpr int Psi00 = 0, Psi73 = 4, Psi76 = 5, Psi108 = 6;

// Items 1 to 19; item 0 "keine" is TextTable 859.
const LiveLoadCategoryRow DinCategories[] = {
    {860, 1.0f, 3, Psi73}, {861, 1.5f, 3, Psi73}, {862, 2.0f, 3, Psi73}, {863, 2.0f, 3, Psi73},
    {864, 3.0f, 3, Psi73}, {865, 5.0f, 3, Psi73}, {866, 3.0f, 2, Psi76}, {867, 4.0f, 2, Psi76},
    {868, 5.0f, 2, Psi76}, {869, 5.0f, 2, Psi76}, {870, 5.0f, 2, Psi76}, {871, 2.0f, 3, Psi76},
    {872, 5.0f, 3, Psi76}, {873, 5.0f, 3, Psi76}, {874, 5.0f, 4, Psi108}, {875, 6.0f, 4, Psi108},
    {876, 7.5f, 4, Psi108}, {877, 1.0f, 2, Psi00}, {878, 4.0f, 2, Psi73},
};

// EN 1995-1-1 in German and Italian: items 1 to 13; item 0 is TextTable 879.
const LiveLoadCategoryRow EcCategories[] = {
    {880, 2.0f, 3, Psi73}, {881, 2.0f, 3, Psi73}, {882, 2.5f, 3, Psi73}, {883, 3.0f, 3, Psi73},
    {884, 3.0f, 2, Psi76}, {885, 4.0f, 2, Psi76}, {886, 5.0f, 2, Psi76}, {887, 5.0f, 2, Psi76},
    {888, 5.0f, 2, Psi76}, {889, 4.0f, 3, Psi76}, {890, 5.0f, 3, Psi76}, {891, 7.5f, 4, Psi108},
    {892, 0.4f, 2, Psi00},
};

// EN 1995-1-1 in French: items 1 to 15, with the garages F and G before H.
const LiveLoadCategoryRow EcFrenchCategories[] = {
    {880, 1.5f, 3, Psi73}, {881, 2.5f, 3, Psi73}, {882, 3.5f, 3, Psi73}, {883, 2.5f, 3, Psi73},
    {884, 2.5f, 2, Psi76}, {885, 4.0f, 2, Psi76}, {886, 4.0f, 2, Psi76}, {887, 5.0f, 2, Psi76},
    {888, 5.0f, 2, Psi76}, {889, 5.0f, 3, Psi76}, {890, 5.0f, 3, Psi76}, {891, 7.5f, 4, Psi108},
    {968, 2.3f, 3, Psi76}, {969, 5.0f, 3, Psi73}, {892, 0.8f, 2, Psi00},
};

struct CategoryTable {
    const LiveLoadCategoryRow *Rows;
    int RowCount;
    int NoneLine;  // TextTable line of item 0 "keine"
};

// The language matters under EC only, so the French test has to come before the plain EC one. Null
// Rows tells the callers that there is no list.
CategoryTable TableFor(DesignCodeChoice code, bool french) {
    if (code == DesignCodeDin) return {DinCategories, int(std::size(DinCategories)), 859};
    if (code == DesignCodeEc && french) return {EcFrenchCategories, int(std::size(EcFrenchCategories)), 879};
    if (code == DesignCodeEc) return {EcCategories, int(std::size(EcCategories)), 879};
    return {nullptr, 0, 0};
}

} // namespace

int LiveLoadCategoryItemCount(DesignCodeChoice code, bool french) {
    const CategoryTable table = TableFor(code, french);
    return table.Rows ? table.RowCount + 1 : 0;
}

int LiveLoadCategoryTextLine(DesignCodeChoice code, bool french, int item) {
    const CategoryTable table = TableFor(code, french);
    if (!table.Rows || item < 0 || item > table.RowCount) return 0;
    return item == 0 ? table.NoneLine : table.Rows[item - 1].TextLine;
}

// Null covers item 0, no selection (-1) and no design code. The row belongs to a static table and
// is not the caller's to free.
const LiveLoadCategoryRow *FindLiveLoadCategory(DesignCodeChoice code, bool french, int item) {
    const CategoryTable table = TableFor(code, french);
    if (!table.Rows || item < 1 || item > table.RowCount) return nullptr;
    return &table.Rows[item - 1];
}

int CarryLiveLoadCategoryItem(int item, bool fromFrench, bool toFrench) {
    if (!fromFrench && toFrench) return item == 13 ? 15 : item;
    if (fromFrench && !toFrench) {
        if (item == 15) return 13;
        if (item == 13 || item == 14) return 0;
    }
    return item;
}

// Classes 1 to 4 become list items 0 to 3; any other class gives -1, no selection.
int DurationClassItem(int32_t durationClass) {
    return (durationClass >= 1 && durationClass <= 4) ? durationClass - 1 : -1;
}

int DurationClassTextLine(int32_t durationClass) {
    return (durationClass >= 1 && durationClass <= 4) ? 934 + durationClass : 0;
}
