// Numbers of the program's windows and of the main-window controls that several parts of the
// program address. Plain numbers for the gui layer; Qt-free.
#pragma once

constexpr int MainWindow = 0;
constexpr int ResultWindow = 3;
constexpr int PreviewWindow = 4;
constexpr int HelpPopupWindow = 5;
constexpr int SectionEditorWindow = 11;
constexpr int SectionLoaderWindow = 12;

// Controls of the main window.
constexpr int InputPanel = 1;             // the four input tabs
constexpr int MainScrollArea = 999;
constexpr int MainToolBar = 272;
constexpr int CalculateButton = 243;
constexpr int BannerImageControl = 252;   // shows the element banner or the check icons
constexpr int SketchImageControl = 257;   // shows the system and load sketch or a section picture

// Controls of the main window that several parts read or set; every reader uses these names.
// System and loads tabs.
constexpr int SpanCountChoice = 3;          // item k: k + 1 spans
constexpr int LiveLoadCategoryChoice = 4;   // the imposed-load category of the design code
constexpr int LiveLoadDurationChoice = 5;   // the duration class of the imposed loads
constexpr int FillDesignCheck = 22;               // the element is designed with its fill
constexpr int LiveLoadByCategoryCheck = 23; // imposed loads from the category instead of typed in
// Material tab: the element choice and its options.
constexpr int ElementTypeChoice = 8;
constexpr int ElementSeriesChoice = 9;
constexpr int ElementHeightChoice = 10;
constexpr int SoffitWoodChoice = 11;
constexpr int SoffitProfileChoice = 12;
constexpr int AdditionalLayerChoice = 13;
constexpr int ServiceClassChoice = 14;
constexpr int FireResistanceChoice = 15;
constexpr int VibrationCheckChoice = 16;    // item 1: check, 0: no check
constexpr int GraphicsOutputCheck = 24;     // the result window opens after a calculation
constexpr int CrossSectionModeCheck = 248;  // the free cross-section mode
// The design code (one option group); read it through ChosenDesignCode() (input/input.h).
constexpr int DesignCodeDinOption = 317;
constexpr int DesignCodeEcOption = 318;
// Length of the print-out (one option group).
constexpr int ShortPrintOption = 324;
constexpr int LongPrintOption = 325;
