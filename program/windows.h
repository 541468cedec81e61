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
