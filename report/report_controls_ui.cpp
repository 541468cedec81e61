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
    c.ProjectName = GuiGetText(MainWindow, 111);  // project name
    c.PositionNumber = GuiGetText(MainWindow, 110);  // position number
    c.SeriesState = GuiGetState(MainWindow, ElementSeriesChoice);
    c.SeriesText = GuiGetText(MainWindow, ElementSeriesChoice);
    c.HeightText = GuiGetText(MainWindow, ElementHeightChoice);
    c.ServiceClassText = GuiGetText(MainWindow, ServiceClassChoice);
    c.FireClassText = GuiGetText(MainWindow, FireResistanceChoice);
    c.CrossSectionMode = GuiGetState(MainWindow, CrossSectionModeCheck);
    c.DinOption = GuiGetState(MainWindow, DesignCodeDinOption);
    c.EcOption = GuiGetState(MainWindow, DesignCodeEcOption);
    c.LiveLoadDurationText = GuiGetText(MainWindow, LiveLoadDurationChoice);  // duration class of the imposed loads
    c.VibrationCheckState = GuiGetState(MainWindow, VibrationCheckChoice);
    c.SpanCountState = GuiGetState(MainWindow, SpanCountChoice);  // span count, 0 = one span
    for (int i = 0; i < 3; ++i) c.PartitionOptions[i] = GuiGetState(MainWindow, 25 + i);  // no / 0.80 / 1.20 kN/m² partitions
    c.FillCheckState = GuiGetState(MainWindow, FillDesignCheck);  // designed with its fill
    c.SnowCheckState = GuiGetState(MainWindow, 20);  // snow load on
    c.AltitudeText = GuiGetText(MainWindow, 112);  // altitude as typed
    c.LongPrintOut = GuiGetState(MainWindow, LongPrintOption);
    ReadShellRecordsForReport();
    c.SoffitProfileText = LastElementTexts.Profile;
    c.ProfileCode = ElementCodes.ProfileCode;
    c.WoodCode = ElementCodes.WoodCode;
    c.AdditionalLayerCode = ElementCodes.AdditionalLayerCode;
    c.AdditionalLayerIndex = AdditionalLayerIndex;
    c.SelfWeightAreaLoad = SelfWeightAreaLoad;
    c.SelfWeightOfColdElement = SelfWeightOfColdElement;
    c.LanguageIndex = LanguageIndex;
}
