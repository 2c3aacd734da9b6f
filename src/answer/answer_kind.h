#pragma once

// The answer kind a grammar carries (0..7), plus the two states of an answer
// panel that holds no task.
enum TAnswerKind : int {
    akValues = 0,
    akSum = 1,
    akPairs = 2,
    akUnchecked = 3,
    akSingleChoice = 4,
    akMultipleChoice = 5,
    akOrdering = 6,
    akMatching = 7,
};

inline constexpr int ModeCleared = -2;
inline constexpr int ModeTextOnly = -1;

inline bool IsAnswerKind(int kind) { return kind >= akValues && kind <= akMatching; }
inline bool IsTypedKind(int kind) { return kind >= akValues && kind <= akUnchecked; }
// A single choice is answered by the choice itself: no answer button.
inline bool AnsweredByChoosing(int kind) { return kind == akSingleChoice; }
