// What the report takes from the session records (the project in work and the program's version),
// and the answers of its message boxes kept as every answer is.
#include "report/report.h"

#include "program/session.h"

void ReadShellRecordsForReport() {
    ReportControls.ProjectFileName = ProjectFileName;
    ReportControls.ProgramVersion = ProgramVersion;
}

void KeepReportMessageAnswer(int answer) { LastMessageAnswer = answer; }
