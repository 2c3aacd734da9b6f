#pragma once
#include "answer/answer_model.h"

#include <string>

// The texts the answer check passes to its outcome handler, and the parts of
// the check that need no window.

const std::string& RightVerdictMessage();  // "Задача решена верно"
const std::string& WrongVerdictMessage();  // "Задача решена неверно."
const std::string& EssayKeptMessage();     // "Сочинение сохранено."
const std::string& EssayVerdictWord();     // "не проверено", an essay's exam verdict

// An essay is Unjudged: the program cannot judge it, so it counts neither way.
enum class TOutcome { Right, Wrong, Unjudged, InputError, Other };

// Verdicts and the calculator's three input errors by their message texts.
TOutcome ClassifyOutcome(const std::string& message);

// True for the subject of mathematics: its edition text contains "Матем".
bool IsMathematicsEdition(const std::string& versionText);
// True for the Russian language: its edition text contains "Русск".
bool IsRussianEdition(const std::string& versionText);

// Entries that look like formulas are shown for confirmation first: a "^",
// a "sqrt" or more than one of "+-/*" in all typed texts together. Essays
// (kind 3) never are.
bool NeedsPreview(const TAnswerModel& model);
// The preview's markup: a heading, then the typed answer lines.
std::string PreviewText(const TAnswerModel& model);
// Free text as plain text: the colour markers of the markup go, so a typed
// "*" or "$<" shows nothing odd, and its lines stay lines.
std::string PlainAnswerText(const std::string& text);
// A typed entry as the learner wrote it: a formula when it is one, else plain text.
std::string EchoedEntry(const std::string& entry);
// Per field its prompt and the echoed entry, a line each.
std::string TypedAnswerLines(const TAnswerModel& model);
// The preview text without its formula markers, for when it cannot be shown.
std::string PlainPreviewText(const std::string& previewText);

// Judges the input: returns the verdict message (for an essay, that it is
// kept), or the message of the calculator's error.
std::string JudgeAnswer(const TAnswerModel& model, bool mathematics);
