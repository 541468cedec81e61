// What the report takes from the shell's own records, and the answers of its message boxes.
#include "app/app.h"
#include "report/report.h"

void ReadShellRecordsForReport() {
    ReportControls.ProjectFileName = ProjectFileName;
    ReportControls.ProgramVersion = ProgramVersion;
}

void KeepReportMessageAnswer(int answer) { LastMessageAnswer = answer; }
