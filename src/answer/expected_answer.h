#pragma once
#include "answer/answer_model.h"

#include <string>
#include <vector>

// The learner's input given as texts, as orbelin-tool takes it; the records
// of the model are counted from 1 in the answer set's order.
//  kinds 0..3: one text per entry field;
//  kind 4: the number of the chosen option;
//  kind 5: the numbers of the ticked options (none for none ticked);
//  kind 6: the record numbers of the items from top to bottom;
//  kind 7: per item, in record order, the number of its category.
// Throws TError when the texts do not fit the task.
void EnterAnswer(TAnswerModel& model, const std::vector<std::string>& texts);

// Enters what the answer set itself expects: the expected values (a word
// in an unchecked field without one), the options marked "1", the
// prescribed order, every item in its category.
void EnterExpectedAnswer(TAnswerModel& model);

// Why a task would reject its own expected answer (CP1251); empty when the
// answer set accepts it.
std::string ExpectedAnswerFault(const TEngineAnswer& answers, int kind, bool mathematics);
