// What a report run takes from the main window's controls and the shell's records.
#include "report/report.h"

#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/texts.h"
#include "program/windows.h"
#include "gui/gui.h"

ReportControlState ReportControls;

void ReadReportControls() {
    if (!GuiWindowExists(MainWindow)) return;
    ReportControlState &c = ReportControls;
    c.ProjectName = GuiGetText(MainWindow, 111);
    c.PositionNumber = GuiGetText(MainWindow, 110);
    c.SeriesState = GuiGetState(MainWindow, 9);
    c.SeriesText = GuiGetText(MainWindow, 9);
    c.HeightText = GuiGetText(MainWindow, 10);
    c.ServiceClassText = GuiGetText(MainWindow, 14);
    c.FireClassState = GuiGetState(MainWindow, 15);
    c.FireClassText = GuiGetText(MainWindow, 15);
    c.CrossSectionMode = GuiGetState(MainWindow, 248);
    c.DinOption = GuiGetState(MainWindow, 317);
    c.EcOption = GuiGetState(MainWindow, 318);
    c.LiveLoadDurationText = GuiGetText(MainWindow, 5);
    c.VibrationCheckState = GuiGetState(MainWindow, 16);
    c.SpanCountState = GuiGetState(MainWindow, 3);
    for (int i = 0; i < 3; ++i) c.PartitionOptions[i] = GuiGetState(MainWindow, 25 + i);
    c.FillCheckState = GuiGetState(MainWindow, 22);
    c.SnowCheckState = GuiGetState(MainWindow, 20);
    c.AltitudeText = GuiGetText(MainWindow, 112);
    c.LongPrintOut = GuiGetState(MainWindow, 325);
    ReadShellRecordsForReport();
    c.SoffitProfileText = LastElementTexts.Profile;
    c.ProfileCode = ElementCodes.ProfileCode;
    c.WoodCode = ElementCodes.WoodCode;
    c.AdditionalLayerCode = ElementCodes.AdditionalLayerCode;
    c.AdditionalLayerIndex = AdditionalLayerIndex;
    c.SelfWeightAreaLoad = SelfWeightAreaLoad;
    c.LanguageIndex = LanguageIndex;
}
