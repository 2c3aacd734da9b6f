#pragma once

class QCoreApplication;

// The file dialogs and message boxes of the toolkit speak Russian like the
// rest of the trainer, whatever the system's language. False when the
// toolkit's Russian texts are not installed; the dialogs then keep theirs.
bool InstallRussianStandardTexts(QCoreApplication& app);
